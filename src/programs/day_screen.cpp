/*
 * Lays out one day of a program and draws what lies behind its cards. create() reads the day and
 * the program named by the globals, writes total, title, music and colour back to them, then works
 * down the page with a growing y: tip, cards, placard, page height. The grey area is worked out
 * from these sums and kept for draw(). A day with no exercises takes another path: no tip, cards
 * or placard, a bar back to the program screen, and a picture with a line of text. The variant
 * steers the differences between screens.
 */
#include "programs/day_screen.h"

#include <algorithm>

#include "core/analytics.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "core/routine_table.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "kit/start_bar.h"
#include "programs/exercise_cards.h"
#include "services/program_files.h"

namespace {
constexpr const char* kSprRiposo = "SPR_RIPOSO_ESECUZIONE";
}  // namespace

TxtMainGiornoProgramma SCR_TXT_MAIN_GIORNO_PROGRAMMA(std::string_view lingua) {
  TxtMainGiornoProgramma t;
  t.TxtTornaDomani = SCR_TXT_RIPOSO(lingua).TxtTornaDomani;
  if (lingua == "it") {
    t.TxtWorkout = "Workout Giorno";
    t.TxtTipRoutineBreve =
        "Guarda le anteprime per la spiegazione degli esercizi e poi premi START per allenarti.";
    t.TxtPlayPlacca = "Sei pronto ad allenarti?\r\nPremi Start!";
  } else if (lingua == "es") {
    t.TxtWorkout = "Workout Día";
    t.TxtTipRoutineBreve =
        "Mira las introducciones para tener una explicación y luego pulsa START para entrenarte.";
    t.TxtPlayPlacca = "¿Estás listo para entrenarte?\r\nPulsa START!";
  } else {
    t.TxtWorkout = "Workout Day";
    t.TxtTipRoutineBreve =
        "Watch the previews for the explanations of the exercises and then press START to train";
    t.TxtPlayPlacca = "Are you ready to train?\r\nPress Start!";
  }
  return t;
}

