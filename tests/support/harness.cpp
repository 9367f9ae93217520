/*
 * Builds an App for a test from recording and fake services, steps it frame by frame and gives
 * access to its saved settings. The constructor keeps raw pointers to the services a test wants to
 * inspect, then moves their ownership into the App, so those pointers are good only while app_
 * exists. Options decide which fakes are replaced and whether the app is registered and started.
 * Settings are read and written through separate INI objects on the same save folder. On
 * destruction, logged faults that the test did not allow become test failures.
 */
#include "harness.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "platform/ini_file.h"

namespace {

std::filesystem::path freshTempDir() {
  static std::atomic<int> counter{0};  // only names folders; no app state
  auto base = std::filesystem::temp_directory_path() /
              ("vivakor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A folder left by an earlier process with the same id would carry old saves into this test, so
  // it is cleared first.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base;
}

std::uint32_t littleEndian(const unsigned char* b, int n) {
  std::uint32_t v = 0;
  // Starts at the last byte, the most significant one: 44 AC 00 00 in hexadecimal gives 0xAC44,
  // which is 44100. n may be at most 4, the size of the result.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

// The playing time of a PCM WAV file in milliseconds from its header (0 when it is not one).
int wavLengthMs(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(riff, riff + 4) != "RIFF" ||
      std::string(riff + 8, riff + 12) != "WAVE")
    return 0;
  std::uint32_t byteRate = 0;
  unsigned char chunk[8];
  // Each chunk starts with a 4-byte name and a 4-byte size. Unknown chunks are skipped until the
  // sound data is found.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::string id(chunk, chunk + 4);
    const std::uint32_t size = littleEndian(chunk + 4, 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      // The bytes per second stand at offset 8 of the format chunk.
      byteRate = littleEndian(fmt + 8, 4);
      // 16 bytes are read already, so skip the rest, plus the padding byte that follows a chunk of
      // odd size. Without it, the next header would be read one byte off.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      // 264600 bytes at 176400 per second give 1500 ms. The product is taken in 64 bits, since
      // size * 1000 passes 32 bits at about 4.3 million bytes. A data chunk ahead of the format
      // chunk leaves the rate at 0 and yields 0.
      return byteRate > 0 ? static_cast<int>(std::uint64_t{size} * 1000 / byteRate) : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace

std::filesystem::path TestApp::shippedData() { return std::filesystem::path(VIVAKOR_SOURCE_DIR) / "data"; }

std::filesystem::path TestApp::fixture(std::string_view name) {
  return std::filesystem::path(VIVAKOR_TEST_DIR) / "fixtures" / name;
}

TestApp::TestApp(TestOptions options) : options_(std::move(options)) {
  if (options_.saveDir.empty()) {
    // Only a folder made here is removed by the destructor. One passed in by the test stays, so a
    // second app can start on it.
    saveDir_ = freshTempDir();
    ownsSaveDir_ = true;
  } else {
    saveDir_ = options_.saveDir;
  }

  AppServices s;
  auto diag = std::make_unique<RecordingDiagnostics>();
  // Take the raw pointer before the move. Moving the unique_ptr passes on ownership but leaves the
  // object where it is, and the same holds for the other services below.
  diag_ = diag.get();
  s.diag = std::move(diag);

  s.assets = std::make_unique<AssetRegistry>();
  s.assets->scanSprites(std::filesystem::path(VIVAKOR_SOURCE_DIR) / "assets" / "sprites");
  s.assets->scanSounds(std::filesystem::path(VIVAKOR_SOURCE_DIR) / "assets" / "sounds");
  s.assets->scanSounds(std::filesystem::path(VIVAKOR_ASSET_BUILD_DIR) / "sounds");

  auto renderer = std::make_unique<RecordingRenderer>();
  renderer_ = renderer.get();
  AssetRegistry* known = s.assets.get();
  renderer->reportMissing([known](std::string_view n) { return known->isSprite(n); }, *diag_);
  s.renderer = std::move(renderer);

  AssetRegistry* assets = s.assets.get();
  auto audio = std::make_unique<RecordingAudioPlayer>([assets](std::string_view n) { return assets->isSound(n); });
  // Each clip lasts as long as its file plays, so overlaps and held-back clips show as they would.
  auto lengths = std::make_shared<std::map<std::string, int, std::less<>>>();
  // Keeps each length by clip name, so a file header is read once however often the clip plays.
  // The shared map outlives this constructor because the callback holds it. A name without a file
  // counts as 0 ms.
  audio->setClipLengths([assets, lengths](std::string_view n) {
    auto it = lengths->find(n);
    if (it == lengths->end()) {
      const auto file = assets->sound(n);
      it = lengths->emplace(std::string(n), file ? wavLengthMs(*file) : 0).first;
    }
    return it->second;
  });
  audio->reportMissing(*diag_);
  audio_ = audio.get();
  s.audio = std::move(audio);

  auto cal = std::make_unique<FixedCalendar>(options_.date);
  calendar_ = cal.get();
  s.calendar = std::move(cal);

  auto dev = std::make_unique<FixedDeviceInfo>();
  dev->kind = options_.platform;
  dev->lang = options_.language;
  dev->online = options_.online;
  // An explicit display size wins. Otherwise phones get 1080 x 1920, and the desktop keeps the
  // size FixedDeviceInfo starts with.
  if (options_.displayWidth > 0) {
    dev->width = options_.displayWidth;
    dev->height = options_.displayHeight;
  } else if (options_.platform != PlatformKind::Desktop) {
    dev->width = 1080;
    dev->height = 1920;
  }
  device_ = dev.get();
  s.device = std::move(dev);

  installFakeServices(s, fakes_);
  if (options_.realNetwork) {
    s.http = std::make_unique<CurlHttpClient>(*diag_);
    s.images = std::make_unique<SdlRemoteImageLoader>(*diag_, *s.assets, saveDir_ / "cache");
    // Assigning the real clients destroyed these two fakes, so the pointers to them must be
    // cleared.
    fakes_.http = nullptr;
    fakes_.images = nullptr;
  }
  if (options_.replaceServices) {
    options_.replaceServices(s);
    // The test may have swapped any service. A fake that is no longer the one in use has its
    // pointer cleared, so a test cannot look into a destroyed object.
    if (s.http.get() != fakes_.http) fakes_.http = nullptr;
    if (s.urls.get() != fakes_.urls) fakes_.urls = nullptr;
    if (s.analytics.get() != fakes_.analytics) fakes_.analytics = nullptr;
    if (s.messages.get() != fakes_.messages) fakes_.messages = nullptr;
    if (s.images.get() != fakes_.images) fakes_.images = nullptr;
    if (s.notifier.get() != fakes_.notifier) fakes_.notifier = nullptr;
    if (s.social.get() != fakes_.social) fakes_.social = nullptr;
  }

  AppOptions ao;
  ao.dataRoot = options_.dataRoot.empty() ? shippedData() : options_.dataRoot;
  ao.saveDir = saveDir_;
  ao.settingsFile = options_.settingsFile.empty() ? shippedData() / "settings.ini" : options_.settingsFile;
  ao.seed = options_.seed;
  ao.firstRoom = options_.firstRoom;
  app_ = std::make_unique<App>(std::move(ao), std::move(s));
  driver_ = std::make_unique<HeadlessDriver>(*app_);
  // The order matters: the test's own registrations come after the app's and before start. With
  // start switched off, a test can still prepare the app first.
  if (options_.registerApp) registerAll(*app_);
  if (options_.registerExtra) options_.registerExtra(*app_);
  if (options_.start) app_->start();
}

TestApp::~TestApp() {
  // Read the faults while the app is alive, because it owns the diagnostics object behind diag_.
  for (const std::string& fault : newFaults()) ADD_FAILURE() << "the app logged: " << fault;
  // The driver was built on a reference to the App, so it goes first.
  driver_.reset();
  app_.reset();
  if (ownsSaveDir_) {
    // With an error code, remove_all reports a failed deletion instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }
}

std::vector<std::string> TestApp::newFaults() {
  std::vector<std::string> out;
  for (std::string& line : diag_->newFaults()) {
    bool allowed = false;
    // Part of a line is enough: a fault is allowed when it contains any of the allowed texts.
    for (const auto& part : allowedFaults_) allowed = allowed || line.find(part) != std::string::npos;
    if (!allowed) out.push_back(std::move(line));
  }
  return out;
}

bool TestApp::runUntilRoom(ScreenId target, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // The room is checked before each step, so an app already there runs no frame. The check after
    // the loop covers the last frame.
    if (room() == target) return true;
    frames(1);
  }
  return room() == target;
}

bool TestApp::startUp(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    ScreenId r = room();
    // Either of two rooms ends start-up, so a caller that cares which one it is must look at
    // room() itself.
    if (r == 6 || r == 7) return true;
    frames(1);
  }
  return room() == 6 || room() == 7;
}

std::string TestApp::pictureSource(std::string_view name) {
  const SpriteAsset* a = app_->assets().sprite(name);
  // An unknown sprite or one without frames gives an empty string; otherwise the result is the raw
  // bytes of the first frame's file.
  if (!a || a->frames.empty()) return {};
  std::ifstream in(a->frames[0], std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> TestApp::ini(std::string_view file, std::string_view section, std::string_view key) {
  // A fresh reader for each call sees what is on disk at that moment. A missing key gives nullopt,
  // which differs from a key stored with no text.
  IniFile f(*diag_);
  f.open(saveDir_ / file);
  if (!f.keyExists(section, key)) return std::nullopt;
  return f.readText(section, key, "");
}

void TestApp::writeIni(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) {
  // Changes the file alone; values the running app has already loaded into AppGlobals stay as they
  // are.
  IniFile f(*diag_);
  f.open(saveDir_ / file);
  f.writeText(section, key, value);
  f.close();
}

void TestApp::dragAndBack(float x, float y, float dx, float dy, int n) {
  press(x, y);
  // At least one step per leg, which also keeps the division below from dividing by zero.
  if (n < 1) n = 1;
  for (int leg = 0; leg < 2; ++leg)
    for (int i = 1; i <= n; ++i) {
      // The first leg ends at the full distance and the second at the starting point. With n = 4
      // and dx = 100 the offsets are 25, 50, 75, 100, then 75, 50, 25, 0, so the release happens
      // where the press was.
      const float t = static_cast<float>(leg == 0 ? i : n - i) / static_cast<float>(n);
      move(x + dx * t, y + dy * t);
    }
  release(x, y);
}
