// Whole-process figures: the window build's first presented frame beside a minimal program that
// links the same libraries and presents one frame, and beside the minimal SDL window program;
// the start-up to the first visible screen; the window build's peak memory beside the minimal
// SDL program's; the peak memory of a headless run through the main-road tour.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_app.h"

namespace {

struct ProcessRun {
  double seconds = 0;
  long peakKb = 0;
  int status = -1;
  bool ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs a program to its end with the window and sound drivers that need no display or device.
ProcessRun runProcess(const std::vector<std::string>& args, const char* renderDriver = nullptr) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ProcessRun r;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (renderDriver) ::setenv("SDL_RENDER_DRIVER", renderDriver, 1);
    if (!std::getenv("VIVAKOR_BENCH_VERBOSE")) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (pid < 0) return r;
  rusage usage{};
  ::wait4(pid, &r.status, 0, &usage);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.peakKb = usage.ru_maxrss;
  return r;
}

std::vector<std::string> windowRun(const BenchFolder& save, long frames) {
  return {VIVAKOR_APP_BINARY, "--data", shippedData().string(), "--fresh-save", save.path().string(), "--offline",
          "--language", "en", "--date", "2026-12-26 09:00", "--frames", std::to_string(frames)};
}

void BM_StartupApp(benchmark::State& state) {
  // The frames the start-up screens take, counted on a headless app of the same data.
  long frames = 0;
  {
    BenchFolder save("count");
    auto app = makeBenchApp(BenchRenderer::Recording, save.path());
    frames = framesToFirstScreen(*app);
  }
  if (frames == 0) {
    state.SkipWithError("the app never reached its first screen");
    return;
  }
  BenchFolder save("startup");
  for (auto _ : state) {
    ProcessRun r = runProcess(windowRun(save, frames));
    if (!r.ok()) {
      state.SkipWithError("the app did not run to its first screen");
      break;
    }
    state.SetIterationTime(r.seconds);
  }
  state.counters["frames"] = static_cast<double>(frames);
  // The window loop keeps the app's 30 frames a second: this much of the time is waiting.
  state.counters["paced_ms"] = static_cast<double>(frames - 1) * 1000.0 / 30.0;
}


// The first frame the window build presents: libraries, services, the asset scan, start-up's
// stores and the first screen's build and draw.
void BM_StartupFirstFrame(benchmark::State& state) {
  BenchFolder save("first-frame");
  long peak = 0;
  for (auto _ : state) {
    ProcessRun r = runProcess(windowRun(save, 1));
    if (!r.ok()) {
      state.SkipWithError("the app did not present its first frame");
      break;
    }
    peak = std::max(peak, r.peakKb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024.0;
}

void minimalProgram(benchmark::State& state, const char* binary) {
  long peak = 0;
  for (auto _ : state) {
    ProcessRun r = runProcess({binary});
    if (!r.ok()) {
      state.SkipWithError("the minimal program failed");
      break;
    }
    peak = std::max(peak, r.peakKb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024.0;
}

void BM_StartupMinimalSdl(benchmark::State& state) { minimalProgram(state, VIVAKOR_MIN_SDL_BINARY); }
void BM_MinimalSdlSoftware(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) {
    ProcessRun r = runProcess({VIVAKOR_MIN_SDL_BINARY}, "software");
    peak = std::max(peak, r.peakKb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024.0;
}
void BM_StartupMinimalLinked(benchmark::State& state) { minimalProgram(state, VIVAKOR_MIN_LINKED_BINARY); }

// The window build's peak memory: start-up, the first visible screen and a second of frames; with
// `software`, on SDL's software renderer instead of the GL driver, beside the minimal program on
// the same renderer, to show the driver's share.
void peakMemoryWindow(benchmark::State& state, const char* renderDriver) {
  long frames = 0;
  {
    BenchFolder save("count");
    auto app = makeBenchApp(BenchRenderer::Recording, save.path());
    frames = framesToFirstScreen(*app);
  }
  BenchFolder save("window-memory");
  long peak = 0;
  for (auto _ : state) {
    ProcessRun r = runProcess(windowRun(save, frames + 30), renderDriver);
    if (!r.ok()) {
      state.SkipWithError("the app did not run");
      break;
    }
    peak = std::max(peak, r.peakKb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024.0;
}
void BM_PeakMemoryWindow(benchmark::State& state) { peakMemoryWindow(state, nullptr); }
void BM_PeakMemoryWindowSoftware(benchmark::State& state) { peakMemoryWindow(state, "software"); }

// The main-road tour; until it exists, every tour in turn, the largest peak counted.
void BM_PeakMemoryMainRoadTour(benchmark::State& state) {
  const std::filesystem::path tours = std::filesystem::path(VIVAKOR_SOURCE_DIR) / "tools" / "tours";
  std::vector<std::filesystem::path> scripts;
  if (std::filesystem::exists(tours / "main-road.txt")) {
    scripts.push_back(tours / "main-road.txt");
    state.SetLabel("main-road.txt");
  } else {
    for (const auto& e : std::filesystem::directory_iterator(tours))
      if (e.path().extension() == ".txt") scripts.push_back(e.path());
    state.SetLabel("every tour (no main-road tour yet)");
  }
  BenchFolder save("tour");
  long peak = 0;
  for (auto _ : state) {
    double seconds = 0;
    for (const auto& tour : scripts) {
      ProcessRun r = runProcess({VIVAKOR_APP_BINARY, "--headless", "--data", shippedData().string(), "--fresh-save",
                                 (save.path() / "save").string(), "--script", tour.string(), "--shots",
                                 (save.path() / "shots").string()});
      if (!r.ok()) {
        state.SkipWithError(("the tour " + tour.filename().string() + " failed").c_str());
        return;
      }
      peak = std::max(peak, r.peakKb);
      seconds += r.seconds;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024.0;
}

}  // namespace

BENCHMARK(BM_StartupApp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupMinimalSdl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupMinimalLinked)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryWindowSoftware)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalSdlSoftware)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryMainRoadTour)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
