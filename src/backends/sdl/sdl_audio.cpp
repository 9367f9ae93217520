#include "backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/shared_library.h"

namespace {

// SDL_mixer is opened with the first player (the first sound), not at start-up.
#define VIVAKOR_MIXER_FUNCTIONS(X)                                                                      \
  X(Mix_QuerySpec) X(Mix_OpenAudio) X(Mix_Init) X(Mix_AllocateChannels) X(Mix_HaltChannel) X(Mix_FreeChunk) \
  X(Mix_CloseAudio) X(Mix_Quit) X(Mix_LoadWAV_RW) X(Mix_Playing) X(Mix_Volume) X(Mix_PlayChannelTimed)      \
  X(Mix_Pause) X(Mix_Resume)
VIVAKOR_LIBRARY(Mixer, VIVAKOR_MIXER_FUNCTIONS, "libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so")

// Only reached by a player that opened the device, so the library is there.
const Mixer& mix() { return *openMixer(); }

}  // namespace

SdlAudioPlayer::SdlAudioPlayer(const AssetRegistry& assets, Options options)
    : assets_(assets), options_(options) {
  // At least one channel, and a ceiling never below the starting count: channels 0 and maxChannels
  // 0 become 1 and 1.
  options_.channels = std::max(1, options_.channels);
  options_.maxChannels = std::max(options_.channels, options_.maxChannels);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The mixer is one per process: a second player while one is open stays silent
  // instead of sharing (and fighting over) the first one's channels.
  const Mixer* lib = openMixer();
  // Mix_QuerySpec returns how often the device has been opened, so anything but 0 means another
  // user has it.
  const bool inUse = lib && lib->Mix_QuerySpec(&freq, &format, &channels) != 0;
  const char* why = lib ? "audio device in use by another player" : "SDL_mixer not found";
  if (lib && !inUse) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else if (mix().Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      why = SDL_GetError();
      // Undoes the successful SDL_InitSubSystem above, since the destructor does so only for a
      // player that owns the device.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      ownsDevice_ = true;
      mix().Mix_Init(MIX_INIT_OGG);
      // Sized by what the mixer really allocated, not by what was asked for, so every index is a
      // valid channel.
      voices_.resize(static_cast<std::size_t>(mix().Mix_AllocateChannels(options_.channels)));
    }
  }
  if (!ownsDevice_) {
    std::fprintf(stderr, "vivakor: no audio (%s); sounds are silent\n", why);
    silent_ =
        std::make_unique<RecordingAudioPlayer>([this](std::string_view n) { return assets_.isSound(n); });
  }
}

SdlAudioPlayer::~SdlAudioPlayer() {
  // A silent player opened nothing and must not close a device that belongs to another.
  if (!ownsDevice_) return;
  mix().Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) mix().Mix_FreeChunk(c);
  mix().Mix_CloseAudio();
  mix().Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioPlayer::chunk(std::string_view name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (auto file = assets_.sound(name)) {
    c = mix().Mix_LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1);
    if (!c) std::fprintf(stderr, "vivakor: cannot load sound %s: %s\n", file->c_str(), SDL_GetError());
  }
  chunks_.emplace(std::string(name), c);  // a failure is remembered, not retried every frame
  return c;
}

// A voice keeps its name after its sound runs out, so the name alone proves nothing and the mixer
// is asked too. A paused channel still counts as playing.
int SdlAudioPlayer::channelOf(std::string_view name) const {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].name == name && mix().Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  return -1;
}

// Tries an idle channel, then a voice of strictly lower priority, then a larger pool; -1 when all
// fail. With priorities 5, 2, 2 started 1st, 7th and 4th, a request of priority 3 takes the last
// one: lowest priority, then oldest.
int SdlAudioPlayer::freeChannel(int priority) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (!mix().Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  int victim = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (v.priority >= priority) continue;
    if (victim < 0 || v.priority < voices_[static_cast<std::size_t>(victim)].priority ||
        (v.priority == voices_[static_cast<std::size_t>(victim)].priority &&
         v.started < voices_[static_cast<std::size_t>(victim)].started))
      victim = static_cast<int>(i);
  }
  if (victim >= 0) {
    mix().Mix_HaltChannel(victim);
    return victim;
  }
  int have = static_cast<int>(voices_.size());
  if (have >= options_.maxChannels) return -1;
  // Grows by half, at least 8, up to the ceiling: 32 becomes 48, 8 becomes 16. The first new
  // channel has index `have`.
  int want = std::min(options_.maxChannels, have + std::max(8, have / 2));
  voices_.resize(static_cast<std::size_t>(mix().Mix_AllocateChannels(want)));
  return static_cast<int>(voices_.size()) > have ? have : -1;
}

