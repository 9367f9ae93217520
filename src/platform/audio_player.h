#pragma once
#include <string_view>

// Named sound assets (SOU_*, clock, uno_it ...). A higher priority may take a channel
// from a lower one; voice clips are never dropped.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Returns false when the sound does not exist (nothing is played).
  virtual bool play(std::string_view name, int priority, bool loop) = 0;
  virtual void stop(std::string_view name) = 0;
  virtual void stopAll() = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;  // a resumed clip goes on where it stood
  virtual bool isPlaying(std::string_view name) const = 0;
  // Moves the sound's gain to `gain` (0..1) over `ms` milliseconds.
  virtual void setGain(std::string_view name, float gain, int ms) = 0;
  // Called once per frame by the runtime's owner with the elapsed milliseconds.
  virtual void update(int elapsedMs) { (void)elapsedMs; }
};
