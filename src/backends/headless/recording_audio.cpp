/*
 * Simulates an audio player without sound. Calls go into a history stamped with the current frame,
 * while a map of voices by name tracks what would be sounding. The update advances frames, fades
 * and clip ends, so a clip stops playing only when updates have added up to its length.
 */
#include "backends/headless/recording_audio.h"

RecordingAudioPlayer::RecordingAudioPlayer(std::function<bool(std::string_view)> exists)
    : exists_(std::move(exists)) {}

bool RecordingAudioPlayer::play(std::string_view name, int priority, bool loop) {
  // A name without an asset leaves no history entry and no voice, so the history lists only plays
  // that were accepted.
  if (exists_ && !exists_(name)) {
    missing_.check(name);
    return false;
  }
  history_.push_back({frame_, loop ? "loop" : "play", std::string(name), priority, 0, 0});
  Voice v;
  v.loop = loop;
  v.lengthMs = lengths_ ? lengths_(name) : 0;
  // A length of 0 from the per-name function falls back to the common one; if that is 0 too, the
  // clip runs until stopped.
  if (v.lengthMs <= 0) v.lengthMs = clipMs_;
  // There is one voice per name: playing it again restarts the clip from the beginning at full
  // gain.
  voices_[std::string(name)] = v;
  return true;
}

void RecordingAudioPlayer::stop(std::string_view name) {
  history_.push_back({frame_, "stop", std::string(name), 0, 0, 0});
  if (auto it = voices_.find(name); it != voices_.end()) voices_.erase(it);
}

void RecordingAudioPlayer::stopAll() {
  history_.push_back({frame_, "stopAll", "", 0, 0, 0});
  voices_.clear();
}

void RecordingAudioPlayer::pauseAll() {
  history_.push_back({frame_, "pauseAll", "", 0, 0, 0});
  paused_ = true;
}

void RecordingAudioPlayer::resumeAll() {
  history_.push_back({frame_, "resumeAll", "", 0, 0, 0});
  paused_ = false;
}

bool RecordingAudioPlayer::isPlaying(std::string_view name) const {
  return voices_.find(name) != voices_.end();
}

void RecordingAudioPlayer::setGain(std::string_view name, float gain, int ms) {
  // Recorded even when the name is not sounding; the gain itself is then lost, as a later play
  // starts at 1.
  history_.push_back({frame_, "gain", std::string(name), 0, gain, ms});
  auto it = voices_.find(name);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  if (ms <= 0) {
    v.gain = v.target = gain;
    v.fadeMsLeft = 0;
  } else if (gain != v.target || (v.fadeMsLeft == 0 && v.gain != gain)) {
    v.target = gain;
    v.fadeMsLeft = ms;
  }
  // The same target asked again keeps the running fade, as the SDL player does.
}

void RecordingAudioPlayer::update(int elapsedMs) {
  // Frames count on while paused, so history stamps stay in step; only fades and clip times stand
  // still.
  ++frame_;
  if (paused_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (v.fadeMsLeft > 0) {
      int step = elapsedMs < v.fadeMsLeft ? elapsedMs : v.fadeMsLeft;
      // Moves by the share of the time left, which makes the fade linear: from 1 to 0 over 100 ms
      // in steps of 25 ms, 25/100 gives 0.75, then 25/75 of the rest gives 0.5.
      v.gain += (v.target - v.gain) * static_cast<float>(step) / static_cast<float>(v.fadeMsLeft);
      v.fadeMsLeft -= step;
    } else {
      v.gain = v.target;
    }
    v.elapsedMs += elapsedMs;
    // erase returns the next voice, so the iterator moves on in only one of the two branches.
    if (!v.loop && v.lengthMs > 0 && v.elapsedMs >= v.lengthMs) it = voices_.erase(it);
    else ++it;
  }
}

std::vector<std::string> RecordingAudioPlayer::played() const {
  std::vector<std::string> out;
  for (const auto& c : history_)
    if (c.op == "play" || c.op == "loop") out.push_back(c.name);
  return out;
}

bool RecordingAudioPlayer::wasPlayed(std::string_view name) const {
  for (const auto& c : history_)
    if ((c.op == "play" || c.op == "loop") && c.name == name) return true;
  return false;
}

float RecordingAudioPlayer::gain(std::string_view name) const {
  auto it = voices_.find(name);
  // 0 for a name that is not sounding, which looks the same as a voice faded to silence.
  return it == voices_.end() ? 0.0f : it->second.gain;
}