void SdlAudioPlayer::applyGain(int channel) {
  float g = std::clamp(voices_[static_cast<std::size_t>(channel)].gain, 0.0f, 1.0f);
  mix().Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
}

bool SdlAudioPlayer::play(std::string_view name, int priority, bool loop) {
  if (!missing_.check(name)) return false;
  if (silent_) return silent_->play(name, priority, loop);
  Mix_Chunk* c = chunk(name);
  if (!c) return false;
  // Playing a name again starts it over on its own channel.
  int ch = channelOf(name);
  if (ch >= 0)
    mix().Mix_HaltChannel(ch);
  else
    ch = freeChannel(priority);
  if (ch < 0) return false;
  Voice& v = voices_[static_cast<std::size_t>(ch)];
  // Resets gain to 1 and drops any fade left by the channel's previous sound; the volume is
  // applied before the start so that no old level is heard.
  v = Voice{std::string(name), priority, ++plays_, 1, 1, 0};
  applyGain(ch);
  // Loop count -1 repeats without end and 0 plays once; the last -1 sets no time limit.
  if (mix().Mix_PlayChannelTimed(ch, c, loop ? -1 : 0, -1) < 0) {
    v.name.clear();
    return false;
  }
  return true;
}

void SdlAudioPlayer::stop(std::string_view name) {
  if (silent_) return silent_->stop(name);
  // Ends because a halted channel no longer counts as playing in channelOf.
  for (int ch; (ch = channelOf(name)) >= 0;) {
    mix().Mix_HaltChannel(ch);
    voices_[static_cast<std::size_t>(ch)].name.clear();
  }
}

void SdlAudioPlayer::stopAll() {
  if (silent_) return silent_->stopAll();
  mix().Mix_HaltChannel(-1);
  for (Voice& v : voices_) v.name.clear();
}

void SdlAudioPlayer::pauseAll() {
  // Set before the silent branch so that paused() is right in both modes.
  paused_ = true;
  if (silent_) return silent_->pauseAll();
  mix().Mix_Pause(-1);
}

void SdlAudioPlayer::resumeAll() {
  paused_ = false;
  if (silent_) return silent_->resumeAll();
  mix().Mix_Resume(-1);
}

bool SdlAudioPlayer::isPlaying(std::string_view name) const {
  if (silent_) return silent_->isPlaying(name);
  return channelOf(name) >= 0;
}

float SdlAudioPlayer::gain(std::string_view name) const {
  if (silent_) return silent_->gain(name);
  int ch = channelOf(name);
  return ch < 0 ? 0.0f : voices_[static_cast<std::size_t>(ch)].gain;
}

// Acts only on a sound that is playing; a gain set beforehand is dropped, and play() starts at 1
// anyway.
void SdlAudioPlayer::setGain(std::string_view name, float gain, int ms) {
  if (silent_) return silent_->setGain(name, gain, ms);
  int ch = channelOf(name);
  if (ch < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(ch)];
  gain = std::clamp(gain, 0.0f, 1.0f);
  if (ms <= 0) {
    v.gain = v.target = gain;
    v.fadeMsLeft = 0;
    applyGain(ch);
  } else if (gain != v.target || (v.fadeMsLeft == 0 && v.gain != gain)) {
    v.target = gain;
    v.fadeMsLeft = ms;
  }
  // The same target asked again (as callers do every frame) keeps the running fade, so
  // it still ends on time instead of starting over.
}

void SdlAudioPlayer::update(int elapsedMs) {
  if (silent_) return silent_->update(elapsedMs);
  // Fades stand still while paused.
  if (paused_ || elapsedMs <= 0) return;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.name.empty() || v.fadeMsLeft <= 0) continue;
    int step = std::min(elapsedMs, v.fadeMsLeft);
    // Covers the share step / time left of the remaining distance, which makes the fade linear:
    // from 1 to 0 in 300 ms, steps of 100 ms give about 0.67, 0.33 and 0. A voice faded to 0 keeps
    // playing silently until stopped.
    v.gain += (v.target - v.gain) * static_cast<float>(step) / static_cast<float>(v.fadeMsLeft);
    v.fadeMsLeft -= step;
    if (v.fadeMsLeft == 0) v.gain = v.target;
    applyGain(static_cast<int>(i));
  }
}

bool LazySdlAudioPlayer::play(std::string_view name, int priority, bool loop) {
  if (!missing_.check(name)) return false;
  if (!real_) {
    // Needed besides the check above, which lets every name through until reportMissing has been
    // called.
    if (!assets_.isSound(name)) return false;  // nothing to play: no reason to open the device
    real_ = std::make_unique<SdlAudioPlayer>(assets_);
  }
  return real_->play(name, priority, loop);
}
