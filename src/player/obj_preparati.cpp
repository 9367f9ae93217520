#include "player/obj_preparati.h"

#include <cstdio>

#include "core/analytics.h"
#include "core/screen_table.h"
#include "kit/draw.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "kit/obj_animazione.h"
#include "player/obj_barra_comandi.h"
#include "player/player_timers.h"
#include "player/player_widgets.h"
#include "player/workout_voice.h"
#include "services/program_files.h"

namespace {

constexpr float kPanelBottom = 512;
constexpr float kAnimCountdownY = 738, kAnimInstructionsY = 306;
constexpr int kAnimDepth = -11;  // in front of the screen's other content
constexpr int kBandDepth = kAnimDepth - 1;  // the warning band covers the figure's feet
constexpr int kPanelDepth = 50;  // behind the ring, the seconds and the animation
constexpr float kIncreaseRestY = 452;
constexpr double kDescLineSep = 30;
constexpr double kDescLimit = 200;
constexpr float kGuideTop = kPanelBottom + 40;

constexpr float kTitleTop = kPanelBottom + 16, kTitleMargin = 20;
constexpr int kTitleLines = 2;  // above the figure

TextStyle titleStyle(double w, float scale) {
  return TextStyle{.font = "OpenSans20bold", .color = kit::kGrigioAntracite,
                   .wrapWidth = (static_cast<float>(w) - 2 * kTitleMargin) / scale, .scale = scale};
}

// A long title wraps within the screen's width; past two lines it shrinks until it fits them.
float fittedTitleScale(Renderer& r, const std::string& title, double w) {
  const float oneLine = r.textHeight("Ag", titleStyle(w, 1));
  float scale = kit::shrinkToFit(r, title, titleStyle(w, 1), static_cast<float>(w) - 2 * kTitleMargin, 0.6f, true);
  while (scale > 0.6f && r.textHeight(title, titleStyle(w, scale)) > kTitleLines * oneLine * scale + 0.5f)
    scale -= 0.05f;
  return scale;
}

TextStyle descriptionStyle(double w) {
  return TextStyle{.font = "OpenSans18", .color = kit::kGrigioAntracite, .wrapWidth = static_cast<float>(w - 60),
                   .lineSep = static_cast<float>(kDescLineSep)};
}

}  // namespace

