#include "app/services.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "backends/headless/fixed_calendar.h"
#include "backends/headless/recording_audio.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_loop.h"
#include "core/logical_screen.h"

namespace {

// Headless runs print what a phone would show or open, so a tour's log tells it.
class PrintingMessageBox final : public MessageBox {
 public:
  void show(const std::string& text) override { std::printf("message: %s\n", text.c_str()); }
};

class PrintingUrlOpener final : public UrlOpener {
 public:
  bool open(const std::string& url, const std::string& target) override {
    // A refused link prints nothing and returns false, so a tour's log lists only links that
    // passed the check.
    if (!isOpenableLink(url)) return false;
    std::printf("open-link: %s %s\n", url.c_str(), target.c_str());
    return true;
  }
};

// The user's cache folder: pictures drawn at the display's density are kept there between runs.
std::filesystem::path pictureCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vivakor" / "pictures";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "vivakor" / "pictures";
  // With neither variable set the path is empty, and no folder is named.
  return {};
}

// The date from the command line, or else the moment of the call.
DateTime startDate(const CommandLine& cl) {
  if (cl.date) return *cl.date;
  return SystemCalendar().now();
}

}  // namespace

BuiltServices makeServices(const CommandLine& cl) {
  BuiltServices b;
  AppServices& s = b.services;
  // Debug mode is on in desktop builds; phones print nothing until a switch turns it on.
  s.diag = std::make_unique<StderrDiagnostics>(cl.platform == PlatformKind::Desktop);
  s.assets = std::make_unique<AssetRegistry>();
  s.assets->scanSprites(std::filesystem::path(VIVAKOR_SOURCE_DIR) / "assets" / "sprites");
  s.assets->scanSounds(std::filesystem::path(VIVAKOR_SOURCE_DIR) / "assets" / "sounds");
  // Sounds come from two folders, the source tree and the build's output, and both scans feed the
  // same registry.
  s.assets->scanSounds(std::filesystem::path(VIVAKOR_ASSET_BUILD_DIR) / "sounds");

  auto device = std::make_unique<FixedDeviceInfo>();
  device->kind = cl.platform;
  device->online = !cl.offline;
  if (!cl.language.empty()) {
    // An explicit --language is taken whole, while LANG is cut to two letters: it_IT.UTF-8 gives
    // "it".
    device->lang = cl.language;
  } else if (const char* lang = std::getenv("LANG"); lang && std::strlen(lang) >= 2) {
    device->lang = std::string(lang, 2);
  }
  // The parser sets width and height together, so testing the width is enough. A phone platform
  // without --display gets 1080x1920; desktop keeps the device's own defaults.
  if (cl.displayWidth > 0) {
    device->width = cl.displayWidth;
    device->height = cl.displayHeight;
  } else if (cl.platform != PlatformKind::Desktop) {
    device->width = 1080;
    device->height = 1920;
  }
  s.device = std::move(device);

  // A fixed date makes the run repeatable: the seed follows it.
  b.seed = cl.date ? 1 : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // A headless run without --date still gets a fixed clock, set to the present moment, but its
  // seed then comes from the system clock and differs from run to run.
  if (cl.headless || cl.date) s.calendar = std::make_unique<FixedCalendar>(startDate(cl));
  else s.calendar = std::make_unique<SystemCalendar>();
  Diagnostics& diag = *s.diag;
  std::error_code ec;
  // Made before the services below, which are given paths inside this folder. A failure is not
  // reported here.
  std::filesystem::create_directories(cl.saveDir, ec);
  s.http = std::make_unique<CurlHttpClient>(diag);
  s.images = std::make_unique<SdlRemoteImageLoader>(diag, *s.assets, cl.saveDir / "cache");
  s.notifier = std::make_unique<FileLocalNotifier>(cl.saveDir / "notifications.json", diag);
  s.social = std::make_unique<SandboxSocialNetworkClient>(cl.saveDir / "social.json", diag);
  s.analytics = std::make_unique<JsonlAnalyticsTracker>(cl.saveDir / "analytics.jsonl");

  if (cl.headless) {
    auto rec = std::make_unique<RecordingRenderer>();
    // The plain pointer is taken before the move, after which rec is empty.
    b.recorder = rec.get();
    // The lambdas hold the registry's own address, not that of the unique_ptr, so they stay valid
    // after the services have moved.
    AssetRegistry* assets = s.assets.get();
    rec->reportMissing([assets](std::string_view n) { return assets->isSprite(n); }, diag);
    s.renderer = std::move(rec);
    auto audio = std::make_unique<RecordingAudioPlayer>([assets](std::string_view n) { return assets->isSound(n); });
    audio->reportMissing(diag);
    s.audio = std::move(audio);
    s.messages = std::make_unique<PrintingMessageBox>();
    s.urls = std::make_unique<PrintingUrlOpener>();
    return b;
  }

  // The window shows the logical screen.
  const LogicalScreenSize size = logicalScreenFor(s.device->platform() != PlatformKind::Desktop,
                                                  s.device->displayWidth(), s.device->displayHeight());
  const float logicalW = static_cast<float>(size.width), logicalH = static_cast<float>(size.height);
  b.window = std::make_unique<SdlWindow>(logicalW, logicalH);
  // main reads error before it touches any service, so returning a half-filled set is fine here.
  if (!b.window->ok()) {
    b.error = "the window could not be opened";
    return b;
  }
  auto renderer = std::make_unique<SdlRenderer>(b.window->sdl(), *s.assets, logicalW, logicalH);
  if (!renderer->ok()) {
    b.error = "the window's renderer could not be made";
    return b;
  }
  renderer->setPictureBudgetMs(SdlRenderer::kWindowPictureBudgetMs);
  renderer->setPictureCache(pictureCacheFolder());
  renderer->reportMissing(diag);
  // As with the recorder, the window loop needs the concrete type, which the services hold only as
  // a general renderer.
  b.windowRenderer = renderer.get();
  s.renderer = std::move(renderer);
  auto audio = std::make_unique<LazySdlAudioPlayer>(*s.assets);
  audio->reportMissing(diag);
  s.audio = std::move(audio);
  s.messages = std::make_unique<SdlMessageBox>(b.window->sdl());
  s.urls = std::make_unique<XdgUrlOpener>(diag);
  return b;
}

TourRunner::ShotFn makeShotFn(App& app) {
  // Works on the app's assets and camera, so app must outlive the returned function.
  return OffscreenShots(app.assets(), app.runtime().camera());
}

// Only for window runs: a headless run leaves both pointers null.
int runWindowLoop(App& app, BuiltServices& built, long maxFrames) {
  return runSdlWindow(app, *built.window, *built.windowRenderer, maxFrames);
}
