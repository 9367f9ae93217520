/*
 * Plays the sound of a workout: the voice before an exercise, the voice during it and the music
 * beneath. The voice objects name clips in create() and leave what depends on their public fields
 * to timer(), one frame later; step() then compares the running second or repetition count with
 * moments fixed at that point. voiceSchedule() turns length and side into those moments for the
 * execution voice. The music object looks that voice up through the runtime and lowers the track
 * while a coaching clip sounds.
 */
#include "player/workout_voice.h"

#include <cmath>

#include "player/player_screen.h"

namespace {

constexpr int kSetup = 0;  // timer: one frame after creation

std::string exerciseClip(const AppGlobals& g, std::string_view kind) {
  return player::voiceName("SOU_E" + g.GlobalIdEsercizio + "_" + std::string(kind), g.GlobalLingua);
}

bool screenSkipped(const AppObject& o) {
  // With no player screen in the runtime the answer is false, so the voices go on.
  const auto* screen = o.runtime().find<PlayerScreen>();
  return screen && screen->skipped();
}

}  // namespace

namespace player {

VoiceSide voiceSide(std::string_view lato) {
  if (lato == "destra") return VoiceSide::Destra;
  if (lato == "sinistra") return VoiceSide::Sinistra;
  return VoiceSide::Nessuno;
}

VoiceSchedule voiceSchedule(bool counted, double S, int N, VoiceSide side) {
  VoiceSchedule v;
  v.armed = true;
  const bool right = side == VoiceSide::Destra, left = side == VoiceSide::Sinistra;
  // Halves round away from zero (N / 2 with N = 25 is 13).
  auto part = [N](double d) { return static_cast<double>(std::lround(N / d)); };
  // Counted moments are whole numbers because counted() compares them with ==; 25 / 3 left as 8.33
  // would match no count. With N = 25 and no side the clips fall at repetitions 3, 8 and 17.
  if (counted) {
    if (N >= 20) {
      if (left) v.tipB = part(2);
      else if (right) v.cantMakeIt = 3, v.tipA = part(2);
      else v.cantMakeIt = 3, v.tipA = part(3), v.tipB = part(1.5);
    } else {
      if (left) v.tipB = 2;
      else v.cantMakeIt = 1, v.tipA = 3;
    }
    return v;
  }
  // Timed moments are seconds left, so a larger number comes earlier. S = 45 with no side gives
  // 43, 37 and 30, that is 2, 8 and 15 seconds into the work.
  if (S >= 15 && S < 30) {
    if (left) v.tipB = S - 2;
    else v.cantMakeIt = right ? S - 2 : S - 5;
  } else if (S >= 30 && S < 60) {
    if (left) v.tipB = S - 2;
    else if (right) v.cantMakeIt = S - 2;
    else v.cantMakeIt = S - 2, v.tipA = S - 8, v.tipB = S - 15;
  } else if (S == 60) {
    // The side plays no part at this length: the clips fall after 3, 20 and 40 seconds.
    v.cantMakeIt = 57, v.tipA = 40, v.tipB = 20;
  } else {
    // Drops the armed flag set above, so a length such as 10 or 75 gets no voice at all, countdown
    // included.
    v = VoiceSchedule{};
  }
  return v;
}

}  // namespace player

// ---- get-ready voice ----

void OBJ_AUDIO_PREPARATI::create() {
  const AppGlobals& gl = g();
  prossimo_.name = player::voiceName("SOU_PROSSIMO_ESERCIZIO", gl.GlobalLingua);
  nome_.name = exerciseClip(gl, "NOME");
  tre_.name = player::voiceName("tre", gl.GlobalLingua);
  due_.name = player::voiceName("due", gl.GlobalLingua);
  uno_.name = player::voiceName("uno", gl.GlobalLingua);
  via_.name = player::voiceName("via", gl.GlobalLingua);
  // SecondiPausa is read a frame later, which leaves the creator time to set it after create().
  setTimer(kSetup, 1);
}

void OBJ_AUDIO_PREPARATI::timer(int n) {
  if (n != kSetup) return;
  // The moments stay tied to the first rest length, whatever Increase Rest adds later.
  S_ = SecondiPausa;
  for (OnceClip* c : {&prossimo_, &nome_, &tre_, &due_, &uno_, &via_}) c->played = false;
}

void OBJ_AUDIO_PREPARATI::step() {
  // S_ is 0 until the timer has run, and stays 0 for a rest of no seconds, which then passes
  // without a word.
  if (S_ == 0 || screenSkipped(*this)) return;
  WorkoutAudio a(app());
  const double s = g().GlobalSecondoCorrente;
  // These tests stay true for the rest of the countdown, so a single play depends on the clip, not
  // on this function. With a rest of 10 the announcement is due at 9 seconds left and the name
  // from 8, once the announcement has ended.
  if (s <= S_ - 1) a.voice(prossimo_);
  if (s <= S_ - 2 && prossimo_.played && !a.playing(prossimo_)) a.voice(nome_);
  if (S_ > 7) {
    if (s <= 3) a.voice(tre_);
    if (s <= 2) a.voice(due_);
    if (s <= 1) a.voice(uno_);
  }
  if (s <= 0) a.voice(via_);
}

// ---- workout voice ----