void ProgramDayScreen::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  Renderer& measure = app().renderer();
  const Variant v = variant();

  // ---- texts and the day ----
  txt_ = SCR_TXT_MAIN_GIORNO_PROGRAMMA(gl.GlobalLingua);
  const ProgramDay day = readProgramDay(app(), gl.GlobalProgrammaCorrente, gl.GlobalGiornoCorrente);
  n_ = day.NumeroEsercizi;
  gl.GlobalTotaleEsercizi = n_;
  // Zero when the day is opened from the calendar. A tapped card saves its scroll in the same
  // global, so a return from the preview lands where the user left.
  rt.camera().y = static_cast<float>(gl.GlobalYview);
  gl.StanzaPrecedente = ROOM_MAIN_PROGRAMMA;

  // ---- the program ----
  const ProgramInfo info = readProgramInfo(app(), gl.GlobalProgrammaCorrente, gl.GlobalLingua);
  gl.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
  gl.GlobaMusicaCorrente = info.GlobaMusicaCorrente;
  // Must come before the placard and the header are made, as both take their colour from here.
  gl.ColoreHeader = info.Colore;
  title_ = txt_.TxtWorkout + " " + std::to_string(gl.GlobalGiornoCorrente);

  // ---- tip ----
  const double listTop = kit::contentTop(gl) + day_layout::kTitleBandH;  // 221
  double tipH = 0, tipSpace = 0;
  if (n_ > 0 && (v.tipForEveryone || gl.NumeroAllenamenti < 2)) {
    auto* tip = rt.create<OBJ_ITEM_AVVISO>(25, static_cast<float>(listTop + 25));
    tip->FraseIntroduttiva = txt_.TxtTipRoutineBreve;
    tipH = OBJ_ITEM_AVVISO::measure(measure, tip->FraseIntroduttiva, gl.AreaSinistra);
    tip->AltezzaFraseIntroduttiva = tipH;
    // The tip starts 25 below listTop, the cards 30 below it plus this space: a tip text 60 high
    // moves the first card from 251 to 381.
    tipSpace = tipH + 70;
  }

  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);

  // ---- cards and placard ----
  double y = day_layout::createCards(*this, day, cards(n_), listTop + 30 + tipSpace);
  double placardSpace = 0;
  if (n_ > 0 && n_ >= v.placardFrom) {
    // The height of the text alone; the page reserves 100 more, so a text of 60 takes 160.
    const double p = OBJ_ITEM_NEUTRO_SCRIPT::measure(measure, txt_.TxtPlayPlacca, gl.AreaSinistra);
    auto* placard = day_layout::createStartPlacard(*this, y + (n_ == 1 ? 25 : 5), txt_.TxtPlayPlacca, p,
                                                   routine::START_RIPPLE);
    // The placard rests 100 above the end of the page while this bar is 140 high, so the placard
    // must give up taps on the 40 they share.
    if (v.bigBar) placard->BarraRealeH = 140;
    placardSpace = p + 100;
    y += placardSpace;
  }

  // ---- page height, header, bottom bar ----
  const double pageH = y + 110;
  applyTallScreenRule(*this, pageH);
  ScreenFrame::header(*this, gl.ColoreHeader, gl.GlobalTitoloProgramma);
  // Both kinds of bar run the same ripple script; the target screen makes the difference between
  // starting and going back.
  if (n_ > 0) {
    OBJ_BARRA_START* bar = v.bigBar ? static_cast<OBJ_BARRA_START*>(rt.create<OBJ_BARRA_START_BIG>(0, 0))
                                    : rt.create<OBJ_BARRA_START>(0, 0);
    bar->TargetRoom = ROOM_PREPARATI;
    bar->ColoreTransi = kit::kVerdeStart;
    bar->ScriptTransizione = routine::START_RIPPLE;
  } else {
    auto* rest = rt.create<OBJ_BARRA_RIPOSATO>(0, 0);
    rest->TargetRoom = ROOM_MAIN_PROGRAMMA;
    rest->ColoreTransi = kit::kVerdeStart;
    rest->ScriptTransizione = routine::START_RIPPLE;
  }

  // ---- the grey page under the cards, down to where the placard rests ----
  const double bottomBar = day_layout::kBottomBarH;
  if (v.backgroundBelowTip) {
    // The second value takes over on a short page: it carries the grey down to the bar on a view
    // Altezza high.
    bgTop_ = listTop + tipH;
    bgH_ = std::max(pageH - bgTop_ - placardSpace - bottomBar, gl.Altezza - bgTop_ - bottomBar);
  } else {
    bgTop_ = listTop;
    // With pageH 1000, a top of 221 and a placard of 160 the height is 1000 - 221 - 160 - 100 =
    // 519. It is kept to at least 100.
    bgH_ = std::max(pageH - bgTop_ - placardSpace - bottomBar, 100.0);
  }

  SCR_ANALYTICS_SCREEN_VIEW(app());
  if (v.tintBackground) rt.setRoomBackground(rt.currentRoom(), n_ > 0 ? gl.ColoreHeader : kWhite);
}

void ProgramDayScreen::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const double col = gl.AreaSinistra;
  const double bandTop = kit::contentTop(gl);
  if (n_ > 0) day_layout::drawListBackground(r, bgTop_, bgH_, col);
  day_layout::drawTitleBand(r, bandTop, col, title_);
  if (n_ > 0) return;
  // The rest day: its picture and the line under it.
  const SpriteAsset* pic = app().assets().sprite(kSprRiposo);
  // A missing picture counts as height 0, so the line of text moves up under the band.
  const float picH = pic ? static_cast<float>(pic->height) : 0;
  const float picTop = static_cast<float>(bandTop + 50);
  // The position given is the middle, hence half the height: under a band top of 150, a picture
  // 300 high is centred at 350 and the text starts at 520.
  kit::drawCentred(app(), r, kSprRiposo, static_cast<float>(col / 2), picTop + picH / 2, 0);
  r.drawText(static_cast<float>(col / 2), picTop + picH + 20, txt_.TxtTornaDomani,
             TextStyle{.font = "OpenSans18",
                       .color = kit::kGrigio,
                       .halign = HAlign::Center,
                       .wrapWidth = static_cast<float>(col - 40),
                       .lineSep = 30});
}
