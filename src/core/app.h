#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/build_settings.h"
#include "core/routines.h"
#include "engine/frame_client.h"
#include "engine/runtime.h"
#include "platform/analytics_tracker.h"
#include "platform/asset_registry.h"
#include "platform/audio_player.h"
#include "platform/calendar.h"
#include "platform/device_info.h"
#include "platform/diagnostics.h"
#include "platform/http_client.h"
#include "platform/local_notifier.h"
#include "platform/message_box.h"
#include "platform/random_source.h"
#include "platform/remote_image.h"
#include "platform/renderer.h"
#include "platform/social_network_client.h"
#include "platform/url_opener.h"

struct AppOptions {
  std::filesystem::path dataRoot;  // read only: PROGRAMMI/ ESERCIZI/ EXTRA/ ...
  std::filesystem::path saveDir;   // the app's own files
  std::filesystem::path settingsFile;  // the build's configuration values; empty = dataRoot/settings.ini
  std::uint64_t seed = 1;
  ScreenId firstRoom = 0;
};

// The services one app runs on; the backend (window, headless, tests) chooses each.
struct AppServices {
  std::unique_ptr<Diagnostics> diag;
  std::unique_ptr<AssetRegistry> assets;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<AudioPlayer> audio;
  std::unique_ptr<Calendar> calendar;
  std::unique_ptr<DeviceInfo> device;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<RemoteImageLoader> images;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<MessageBox> messages;
  std::unique_ptr<LocalNotifier> notifier;
  std::unique_ptr<AnalyticsTracker> analytics;
  std::unique_ptr<SocialNetworkClient> social;
};

// Owns the global state, the runtime and the platform services of one run.
class App final : public FrameClient {
 public:
  App(AppOptions options, AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void start();  // builds the first screen
  void frame(const InputFrame& input) override;
  bool ended() const override { return runtime_.endRequested(); }

  AppGlobals& globals() { return globals_; }
  Runtime& runtime() override { return runtime_; }
  RoutineTable& routines() { return routines_; }
  const AppOptions& options() const { return options_; }
  // The build's configuration values, loaded once from options().settingsFile.
  const BuildSettings& settings() const { return settings_; }

  Diagnostics& diag() { return *s_.diag; }
  AssetRegistry& assets() { return *s_.assets; }
  Renderer& renderer() { return *s_.renderer; }
  AudioPlayer& audio() { return *s_.audio; }
  Calendar& calendar() { return *s_.calendar; }
  DeviceInfo& device() { return *s_.device; }
  HttpClient& http() { return *s_.http; }
  RemoteImageLoader& images() { return *s_.images; }
  UrlOpener& urls() { return *s_.urls; }
  MessageBox& messages() { return *s_.messages; }
  LocalNotifier& notifier() { return *s_.notifier; }
  AnalyticsTracker& analytics() { return *s_.analytics; }
  SocialNetworkClient& social() { return *s_.social; }
  RandomSource& random() { return random_; }

  // Paths of shipped data (read only) and of the app's own files.
  std::filesystem::path dataPath(std::string_view relative) const;
  std::filesystem::path savePath(std::string_view relative) const;

  bool isPhone() const;  // iOS or Android

 private:
  void followDebugMode();
  AppOptions options_;
  AppServices s_;
  AppGlobals globals_;
  BuildSettings settings_;
  Runtime runtime_;
  RoutineTable routines_;
  RandomSource random_;
};
