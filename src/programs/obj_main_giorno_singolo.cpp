/*
 * The page of a one-workout program is stacked from top to bottom: create() reads day 1 and the
 * program record, then places tip, cards and placard with a running y, each measured height
 * deciding where the next piece starts. The final y gives the page height, and that decides
 * whether the room restarts. Title, colour, music and day cursor go into the shared globals on the
 * way, before the header is made from them. draw() paints the bands and the list background from
 * the same band heights and the stored bgH_.
 */
#include "programs/obj_main_giorno_singolo.h"

#include <algorithm>

#include "core/analytics.h"
#include "kit/circle_button.h"
#include "kit/style.h"
#include "core/routine_table.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "kit/start_bar.h"
#include "programs/day_layout.h"
#include "programs/day_screen.h"
#include "programs/exercise_cards.h"
#include "programs/program_dialogs.h"
#include "services/program_files.h"
#include "services/program_progress.h"

namespace {
}

TxtMainGiornoSingolo SCR_TXT_MAIN_GIORNO_SINGOLO(std::string_view lingua) {
  TxtMainGiornoSingolo t;
  t.frequenza = SCR_TXT_FREQUENZA(lingua);
  t.pulsanti = SCR_TXT_PULSANTI_CICLO(lingua);
  // The tip wording belongs to the program-day screen's texts, so a change there shows here too.
  t.TxtTipRoutineBreve = SCR_TXT_MAIN_GIORNO_PROGRAMMA(lingua).TxtTipRoutineBreve;
  if (lingua == "it") {
    t.TxtWorkoutGiornaliero = "Workout Giornaliero";
    t.TxtPlayPlacca = "Sei pronto ad allenarti?\r\nPremi Start!";
    t.TxtMsgAvanza = "Hai completato un ciclo! Sei pronto a passare al livello successivo?";
  } else if (lingua == "es") {
    t.TxtWorkoutGiornaliero = "Entrenamiento Diario";
    t.TxtPlayPlacca = "¿Estás listo para entrenarte?\r\nPulsa Start!";
    t.TxtMsgAvanza = "Has finalizado el ciclo. ¿Estás listo para pasar al siguiente nivel?";
  } else {
    t.TxtWorkoutGiornaliero = "Daily Workout";
    t.TxtPlayPlacca = "Are you ready?\r\nPress Start!";
    t.TxtMsgAvanza = "You have completed the course. Are you ready to move on to the next level?";
  }
  return t;
}

void OBJ_MAIN_GIORNO_SINGOLO::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  Renderer& measure = app().renderer();

  // ---- texts, the day, the cursor ----
  txt_ = SCR_TXT_MAIN_GIORNO_SINGOLO(gl.GlobalLingua);
  const std::string program = gl.GlobalProgrammaCorrente;
  const ProgramDay day = readProgramDay(app(), program, 1);
  gl.GlobalTotaleEsercizi = day.NumeroEsercizi;
  // The program has a single day, so day and exercise cursor both restart at 1 on each build.
  gl.GlobalElementoCorrente = 1;
  gl.GlobalGiornoCorrente = 1;
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  rt.camera().y = static_cast<float>(gl.GlobalYview);

  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);

  // ---- the program (its colour before the button that takes it) ----
  const ProgramInfo info = readProgramInfo(app(), program, gl.GlobalLingua);
  frequenza_ = info.frequenza;
  gl.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
  gl.GlobaMusicaCorrente = info.GlobaMusicaCorrente;
  gl.ColoreHeader = info.Colore;

  // ---- tip under the weekday and title bands ----
  const double bandsEnd = kit::contentTop(gl) + kFrequencyBandH + day_layout::kTitleBandH;  // 471
  // Stays 0 without a tip, and the cards start at 471 + 25 = 496. A tip text 90 high makes it 160
  // and moves them to 656.
  double tipSpace = 0;
  if (gl.NumeroAllenamenti < 2) {
    auto* tip = rt.create<OBJ_ITEM_AVVISO>(25, static_cast<float>(bandsEnd + 25));
    tip->FraseIntroduttiva = txt_.TxtTipRoutineBreve;
    tip->AltezzaFraseIntroduttiva =
        OBJ_ITEM_AVVISO::measure(measure, tip->FraseIntroduttiva, gl.AreaSinistra);
    tipSpace = tip->AltezzaFraseIntroduttiva + 70;
  }

  // ---- cards, then the placard whatever the day holds ----
  double y = day_layout::createCards(*this, day, day_layout::CardSpec{}, bandsEnd + 25 + tipSpace);
  // Measured with the text and width of the placard itself, since p also enters the page height
  // and bgH_.
  const double p = OBJ_ITEM_NEUTRO_SCRIPT::measure(measure, txt_.TxtPlayPlacca, gl.AreaSinistra);
  day_layout::createStartPlacard(*this, y + 10, txt_.TxtPlayPlacca, p, routine::SCR_START_ALLENAMENTO);
  y += p + 100;

  // ---- page height, header, information button, START ----
  const double pageH = y + 110;
  // True means the room starts again at another height, so nothing that should happen once may
  // follow from this build.
  const bool restarting = applyTallScreenRule(*this, pageH);
  ScreenFrame::header(*this, gl.ColoreHeader, gl.GlobalTitoloProgramma);
  rt.create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0);
  auto* bar = rt.create<OBJ_BARRA_START>(0, 0);
  bar->TargetRoom = ROOM_PREPARATI;
  bar->ColoreTransi = kit::kVerdeStart;
  bar->ScriptTransizione = routine::START_RIPPLE;
  // The placard's share is taken out again, leaving tip, cards and the 110 margin less the bottom
  // bar. With cards ending at 1171 and p at 60, pageH is 1441, and 1441 - 471 - 160 = 810 before
  // the bar is subtracted. The floor keeps the height from going negative.
  bgH_ = std::max(0.0, pageH - bandsEnd - (p + 100) - day_layout::kBottomBarH);

  // ---- the advance offer, made by the build that stays ----
  if (!restarting) {
    const double avanzare = readProgress(app(), program).Avanzare;
    // The existence check is an argument, so it runs for each build that stays, even when the
    // other values would refuse the offer.
    if (advanceOffered(info.ProssimoLivello, programExists(app(), info.ProssimoLivello), info.QuandoAvanzare,
                       avanzare))
      openEndOfCycleDialog<OBJ_DIALOG_AVANZA>(*this, txt_.TxtMsgAvanza, txt_.pulsanti.TxtResettaGiorni,
                                              txt_.pulsanti.TxtAvanza, info.ProssimoLivello);
  }
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_MAIN_GIORNO_SINGOLO::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const double col = gl.AreaSinistra;
  const double bandTop = kit::contentTop(gl);
  drawFrequencyBand(*this, r, bandTop, gl.ColoreHeader, frequenza_, txt_.frequenza);
  // These sums repeat bandsEnd from create(), from which bgH_ was counted; a band added in one
  // place must be added in the other.
  const double titleTop = bandTop + kFrequencyBandH;
  day_layout::drawListBackground(r, titleTop + day_layout::kTitleBandH, bgH_, col);
  day_layout::drawTitleBand(r, titleTop, col, txt_.TxtWorkoutGiornaliero);
}
