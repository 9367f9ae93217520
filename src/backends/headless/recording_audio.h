#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backends/missing_assets.h"
#include "platform/audio_player.h"

// One call the app made, stamped with the frame it was made in.
struct AudioCall {
  long frame = 0;
  std::string op;  // "play", "loop", "stop", "stopAll", "pauseAll", "resumeAll", "gain"
  std::string name;
  int priority = 0;
  float gain = 0;
  int ms = 0;
};

// Plays nothing; keeps the state a real player would have and the history of calls.
class RecordingAudioPlayer final : public AudioPlayer {
 public:
  // `exists` tells whether a sound asset is there; empty = every name exists.
  explicit RecordingAudioPlayer(std::function<bool(std::string_view)> exists = {});

  bool play(std::string_view name, int priority, bool loop) override;
  void stop(std::string_view name) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool isPlaying(std::string_view name) const override;
  void setGain(std::string_view name, float gain, int ms) override;
  void update(int elapsedMs) override;

  // Clips end by themselves after this many milliseconds unless looped (0 = never), every clip
  // alike.
  // A play of a name the assets lack gives a diagnostic line (kNoSoundLine).
  void reportMissing(Diagnostics& diag) { missing_.setUp(exists_, &diag, kNoSoundLine); }

  void setClipLength(int ms) {
    clipMs_ = ms;
    lengths_ = nullptr;
  }
  // Each clip lasts what `lengthMs` says of its name; a name it gives 0 for lasts the default.
  void setClipLengths(std::function<int(std::string_view)> lengthMs) { lengths_ = std::move(lengthMs); }
  const std::vector<AudioCall>& history() const { return history_; }
  std::vector<std::string> played() const;  // names of every play/loop, in order
  bool wasPlayed(std::string_view name) const;
  long frame() const { return frame_; }
  float gain(std::string_view name) const;
  bool paused() const { return paused_; }

 private:
  struct Voice {
    bool loop = false;
    int elapsedMs = 0;
    int lengthMs = 0;
    float gain = 1, target = 1;
    int fadeMsLeft = 0;
  };
  std::function<bool(std::string_view)> exists_;
  std::function<int(std::string_view)> lengths_;
  std::map<std::string, Voice, std::less<>> voices_;
  std::vector<AudioCall> history_;
  long frame_ = 0;
  int clipMs_ = 1500;
  bool paused_ = false;
  MissingAssets missing_;
};
