/*
 * Plays exercise strips, counts repetitions and ties breathing sounds to frames. On each step the
 * base class lets the kind choose its strip in prepare, plays the cues armed on the previous tick,
 * calls the kind's tick to steer imageDirection, then arms the cues for the next step. Kind 1
 * stops at the ends with timers, kinds 2 and 3 share forwardAndBack and change strip at the start
 * frame, and kind 4 runs forward only. A strip without frames skips the tick, but the breathing
 * loop is still kept up.
 */
#include "kit/obj_animazione.h"

#include <cmath>

#include "core/screen_table.h"
#include "kit/workout_audio.h"

namespace {

constexpr int kStartHold = 0;  // timers
constexpr int kEndHold = 1;
constexpr float kScala = 1.5f;

// Counts 30 ticks to the second and gives at least one, so the timer can fire: 2.5 s is 75 ticks,
// 0.01 s rounds to 0 and becomes 1.
int holdFrames(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 30))); }

}  // namespace

// ---- shared ----

void ExerciseAnimation::create() {
  xscale = kScala;
  yscale = kScala;
  imageDirection = 0;  // the first tick looks at frame 0 before anything moves
  // breathingAllowed tests the screen of creation, not the current one, so an animation made on
  // ROOM_PREPARATI stays without breathing sounds.
  createdOn_ = runtime().currentRoom();
  contrazione_ = player::voiceName("SOU_CONTRAZIONE", g().GlobalLingua);
  movimento_ = player::voiceName("SOU_MOVIMENTO", g().GlobalLingua);
}

bool ExerciseAnimation::stripExists(const std::string& name) const { return runtime().spriteBox(name).frames > 0; }

bool ExerciseAnimation::breathingAllowed() const {
  return !Muto && createdOn_ != ROOM_PREPARATI && g().StatoRespiro == 1;
}

// The counter rises in every mode; only the sound depends on TipoEsecuzione.
void ExerciseAnimation::countRepetition() {
  g().GlobalRipetizioniEffettuate += 1;
  if (TipoEsecuzione == "Ripetizioni") app().audio().play(player::kRipetizione, player::kPrioritaVoce, false);
}

void ExerciseAnimation::breathingCue(bool first) {
  // With OrdineRespiro 0 the first cue breathes out and the second in; with 1 the comparison flips
  // both. A fixed order behaves like 0.
  const bool exhale = fixedBreathOrder() ? first : (first == (OrdineRespiro == 0));
  const char* mine = exhale ? player::kEspira : player::kInspira;
  const char* other = exhale ? player::kInspira : player::kEspira;
  AudioPlayer& a = app().audio();
  // A cue still sounding is not restarted, which also absorbs a cue frame that lasts several
  // ticks. The opposite cue is cut so the two never overlap.
  if (a.isPlaying(mine)) return;
  if (a.isPlaying(other)) a.stop(other);
  a.play(mine, exhale ? player::kPrioritaVoce : inhalePriority(), false);
}

void ExerciseAnimation::step() {
  prepare();
  const int frames = runtime().spriteBox(sprite).frames;
  const bool breathe = breathingAllowed();

  // Cues armed on the previous tick run now.
  if (breathe && TipoRespiro == 1) {
    if (cue1Armed_) breathingCue(true);
    if (cue2Armed_) breathingCue(false);
  }
  // Cleared even when breathing is off, so a cue armed just before Muto was set is dropped and
  // cannot sound later.
  cue1Armed_ = cue2Armed_ = false;

  if (frames > 0) {
    tick(frames);
    if (breathe && TipoRespiro == 1) {
      cue1Armed_ = frame() == firstCueFrame();
      cue2Armed_ = frame() == secondCueFrame(frames);
    }
  }
  if (breathe) WorkoutAudio(app()).keepBreathingLoop(TipoRespiro);
}

void ExerciseAnimation::timer(int n) { holdEnded(n); }

// ritorno makes each end report once, even if its frame lasts several ticks. With 10 frames, frame
// 9 gives AtEnd and turns back, then frame 0 gives BackAtStart. A one-frame strip gives the two in
// turn on successive ticks.
ExerciseAnimation::Turn ExerciseAnimation::forwardAndBack(int frames, int& ritorno) {
  const int f = frame();
  if (f == 0 && ritorno == 1) {
    ritorno = 0;
    imageIndex = 0;
    imageDirection = 1;
    return Turn::BackAtStart;
  }
  if (f == 0 && imageDirection == 0) imageDirection = 1;
  if (f == frames - 1 && ritorno == 0) {
    ritorno = 1;
    imageDirection = -1;
    return Turn::AtEnd;
  }
  return Turn::None;
}

void ExerciseAnimation::drawGui(Renderer& r) {
  if (sprite.empty() || !stripExists(sprite)) return;
  r.drawSprite(sprite, frame(), x, y, xscale, yscale, 0, tint, alpha);
}

// ---- kind 1: ping-pong with holds ----

void OBJ_ANIMAZIONE_1::beginHold(int n, double seconds) {
  holding_ = n;
  imageDirection = 0;
  // Only holds longer than 2 seconds are announced. The two flags take turns: this cue cannot
  // sound again until the movement cue in holdEnded has played.
  if (seconds > 2 && SoundContrazioneAttivo == 0) {
    app().audio().play(contrazione_, player::kPrioritaVoce, false);
    SoundContrazioneAttivo = 1;
    SoundMovimentoAttivo = 0;
  }
  setTimer(n, holdFrames(seconds));
}

