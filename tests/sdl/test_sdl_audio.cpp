#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/sdl_audio.h"
#include "platform/diagnostics.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A mono 16-bit tone of `ms` milliseconds.
void writeTone(const fs::path& file, int ms) {
  const std::uint32_t rate = 22050;
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(ms) / 1000;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dir = fs::temp_directory_path() / ("vivakor_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeTone(dir / "SOU_SHORT.wav", 200);
    for (const char* n : {"SOU_A", "SOU_B", "SOU_C", "SOU_D", "SOU_E", "musica"})
      writeTone(dir / (std::string(n) + ".wav"), 4000);
    assets.scanSounds(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Waits (real time: the mixer runs on its own thread) until `done` holds or 3 s pass.
  template <class Fn>
  static bool within3s(Fn done) {
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return done();
  }

  fs::path dir;
  AssetRegistry assets;
};

TEST_F(SdlAudioTest, PlaysStopsAndEndsClips) {
  SdlAudioPlayer audio(assets);
  ASSERT_FALSE(audio.silent());
  EXPECT_FALSE(audio.play("SOU_MISSING", 4, false));
  EXPECT_FALSE(audio.isPlaying("SOU_MISSING"));

  ASSERT_TRUE(audio.play("SOU_A", 4, false));
  ASSERT_TRUE(audio.play("musica", 1, true));
  EXPECT_TRUE(audio.isPlaying("SOU_A"));
  audio.stop("SOU_A");
  EXPECT_FALSE(audio.isPlaying("SOU_A"));
  EXPECT_TRUE(audio.isPlaying("musica"));

  ASSERT_TRUE(audio.play("SOU_SHORT", 4, false));
  EXPECT_TRUE(within3s([&] { return !audio.isPlaying("SOU_SHORT"); }));  // a clip ends by itself
  EXPECT_TRUE(audio.isPlaying("musica"));                                // a loop does not

  // Playing a name again starts it over on the same channel.
  int channels = audio.channelCount();
  ASSERT_TRUE(audio.play("musica", 1, true));
  ASSERT_TRUE(audio.play("musica", 1, true));
  EXPECT_EQ(audio.channelCount(), channels);
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying("musica"));
}

TEST_F(SdlAudioTest, TheWindowBuildOpensTheDeviceAtItsFirstSound) {
  LazySdlAudioPlayer audio(assets);
  audio.stopAll();
  audio.setGain("musica", 0.4f, 100);
  audio.update(33);
  EXPECT_FALSE(audio.isPlaying("musica"));
  EXPECT_FALSE(audio.play("SOU_MISSING", 4, false));
  EXPECT_FALSE(audio.opened());  // nothing to play yet: no device

  audio.pauseAll();
  audio.resumeAll();
  EXPECT_FALSE(audio.opened());

  ASSERT_TRUE(audio.play("SOU_SHORT", 4, false));
  EXPECT_TRUE(audio.opened());
  EXPECT_TRUE(audio.isPlaying("SOU_SHORT"));
  audio.pauseAll();  // from here on it is the device's player
  std::this_thread::sleep_for(400ms);  // longer than the clip
  EXPECT_TRUE(audio.isPlaying("SOU_SHORT"));
  audio.resumeAll();
  EXPECT_TRUE(within3s([&] { return !audio.isPlaying("SOU_SHORT"); }));
}

TEST_F(SdlAudioTest, PausedClipsHoldTheirPlaceUntilResumed) {
  SdlAudioPlayer audio(assets);
  ASSERT_TRUE(audio.play("SOU_SHORT", 4, false));
  audio.pauseAll();
  EXPECT_TRUE(audio.paused());
  std::this_thread::sleep_for(500ms);  // longer than the clip
  EXPECT_TRUE(audio.isPlaying("SOU_SHORT"));
  audio.resumeAll();
  EXPECT_TRUE(audio.isPlaying("SOU_SHORT"));
  EXPECT_TRUE(within3s([&] { return !audio.isPlaying("SOU_SHORT"); }));
}

TEST_F(SdlAudioTest, GainReachesItsTargetEvenWhenAskedEveryFrame) {
  SdlAudioPlayer audio(assets);
  ASSERT_TRUE(audio.play("musica", 1, true));
  EXPECT_FLOAT_EQ(audio.gain("musica"), 1);
  // Lowered under a clip: 0.4 over 200 ms, re-issued every 33 ms frame.
  int frames = 0;
  while (audio.gain("musica") != 0.4f && frames < 20) {
    audio.setGain("musica", 0.4f, 200);
    audio.update(33);
    ++frames;
    EXPECT_GE(audio.gain("musica"), 0.4f);
  }
  EXPECT_FLOAT_EQ(audio.gain("musica"), 0.4f);
  EXPECT_EQ(frames, 7);  // 200 ms of 33 ms frames
  // Back up over 350 ms.
  frames = 0;
  while (audio.gain("musica") != 1.0f && frames < 30) {
    audio.setGain("musica", 1, 350);
    audio.update(33);
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  // A pause holds the fade where it is.
  audio.setGain("musica", 0, 100);
  audio.pauseAll();
  audio.update(50);
  EXPECT_FLOAT_EQ(audio.gain("musica"), 1);
  audio.resumeAll();
  audio.update(50);
  EXPECT_NEAR(audio.gain("musica"), 0.5f, 1e-4);
  audio.setGain("musica", 0.25f, 0);  // at once
  EXPECT_FLOAT_EQ(audio.gain("musica"), 0.25f);
  audio.setGain("SOU_A", 0.5f, 100);  // not playing: nothing to do
  EXPECT_EQ(audio.gain("SOU_A"), 0);
}

TEST_F(SdlAudioTest, HigherPriorityTakesTheChannelOfTheLowest) {
  SdlAudioPlayer audio(assets, {.channels = 2, .maxChannels = 2});
  ASSERT_TRUE(audio.play("SOU_A", 1, true));
  ASSERT_TRUE(audio.play("SOU_B", 2, true));
  ASSERT_TRUE(audio.play("SOU_C", 4, false));  // takes A's channel (lowest priority)
  EXPECT_FALSE(audio.isPlaying("SOU_A"));
  EXPECT_TRUE(audio.isPlaying("SOU_B"));
  EXPECT_TRUE(audio.isPlaying("SOU_C"));
  EXPECT_FALSE(audio.play("SOU_D", 0, false));  // lower than everything playing
  EXPECT_FALSE(audio.isPlaying("SOU_D"));
  ASSERT_TRUE(audio.play("SOU_D", 4, false));  // takes B's
  EXPECT_FALSE(audio.isPlaying("SOU_B"));
  EXPECT_FALSE(audio.play("SOU_E", 4, false));  // equals do not take each other's channels
  EXPECT_TRUE(audio.isPlaying("SOU_C"));
  EXPECT_TRUE(audio.isPlaying("SOU_D"));
}

TEST_F(SdlAudioTest, ClipsAreNotDroppedWhileThePoolCanGrow) {
  SdlAudioPlayer audio(assets, {.channels = 2, .maxChannels = 16});
  for (const char* n : {"SOU_A", "SOU_B", "SOU_C", "SOU_D", "SOU_E"})
    ASSERT_TRUE(audio.play(n, 4, false)) << n;
  for (const char* n : {"SOU_A", "SOU_B", "SOU_C", "SOU_D", "SOU_E"}) EXPECT_TRUE(audio.isPlaying(n)) << n;
  EXPECT_GE(audio.channelCount(), 5);
}

TEST_F(SdlAudioTest, WithoutADeviceItKeepsStateSilently) {
  auto check = [](SdlAudioPlayer& audio) {
    ASSERT_TRUE(audio.silent());
    EXPECT_FALSE(audio.play("SOU_MISSING", 4, false));
    ASSERT_TRUE(audio.play("musica", 1, true));
    EXPECT_TRUE(audio.isPlaying("musica"));
    audio.setGain("musica", 0.5f, 0);
    EXPECT_FLOAT_EQ(audio.gain("musica"), 0.5f);
    audio.pauseAll();
    EXPECT_TRUE(audio.paused());
    audio.resumeAll();
    audio.stop("musica");
    EXPECT_FALSE(audio.isPlaying("musica"));
  };
  {
    // A second player while the first holds the mixer.
    SdlAudioPlayer first(assets);
    ASSERT_FALSE(first.silent());
    SdlAudioPlayer second(assets);
    check(second);
  }
  {
    // No usable driver at all.
    std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioPlayer audio(assets);
    check(audio);
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  // And the device opens again afterwards.
  SdlAudioPlayer again(assets);
  EXPECT_FALSE(again.silent());
}

// A sound the assets lack is logged once a name, as the headless player logs it, whether the
// device is open, busy (silent) or not opened yet; a sound that is there logs nothing.
TEST_F(SdlAudioTest, AMissingSoundIsLoggedOnceAName) {
  const std::vector<std::string> want = {"no sound named SOU_MISSING", "no sound named SOU_GONE"};
  auto logged = [&](auto& audio) {
    RecordingDiagnostics diag;
    audio.reportMissing(diag);
    for (const char* n : {"SOU_MISSING", "SOU_SHORT", "SOU_MISSING", "SOU_GONE", "SOU_MISSING"}) audio.play(n, 4, false);
    audio.stopAll();
    return diag.lines;
  };
  {
    SdlAudioPlayer open(assets);
    ASSERT_FALSE(open.silent());
    EXPECT_EQ(logged(open), want) << "with the device open";
    SdlAudioPlayer busy(assets);
    ASSERT_TRUE(busy.silent());
    EXPECT_EQ(logged(busy), want) << "silent, the device held by another player";
  }
  LazySdlAudioPlayer lazy(assets);
  EXPECT_EQ(logged(lazy), want) << "the window build's player, before and after its device opens";
  EXPECT_TRUE(lazy.opened());
}

}  // namespace
