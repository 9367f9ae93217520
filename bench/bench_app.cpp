#include "bench_app.h"

#include <unistd.h>

#include <chrono>
#include <string>

#include "app/registration.h"
#include "app/services.h"
#include "backends/sdl/sdl_renderer.h"
#include "core/screen_table.h"

namespace {

class BenchEmpty final : public Instance {
 public:
  static constexpr const char* kName = "BENCH_EMPTY";
};

}  // namespace

BenchFolder::BenchFolder(std::string_view tag) {
  std::filesystem::path base = std::filesystem::temp_directory_path();
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) base = "/dev/shm";
  path_ = base / ("vivakor-bench-" + std::string(tag) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(path_, ec);
  std::filesystem::create_directories(path_, ec);
}

BenchFolder::~BenchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path shippedData() { return std::filesystem::path(VIVAKOR_SOURCE_DIR) / "data"; }

std::unique_ptr<App> makeBenchApp(BenchRenderer kind, const std::filesystem::path& save) {
  CommandLine cl;
  cl.headless = true;
  cl.offline = true;  // no request leaves the machine while frames are timed
  cl.dataDir = shippedData();
  cl.saveDir = save;
  cl.language = "en";
  cl.date = DateTime{2026, 12, 26, 9, 0, 0};
  BuiltServices built = makeServices(cl);
  static_cast<StderrDiagnostics&>(*built.services.diag).setEnabled(false);
  if (kind == BenchRenderer::OffscreenSdl) {
    auto sdl = SdlRenderer::offscreen(*built.services.assets, 576, 1024);
    sdl->setPictureBudgetMs(SdlRenderer::kWindowPictureBudgetMs);  // as the window build makes its pictures
    // The window build keeps its drawn vector pictures between runs: the benchmarks share one
    // cache for the whole run, so each screen is measured as a user meets it after the first run.
    static const BenchFolder pictures("pictures");
    sdl->setPictureCache(pictures.path());
    built.services.renderer = std::move(sdl);
  }
  AppOptions options;
  options.dataRoot = cl.dataDir;
  options.saveDir = save;
  options.settingsFile = shippedData() / "settings.ini";
  auto app = std::make_unique<App>(std::move(options), std::move(built.services));
  registerAll(*app);
  app->runtime().registerClass<BenchEmpty>(BenchEmpty::kName);
  app->runtime().registerRoom({kBenchEmptyRoom, "BENCH_EMPTY", BenchEmpty::kName});
  app->start();
  return app;
}

long framesToFirstScreen(App& app, long maxFrames) {
  for (long n = 1; n <= maxFrames; ++n) {
    app.frame({});
    const ScreenId r = app.runtime().currentRoom();
    if (r == ROOM_MAIN_HOME || r == ROOM_BENVENUTO) return n;
  }
  return 0;
}

double timedFrame(App& app) {
  const auto t0 = std::chrono::steady_clock::now();
  app.frame({});
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
