#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/recording_audio.h"
#include "backends/missing_assets.h"
#include "platform/asset_registry.h"
#include "platform/audio_player.h"

struct Mix_Chunk;

// AudioPlayer over SDL2_mixer. One voice per sound name, each on its own mixer channel.
// When every channel is busy a sound takes the channel of the lowest-priority voice below
// its own; when none is lower the pool grows (up to maxChannels), so voice clips are never
// dropped for want of a channel. Without an audio device it becomes a silent player that
// still keeps the state (what plays, gains, pause).
class SdlAudioPlayer final : public AudioPlayer {
 public:
  struct Options {
    int channels = 32;
    int maxChannels = 256;
  };
  explicit SdlAudioPlayer(const AssetRegistry& assets) : SdlAudioPlayer(assets, Options{}) {}
  SdlAudioPlayer(const AssetRegistry& assets, Options options);
  ~SdlAudioPlayer() override;
  SdlAudioPlayer(const SdlAudioPlayer&) = delete;
  SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

  bool play(std::string_view name, int priority, bool loop) override;
  void stop(std::string_view name) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool isPlaying(std::string_view name) const override;
  void setGain(std::string_view name, float gain, int ms) override;
  void update(int elapsedMs) override;

  // A play of a name the assets lack gives a diagnostic line (kNoSoundLine), once a name.
  void reportMissing(Diagnostics& diag) {
    missing_.setUpSounds(assets_, diag);
  }
  bool silent() const { return silent_ != nullptr; }
  float gain(std::string_view name) const;  // 0 when not playing
  int channelCount() const { return static_cast<int>(voices_.size()); }
  bool paused() const { return paused_; }

 private:
  struct Voice {
    std::string name;  // empty: free channel
    int priority = 0;
    long started = 0;  // order of the play call, to take the oldest of equals first
    float gain = 1, target = 1;
    int fadeMsLeft = 0;
  };
  Mix_Chunk* chunk(std::string_view name);
  int channelOf(std::string_view name) const;  // -1 when not playing
  int freeChannel(int priority);
  void applyGain(int channel);

  const AssetRegistry& assets_;
  MissingAssets missing_;
  Options options_;
  std::unique_ptr<RecordingAudioPlayer> silent_;
  bool ownsDevice_ = false;
  std::vector<Voice> voices_;  // index = mixer channel
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  long plays_ = 0;
  bool paused_ = false;
};

// Opens the audio device at the first sound, not at start-up: a run that plays nothing (or has
// not yet) neither opens the device nor waits for its thread when it closes.
class LazySdlAudioPlayer final : public AudioPlayer {
 public:
  explicit LazySdlAudioPlayer(const AssetRegistry& assets) : assets_(assets) {}

  bool play(std::string_view name, int priority, bool loop) override;
  void stop(std::string_view name) override {
    if (real_) real_->stop(name);
  }
  void stopAll() override {
    if (real_) real_->stopAll();
  }
  // Before the first sound nothing plays, so there is nothing to pause (as with an open device,
  // a later sound plays).
  void pauseAll() override {
    if (real_) real_->pauseAll();
  }
  void resumeAll() override {
    if (real_) real_->resumeAll();
  }
  bool isPlaying(std::string_view name) const override { return real_ && real_->isPlaying(name); }
  void setGain(std::string_view name, float gain, int ms) override {
    if (real_) real_->setGain(name, gain, ms);
  }
  void update(int elapsedMs) override {
    if (real_) real_->update(elapsedMs);
  }
  bool opened() const { return real_ != nullptr; }
  // As SdlAudioPlayer's, also before the device is open.
  void reportMissing(Diagnostics& diag) {
    missing_.setUpSounds(assets_, diag);
  }

 private:
  const AssetRegistry& assets_;
  MissingAssets missing_;
  std::unique_ptr<SdlAudioPlayer> real_;
};
