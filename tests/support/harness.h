#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/headless_driver.h"
#include "backends/headless/recording_audio.h"
#include "backends/headless/recording_renderer.h"
#include "core/app.h"
#include "backends/headless/fixed_calendar.h"
#include "platform/device_info.h"
#include "test_fakes.h"

// What a test chooses about the app it starts.
struct TestOptions {
  std::filesystem::path dataRoot;  // empty = the shipped data/; or a fixture folder
  std::filesystem::path settingsFile;  // empty = the shipped data/settings.ini
  std::filesystem::path saveDir;   // empty = a fresh temporary folder, removed afterwards
  DateTime date{2026, 12, 26, 9, 0, 0};
  PlatformKind platform = PlatformKind::Desktop;
  std::string language = "en";  // device language
  bool online = true;
  // Real HTTP and picture loading (CurlHttpClient, SdlRemoteImageLoader) instead of the fakes,
  // for tests against a loopback server; fakes().http and fakes().images are then null.
  bool realNetwork = false;
  int displayWidth = 0, displayHeight = 0;  // 0 = the platform's default
  std::uint64_t seed = 42;
  ScreenId firstRoom = 0;
  bool registerApp = true;  // register every screen of the app
  std::function<void(App&)> registerExtra;  // test screens
  // Replaces services after the fakes are in place (a real HTTP client against a loopback
  // server ...); the fake pointer of a replaced service is cleared.
  std::function<void(AppServices&)> replaceServices;
  bool start = true;
};

// An app on the headless backend with recording fakes, driven as a user would.
class TestApp {
 public:
  explicit TestApp(TestOptions options = {});
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  App& app() { return *app_; }
  AppGlobals& g() { return app_->globals(); }
  Runtime& rt() { return app_->runtime(); }

  // ---- input, in screen-space logical units ----
  void frames(int n = 1) { driver_->frames(n); }
  void press(float x, float y) { driver_->press(x, y); }
  void move(float x, float y) { driver_->move(x, y); }
  void release(float x, float y) { driver_->release(x, y); }
  void tap(float x, float y) { driver_->tap(x, y); }
  void drag(float x1, float y1, float x2, float y2, int n) { driver_->drag(x1, y1, x2, y2, n); }
  // Goes down at (x, y), moves by (dx, dy) over `frames` frames and back over as many, then lifts
  // where it went down: a scroll that ends where it began.
  void dragAndBack(float x, float y, float dx, float dy, int frames);
  void back() { driver_->back(); }
  void rclick(float x, float y) { driver_->rclick(x, y); }
  // Runs frames until the screen is `room` (true) or `maxFrames` passed (false).
  bool runUntilRoom(ScreenId room, int maxFrames = 300);
  // Runs the start-up screens until the first visible screen (welcome or home) is up.
  bool startUp(int maxFrames = 120);

  // ---- what the user sees and what the app did ----
  ScreenId room() { return rt().currentRoom(); }
  std::string roomName() { return rt().currentRoomName(); }
  bool hasText(std::string_view part) { return renderer_->hasText(part); }
  const DrawCall* text(std::string_view part) { return renderer_->findText(part); }
  RecordingRenderer& renderer() { return *renderer_; }
  RecordingAudioPlayer& audio() { return *audio_; }
  TestFakes& fakes() { return fakes_; }
  RecordingDiagnostics& diag() { return *diag_; }
  // A fault line (isFaultLine: an unknown class or screen, a missing picture or sound) fails the
  // test when the app is destroyed, unless it contains a part allowed here: for tests that
  // provoke one on purpose.
  void allowFault(std::string part) { allowedFaults_.push_back(std::move(part)); }
  // The fault lines not allowed, recorded since the last call.
  std::vector<std::string> newFaults();
  FixedCalendar& calendar() { return *calendar_; }
  FixedDeviceInfo& device() { return *device_; }
  // The file text of a picture's first frame (its SVG source), empty when there is none.
  std::string pictureSource(std::string_view name);

  // ---- stores of the save folder ----
  const std::filesystem::path& saveDir() const { return saveDir_; }
  std::optional<std::string> ini(std::string_view file, std::string_view section, std::string_view key);
  void writeIni(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

  static std::filesystem::path shippedData();
  static std::filesystem::path fixture(std::string_view name);  // tests/fixtures/<name>

 private:
  TestOptions options_;
  std::filesystem::path saveDir_;
  bool ownsSaveDir_ = false;
  TestFakes fakes_;
  RecordingRenderer* renderer_ = nullptr;
  RecordingAudioPlayer* audio_ = nullptr;
  RecordingDiagnostics* diag_ = nullptr;
  FixedCalendar* calendar_ = nullptr;
  FixedDeviceInfo* device_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::vector<std::string> allowedFaults_;
};