void OBJ_PREPARATI::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  depth = kPanelDepth;
  app().device().keepScreenOn(true);  // the display stays on for the rest of the workout

  // A day without exercises never plays.
  if (gl.GlobalTotaleEsercizi <= 0) {
    rt.gotoRoom(ROOM_MAIN_HOME);
    return;
  }

  // ---- texts and frame ----
  heading_ = gl.GlobalLingua == "it" ? "PREPARATI" : "GET READY";
  guide_ = gl.GlobalLingua == "it" ? "ISTRUZIONI:" : "GUIDE:";
  rt.createByName("OBJ_SCRIPT_VIEW_SX");
  rt.createByName("OBJ_BARRA_SU");

  // ---- the exercise ----
  number_ = gl.GlobalNumeroEsercizio;
  const ProgramDay day = readProgramDay(app(), gl.GlobalProgrammaCorrente, gl.GlobalGiornoCorrente);
  // The day played says how many exercises it has: a count another screen left (the exercise
  // catalogue's, met between a workout and its repeat) would play rows the day does not have.
  if (day.NumeroEsercizi > 0) gl.GlobalTotaleEsercizi = day.NumeroEsercizi;
  total_ = gl.GlobalTotaleEsercizi;
  const DayExercise row =
      number_ >= 1 && number_ <= static_cast<int>(day.exercises.size()) ? day.exercises[number_ - 1] : DayExercise{};
  gl.GlobalIdEsercizio = row.idFromNumber();
  Attesa = row.SecondiPausa > 0 ? row.SecondiPausa : row.SecondiPausa == -1 ? -1 : 0;
  const ExerciseText ex = readExerciseText(app(), gl.GlobalIdEsercizio, gl.GlobalLingua, kPlayerTextDefaults);
  gl.Respiro = ex.Respiro;
  title_ = ex.Nome;
  titleScale_ = fittedTitleScale(app().renderer(), title_, gl.Larghezza);
  description_ = ex.Descrizione;
  target_ = ex.split() ? ROOM_ESECUZIONE_DX : ROOM_ESECUZIONE;

  if (Attesa > 0) {
    rt.create<OBJ_TIMER_PREPARATI>()->SecondiPausa = Attesa;
    rt.create<OBJ_AUDIO_PREPARATI>()->SecondiPausa = Attesa;
  }
  if (Attesa == 0) rt.gotoRoom(target_);  // never shown
  gl.GlobalYview = 0;

  // ---- the animation, its picture loaded before it starts ----
  const std::string picture = "SPR_E" + gl.GlobalIdEsercizio + (ex.split() ? "_ESECUZIONE_DX" : "_ESECUZIONE");
  Renderer& r = app().renderer();
  r.flushTextures();
  if (app().assets().isSprite(picture)) r.drawSprite(picture, 0, -1000, -1000);
  const float cx = static_cast<float>(gl.Larghezza / 2);
  if (auto* a = createExerciseAnimation(app(), ex.Animazione, cx, Attesa > 0 ? kAnimCountdownY : kAnimInstructionsY,
                                        kAnimDepth)) {
    a->ContrazioneFine = ex.SecondiContraiFine;
    a->ContrazioneInizio = ex.SecondiContraiInizio;
    a->TipoRespiro = gl.Respiro;
    a->xscale = a->yscale = 1;
    a->sprite = picture;
    if (ex.split()) a->lato = "dx";
  }

  // ---- height: a long description makes the page scroll ----
  // Measured from the screen's foot, so scrolled to its end the description stops as far above
  // the command bar as on a 1024-high screen, also where the screen is taller.
  const double h = r.textHeight(description_, descriptionStyle(gl.Larghezza));
  if (h > kDescLimit) applyTallScreenRule(*this, gl.Altezza - kDescLimit + h);

  rt.create<OBJ_BARRA_COMANDI>()->Attesa = Attesa;
  SCR_ANALYTICS_SCREEN_VIEW(app());
  if (Attesa != -1) {
    rt.create<OBJ_AUMENTA_PAUSA>(0, kIncreaseRestY, kBandDepth);
    rt.create<OBJ_SKIP_ESERCIZIO>();
  }
}

void OBJ_PREPARATI::step() {
  if (Attesa > 0 && g().GlobalSecondoCorrente <= 0) PASSAGGIO = 1;
  if (PASSAGGIO == 1 && Passato == 0) {
    Passato = 1;
    SCR_RIPPLE_TOUCH_ALLENAMENTO(app(), target_, kit::kVerdeStart);
  }
}

void OBJ_PREPARATI::draw(Renderer& r) {
  if (Attesa != -1) return;
  const double w = g().Larghezza;
  r.drawText(30, kGuideTop, guide_, TextStyle{.font = "OpenSans18bold", .color = kit::kGrigioAntracite});
  r.drawText(30, kGuideTop + 40, description_, descriptionStyle(w));
}

void OBJ_PREPARATI::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza);
  r.drawRect(0, 0, W, kPanelBottom, kit::kGrigioPagina);
  r.drawLine(0, kPanelBottom - 0.5f, W, kPanelBottom - 0.5f, 1, kit::kGrigioRiga);
  r.drawText(20, kit::kTopBar + 20, heading_, TextStyle{.font = "OpenSans24bold", .color = kit::kGrigioAntracite});
  r.drawText(W - 20, kit::kTopBar + 24, gl.GlobalTitoloProgramma,
             TextStyle{.font = "OpenSans14", .color = kit::kGrigioAntracite, .halign = HAlign::Right});
  char counter[32];
  std::snprintf(counter, sizeof counter, "%d/%d", number_, total_);
  r.drawText(W - 20, kPanelBottom - 12, counter,
             TextStyle{.font = "OpenSans24", .color = kit::kGrigioAntracite, .halign = HAlign::Right, .valign = VAlign::Bottom});
  if (Attesa > 0) r.drawText(kTitleMargin, kTitleTop, title_, titleStyle(W, titleScale_));
}

void registerPreparati(App& app) { app.runtime().registerClass<OBJ_PREPARATI>(OBJ_PREPARATI::kName); }
