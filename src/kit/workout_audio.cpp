/*
 * Turns workout cues into audio player calls, applying the user's sound settings on the way.
 * One-shot clips carry their own played flag, while music and breathing are tracked by asking the
 * player what is sounding now. Settings are read afresh on each call, so a change applies from the
 * next one.
 */
#include "kit/workout_audio.h"

#include "core/app.h"
#include "core/build_settings.h"

namespace player {

std::string voiceName(std::string_view base, std::string_view lingua) {
  std::string s(base);
  s += '_';
  s += linguaCode(lingua);  // any other stored language speaks English, as the texts read
  return s;
}

}  // namespace player

WorkoutAudio::WorkoutAudio(App& app) : app_(app), audio_(app.audio()) {}

void WorkoutAudio::voice(OnceClip& clip) {
  if (clip.played) return;
  // Set before playing and whatever the outcome, so a clip that fails is not retried.
  clip.played = true;
  audio_.play(clip.name, player::kPrioritaVoce, false);
}

bool WorkoutAudio::coaching(OnceClip& clip) {
  // A clip held back by the setting stays unplayed and can still be heard later.
  if (clip.played || app_.globals().StatoVoce != 1) return false;
  voice(clip);
  return true;
}

bool WorkoutAudio::playing(const OnceClip& clip) const { return !clip.name.empty() && audio_.isPlaying(clip.name); }

void WorkoutAudio::startMusic(int priority) {
  const std::string& track = app_.globals().GlobaMusicaCorrente;
  if (app_.globals().StatoMusica != 1 || track.empty()) return;
  if (audio_.isPlaying(track)) audio_.stop(track);  // from its beginning
  // Undoes a gain of 0.4 left by duckMusic.
  if (audio_.play(track, priority, true)) audio_.setGain(track, 1, 0);
}

void WorkoutAudio::stopMusic() {
  const std::string& track = app_.globals().GlobaMusicaCorrente;
  // Stops only the track named now, so call this before GlobaMusicaCorrente changes.
  if (!track.empty() && audio_.isPlaying(track)) audio_.stop(track);
}

void WorkoutAudio::duckMusic(bool under) {
  const std::string& track = app_.globals().GlobaMusicaCorrente;
  if (track.empty() || !audio_.isPlaying(track)) return;
  if (under) audio_.setGain(track, 0.4f, 200);
  else audio_.setGain(track, 1.0f, 350);
}

void WorkoutAudio::stopBreathing() {
  for (const char* s : player::kBreathingSounds)
    if (audio_.isPlaying(s)) audio_.stop(s);
}

void WorkoutAudio::keepBreathingLoop(int kind) {
  if (app_.globals().StatoRespiro != 1) return;
  const char* s = kind == 2 ? player::kRespiroVeloce : kind == 3 ? player::kRespiroProfondo : nullptr;
  // Played unlooped, so the loop lasts only while this keeps being called; other kinds play
  // nothing.
  if (s && !audio_.isPlaying(s)) audio_.play(s, player::kPrioritaVoce, false);
}

void WorkoutAudio::tick() { audio_.play(player::kTick, player::kPrioritaTick, false); }