void OBJ_AUDIO_ESECUZIONE::create() {
  const std::string& lingua = g().GlobalLingua;
  cinque_.name = player::voiceName("cinque", lingua);
  quattro_.name = player::voiceName("quattro", lingua);
  tre_.name = player::voiceName("tre", lingua);
  due_.name = player::voiceName("due", lingua);
  uno_.name = player::voiceName("uno", lingua);
  stop_.name = player::voiceName("stop", lingua);
  cambia_.name = player::voiceName("SOU_CAMBIA_LATO", lingua);
  setTimer(kSetup, 1);
}

void OBJ_AUDIO_ESECUZIONE::timer(int n) {
  if (n != kSetup) return;
  const AppGlobals& gl = g();
  for (OnceClip* c : {&cinque_, &quattro_, &tre_, &due_, &uno_, &stop_, &cambia_, &senonce_, &tipA_, &tipB_})
    c->played = false;
  // FrasiAudio admits the phrases in the order A, B, senonce: with 2, senonce_ gets no name here.
  if (FrasiAudio >= 1) tipA_.name = exerciseClip(gl, "CONSIGLIO_A");
  if (FrasiAudio >= 2) tipB_.name = exerciseClip(gl, "CONSIGLIO_B");
  if (FrasiAudio >= 3) senonce_.name = exerciseClip(gl, "SENONCELAFAI");
  side_ = player::voiceSide(lato);
  moments_ = player::voiceSchedule(TipoEsecuzione == "Ripetizioni", SecondiEsecuzione, NumeroRipetizioni, side_);
  // step() does nothing until this is 1, so it must come after the names, the side and the
  // moments.
  Quenzaro = moments_.armed ? 1 : 0;
}

bool OBJ_AUDIO_ESECUZIONE::coachingPlaying() const {
  WorkoutAudio a(app());
  return a.playing(senonce_) || a.playing(tipA_) || a.playing(tipB_);
}

void OBJ_AUDIO_ESECUZIONE::step() {
  if (Quenzaro != 1 || screenSkipped(*this)) return;
  WorkoutAudio a(app());
  if (TipoEsecuzione == "Ripetizioni") counted(a, g().GlobalRipetizioniEffettuate);
  else timed(a, g().GlobalSecondoCorrente);
}

void OBJ_AUDIO_ESECUZIONE::timed(WorkoutAudio& a, double s) {
  if (s <= 5) a.voice(cinque_);
  if (s <= 4) a.voice(quattro_);
  if (s <= 3) a.voice(tre_);
  if (s <= 2) a.voice(due_);
  // On the right side the change-side clip takes the place of both "uno" and "stop".
  if (side_ == player::VoiceSide::Destra) {
    if (s <= 1) a.voice(cambia_);
  } else {
    if (s <= 1) a.voice(uno_);
    if (s < 1) a.voice(stop_);
  }
  // A tip held back by the clip before it plays as soon as that clip has ended.
  if (s <= moments_.cantMakeIt) a.coaching(senonce_);
  // A moment left at kMai lies far below the seconds left, so its clip stays silent.
  if (s <= moments_.tipA && !a.playing(senonce_)) a.coaching(tipA_);
  if (s <= moments_.tipB && !a.playing(tipA_)) a.coaching(tipB_);
}

void OBJ_AUDIO_ESECUZIONE::counted(WorkoutAudio& a, int d) {
  const int N = NumeroRipetizioni;
  // A count can stand for many frames, and these equalities hold until the next repetition. With N
  // = 12 the countdown falls at 9, 10 and 11 and the closing clip at 12.
  if (d == N - 3) a.voice(tre_);
  if (d == N - 2) a.voice(due_);
  if (d == N - 1) a.voice(uno_);
  if (d == N) a.voice(side_ == player::VoiceSide::Destra ? cambia_ : stop_);
  // A tip whose count goes by while the clip before it plays is not played.
  if (d == moments_.cantMakeIt) a.coaching(senonce_);
  if (d == moments_.tipA && !a.playing(senonce_)) a.coaching(tipA_);
  if (d == moments_.tipB && !a.playing(tipA_)) a.coaching(tipB_);
}

// ---- music ----

void OBJ_AUDIO_MUSICA::create() {
  TracciaMusicale = g().GlobaMusicaCorrente;
  setTimer(kSetup, 1);
}

void OBJ_AUDIO_MUSICA::timer(int n) {
  if (n != kSetup) return;
  WorkoutAudio(app()).startMusic(player::kPrioritaMusica);
}

void OBJ_AUDIO_MUSICA::step() {
  WorkoutAudio a(app());
  // The right side leaves the track running into the change of side; a counted exercise does not
  // stop it here either.
  if (lato != "destra" && TipoEsecuzione == "Tempo" && g().GlobalSecondoCorrente <= 0) a.stopMusic();
  // Every frame, so a track started again under a tip (the music toggle) is lowered too.
  const auto* voice = runtime().find<OBJ_AUDIO_ESECUZIONE>();
  // With no execution voice in the runtime the argument is false.
  a.duckMusic(voice && voice->coachingPlaying());
}

void registerWorkoutVoices(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_AUDIO_PREPARATI, OBJ_AUDIO_ESECUZIONE, OBJ_AUDIO_MUSICA>();
}