void OBJ_ANIMAZIONE_1::holdEnded(int n) {
  // Ignores a timer that does not belong to the hold under way.
  if (n != holding_) return;
  holding_ = -1;
  const double seconds = n == kStartHold ? ContrazioneInizio : ContrazioneFine;
  if (seconds > 2 && SoundMovimentoAttivo == 0) {
    app().audio().play(movimento_, player::kPrioritaVoce, false);
    SoundMovimentoAttivo = 1;
    SoundContrazioneAttivo = 0;
  }
  if (n == kStartHold) {
    if (SequenzaInversa == 1) countRepetition();  // every start hold, the first one included
    imageDirection = 1;
  } else {
    if (SequenzaInversa == 0 && TipoEsecuzione == "Ripetizioni") countRepetition();
    imageDirection = -1;
  }
}

void OBJ_ANIMAZIONE_1::tick(int frames) {
  // During a hold nothing may touch imageDirection; holdEnded sets it going again.
  if (holding_ >= 0) return;
  const int f = frame();
  if (f == 0) {
    // PrimaFatta keeps the opening frame 0, before any movement, from counting as a return.
    if (SequenzaInversa == 1 && PrimaFatta == 1 && ContrazioneInizio <= 0) countRepetition();
    if (ContrazioneInizio <= 0) {
      imageDirection = 1;
    } else {
      // Parks one frame inside the end. On frame 0 the tick after the hold would start the same
      // hold again; the end hold does likewise, waiting on frame 18 of 20 instead of 19.
      imageIndex = 1;
      beginHold(kStartHold, ContrazioneInizio);
    }
  } else if (f == frames - 1) {
    if (ContrazioneFine <= 0) {
      imageDirection = -1;
      if (SequenzaInversa == 0) countRepetition();
    } else {
      imageIndex = static_cast<float>(frames - 2);
      beginHold(kEndHold, ContrazioneFine);
    }
  }
  if (frame() == 1) PrimaFatta = 1;
}

// ---- kind 2: two strips ----

void OBJ_ANIMAZIONE_2::prepare() {
  const std::string& id = g().GlobalIdEsercizio;
  // Names are rebuilt when the side or the exercise changes. Any non-empty lato picks the _DX
  // strips: id 12 gives SPR_E12_ESECUZIONE_DX and the same name with _B.
  if (a_.empty() || forLato_ != lato || forId_ != id) {
    forLato_ = lato;
    forId_ = id;
    a_ = "SPR_E" + id + (lato.empty() ? "_ESECUZIONE" : "_ESECUZIONE_DX");
    b_ = a_ + "_B";
  }
  const std::string& want = onB_ ? b_ : a_;
  if (sprite != want) sprite = want;
}

void OBJ_ANIMAZIONE_2::tick(int frames) {
  switch (forwardAndBack(frames, ritorno)) {
    case Turn::BackAtStart: {
      // Back at the start of a strip: the other one plays next (a missing one is skipped).
      const bool wasB = onB_;
      if (wasB || stripExists(b_)) onB_ = !onB_;
      if (wasB && SequenzaInversa == 1) countRepetition();  // back at the start position after B
      if (onB_) PrimaFatta = 1;
      sprite = onB_ ? b_ : a_;
      break;
    }
    case Turn::AtEnd:
      if (onB_ && SequenzaInversa == 0) countRepetition();
      break;
    case Turn::None:
      break;
  }
}

// ---- kind 3: A, B, A, C ----

void OBJ_ANIMAZIONE_3::prepare() {
  // Runs once, so the creator must set sprite before the first tick; unlike kind 2, a later change
  // of exercise does not rename the strips.
  if (named_) return;
  named_ = true;
  // The creator's strip is A; B and C share its name (the sided strips of a two-sided exercise).
  strips_[0] = sprite.empty() ? "SPR_E" + g().GlobalIdEsercizio + "_ESECUZIONE" : sprite;
  strips_[1] = strips_[0] + "_B";
  strips_[2] = strips_[0] + "_C";
  sprite = strips_[0];
}

void OBJ_ANIMAZIONE_3::tick(int frames) {
  switch (forwardAndBack(frames, ritorno)) {
    case Turn::BackAtStart: {
      int next = 0;
      // From cambio 0: A leads to B, B returns to A and sets cambio to 1, A leads to C, and C
      // returns to A and sets it back to 0.
      if (current_ == 0) next = cambio == 0 ? 1 : 2;
      else cambio = current_ == 1 ? 1 : 0;
      if (stripExists(strips_[next])) current_ = next;
      else if (next != 0) cambio = 1 - cambio;  // a missing B or C: A plays again
      sprite = strips_[current_];
      break;
    }
    case Turn::AtEnd:
      // Only the far end of C counts, so a full A, B, A, C round is one repetition.
      if (current_ == 2) countRepetition();
      break;
    case Turn::None:
      break;
  }
}

// ---- kind 4: loop ----

void OBJ_ANIMAZIONE_4::tick(int frames) {
  // create leaves the direction at 0, so the first tick has to start the movement.
  if (imageDirection == 0) imageDirection = 1;
  if (frame() == frames - 1) countRepetition();
}

// ---- creation ----

ExerciseAnimation* createExerciseAnimation(App& app, int kind, float x, float y, int depth) {
  if (kind < 1 || kind > 4) return nullptr;
  // Creation goes by name, so registerAnimations must have run before.
  Instance* i = app.runtime().createByName("OBJ_ANIMAZIONE_" + std::to_string(kind), x, y, depth);
  return dynamic_cast<ExerciseAnimation*>(i);
}

void registerAnimations(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_ANIMAZIONE_1, OBJ_ANIMAZIONE_2, OBJ_ANIMAZIONE_3, OBJ_ANIMAZIONE_4>();
}
