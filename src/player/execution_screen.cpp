#include "player/execution_screen.h"

#include <algorithm>
#include <cstdio>

#include "core/analytics.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "kit/obj_animazione.h"
#include "player/obj_barra_comandi.h"
#include "player/player_timers.h"
#include "player/player_widgets.h"
#include "player/workout_voice.h"
#include "services/program_files.h"

namespace {

constexpr float kAnimY = 512;
constexpr float kScala = 1.5f;
constexpr int kFrasiAudio = 3;  // coaching clips of an exercise
constexpr float kFootLine = 905;  // exercise title and counter, above the command bar
constexpr float kTitleLeft = 20;
constexpr float kTitleRightNoInset = 120;  // clear of the exercise counter
constexpr float kTitleGap = 10;            // from the inset's left edge
constexpr int kTitleLines = 2;
constexpr float kTitleSmallest = 0.7f;

TextStyle titleStyle() {
  return TextStyle{.font = "OpenSans20bold", .color = kit::kGrigioAntracite, .valign = VAlign::Bottom};
}

}  // namespace

void ExecutionScreen::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  depth = -500;  // its curtain (right side) covers the whole screen

  // ---- frame ----
  rt.createByName("OBJ_BARRA_SU");
  rt.createByName("OBJ_SCRIPT_VIEW_SX");
  rt.create<OBJ_BARRA_COMANDI>();

  // ---- the day row and the exercise ----
  number_ = gl.GlobalNumeroEsercizio;
  const ProgramDay day = readProgramDay(app(), gl.GlobalProgrammaCorrente, gl.GlobalGiornoCorrente);
  const DayExercise row =
      number_ >= 1 && number_ <= static_cast<int>(day.exercises.size()) ? day.exercises[number_ - 1] : DayExercise{};
  gl.GlobalIdEsercizio = row.idFromNumber();
  SecondiEsecuzione = row.SecondiEsecuzione;
  if (SecondiEsecuzione == 0) {
    TipoEsecuzione = "Ripetizioni";
    NumeroRipetizioni = wholeNumber(row.NumeroRipetizioni);
    gl.GlobalRipetizioniEffettuate = 0;
  }
  const ExerciseText ex = readExerciseText(app(), gl.GlobalIdEsercizio, gl.GlobalLingua, kPlayerTextDefaults);
  gl.Respiro = ex.Respiro;
  fitTitle(ex.Nome);

  // ---- where the exercise leads ----
  if (lato_ == Lato::Destra) next_ = ROOM_ESECUZIONE_SX;
  else applySequenceRule(day.NumeroCicli);

  // ---- voice and music ----
  auto* voice = rt.create<OBJ_AUDIO_ESECUZIONE>();
  voice->SecondiEsecuzione = SecondiEsecuzione;
  voice->FrasiAudio = kFrasiAudio;
  voice->TipoEsecuzione = TipoEsecuzione;
  voice->NumeroRipetizioni = NumeroRipetizioni;
  if (lato_ == Lato::Destra) voice->lato = "destra";
  if (lato_ == Lato::Sinistra) voice->lato = "sinistra";
  if (lato_ != Lato::Sinistra) {  // the left side hears the track the right side started
    auto* music = rt.create<OBJ_AUDIO_MUSICA>();
    music->TipoEsecuzione = TipoEsecuzione;
    if (lato_ == Lato::Destra) music->lato = "destra";
  }

  // ---- the animation ----
  const float cx = static_cast<float>(gl.Larghezza / 2);
  if ((animation_ = createExerciseAnimation(app(), ex.Animazione, cx, kAnimY))) {
    ExerciseAnimation& a = *animation_;
    a.ContrazioneFine = ex.SecondiContraiFine;
    a.ContrazioneInizio = ex.SecondiContraiInizio;
    a.TipoEsecuzione = TipoEsecuzione;
    a.TipoRespiro = gl.Respiro;
    a.OrdineRespiro = ex.OrdineRespiro;
    a.SequenzaInversa = ex.SequenzaInversa;
    a.sprite = "SPR_E" + gl.GlobalIdEsercizio + (lato_ == Lato::Nessuno ? "_ESECUZIONE" : "_ESECUZIONE_DX");
    if (lato_ == Lato::Destra) a.lato = "dx";
    if (lato_ == Lato::Sinistra) {
      a.lato = "sx";
      a.xscale = -kScala;  // the right side's picture, mirrored
    }
  }

  // ---- timer or counter, inset, Skip ----
  if (TipoEsecuzione == "Tempo") rt.create<OBJ_TIMER_ESECUZIONE>()->SecondiEsecuzione = SecondiEsecuzione;
  else rt.create<OBJ_CONTATORE_ESECUZIONE>()->NumeroRipetizioni = NumeroRipetizioni;
  auto* inset = rt.create<OBJ_SENONCELAFAI>();
  inset->FrasiAudio = kFrasiAudio;
  inset->SecondiEsecuzione = SecondiEsecuzione;
  inset->NumeroRipetizioni = NumeroRipetizioni;
  inset->TipoEsecuzione = TipoEsecuzione;
  rt.create<OBJ_SKIP_ESERCIZIO>();
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void ExecutionScreen::applySequenceRule(int K) {
  AppGlobals& gl = g();
  const int n = gl.GlobalNumeroEsercizio, T = gl.GlobalTotaleEsercizi;
  if (n < T) {
    next_ = ROOM_PREPARATI;
  } else if (K > 0 && gl.GlobalCicloCorrente < K) {
    gl.GlobalCicloCorrente += 1;  // the next circuit starts from the first exercise
    gl.GlobalNumeroEsercizio = 0;
    next_ = ROOM_PREPARATI;
  } else {
    if (K > 0) gl.GlobalCicloCorrente = 1;
    next_ = ROOM_FINALE;
  }
}

// The title stands left of the can't-make-it inset for the whole exercise when the exercise has
// one, so it neither hides under the inset nor jumps when the inset comes and goes.
void ExecutionScreen::fitTitle(std::string title) {
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza);
  float right = W - kTitleRightNoInset;
  if (app().assets().isSprite(OBJ_SENONCELAFAI::pictureOf(gl.GlobalIdEsercizio)))
    right = std::min(right, OBJ_SENONCELAFAI::box(gl).left - kTitleGap);
  Renderer& r = app().renderer();
  const float lines = kTitleLines * r.textHeight("Ag", titleStyle());
  title_ = kit::fitText(r, title, titleStyle(), right - kTitleLeft, lines, kTitleSmallest);
}

bool ExecutionScreen::endCondition() const {
  if (TipoEsecuzione == "Ripetizioni") return g().GlobalRipetizioniEffettuate >= NumeroRipetizioni;
  return g().GlobalSecondoCorrente <= 0;
}

void ExecutionScreen::finishExercise() {
  AppGlobals& gl = g();
  if (Passato == 0) {
    Passato = 1;
    gl.GlobalRipetizioniEffettuate = NumeroRipetizioni;
    gl.GlobalNumeroEsercizio = gl.GlobalNumeroEsercizio < gl.GlobalTotaleEsercizi ? gl.GlobalNumeroEsercizio + 1 : 1;
    SCR_RIPPLE_TOUCH_ALLENAMENTO(app(), next_, kit::kVerdeStart);
    if (animation_) animation_->Muto = true;
  }
  // Every frame, so nothing starts them again while the ripple runs.
  WorkoutAudio a(app());
  a.stopMusic();
  a.stopBreathing();
}

void ExecutionScreen::step() {
  if (endCondition()) PASSAGGIO = 1;
  if (PASSAGGIO == 1) finishExercise();
}

void ExecutionScreen::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza);
  r.drawText(W - 20, kit::kTopBar + 24, gl.GlobalTitoloProgramma,
             TextStyle{.font = "OpenSans14", .color = kit::kGrigioAntracite, .halign = HAlign::Right});
  char counter[32];
  std::snprintf(counter, sizeof counter, "%d/%d", number_, gl.GlobalTotaleEsercizi);
  r.drawText(W - 20, kFootLine, counter,
             TextStyle{.font = "OpenSans24", .color = kit::kGrigioAntracite, .halign = HAlign::Right, .valign = VAlign::Bottom});
  r.drawText(kTitleLeft, kFootLine, title_.text, title_.style);
}
