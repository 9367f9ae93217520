// Whole-process figures: the window build's first presented frame beside a minimal program that
// links the same libraries and presents one frame, and beside the minimal SDL window program, run
// in interleaved rounds so the machine's load falls on all three alike; the start-up to the
// first visible screen; the window build's peak memory on X11 (a private Xvfb when there is no
// display) beside the minimal SDL program drawing for the same number of frames; the peak memory
// of a headless run through the main-road tour.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench_app.h"

namespace {

struct ProcessRun {
  double seconds = 0;
  long peakKb = 0;
  int status = -1;
  bool ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

using Environment = std::vector<std::pair<const char*, std::string>>;

// Runs a program to its end with the window and sound drivers that need no display or device
// (or those `env` names instead).
ProcessRun runProcess(const std::vector<std::string>& args, const Environment& env = {}) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ProcessRun r;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : env) ::setenv(name, value.c_str(), 1);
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


// The median and quartiles of a sample.
struct Spread {
  double median = 0, low = 0, high = 0;
};
Spread spreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[static_cast<std::size_t>(std::lround(q * static_cast<double>(v.size() - 1)))]; };
  return {at(0.5), at(0.25), at(0.75)};
}
void report(benchmark::State& state, const std::string& name, const Spread& s) {
  state.counters[name] = s.median;
  state.counters[name + "_q1"] = s.low;
  state.counters[name + "_q3"] = s.high;
}

// The first frame the window build presents (libraries, services, the pictures' index, start-up's
// stores and the first screen's build and draw) beside the two minimal programs, in rounds of one
// run each; the ratios are taken within each round.
void BM_StartupPairs(benchmark::State& state) {
  BenchFolder save("first-frame");
  std::vector<double> app, linked, sdl, toLinked, toSdl;
  for (auto _ : state) {
    const ProcessRun a = runProcess(windowRun(save, 1));
    const ProcessRun l = runProcess({VIVAKOR_MIN_LINKED_BINARY});
    const ProcessRun m = runProcess({VIVAKOR_MIN_SDL_BINARY});
    if (!a.ok() || !l.ok() || !m.ok()) {
      state.SkipWithError("the app or a minimal program did not present its first frame");
      return;
    }
    app.push_back(a.seconds * 1000);
    linked.push_back(l.seconds * 1000);
    sdl.push_back(m.seconds * 1000);
    toLinked.push_back(a.seconds / l.seconds);
    toSdl.push_back(a.seconds / m.seconds);
    state.SetIterationTime(a.seconds + l.seconds + m.seconds);
  }
  report(state, "app_ms", spreadOf(app));
  report(state, "linked_ms", spreadOf(linked));
  report(state, "sdl_ms", spreadOf(sdl));
  report(state, "to_linked", spreadOf(toLinked));
  report(state, "to_sdl", spreadOf(toSdl));
  state.counters["rounds"] = static_cast<double>(app.size());
}

// A private X server for the memory figures when there is no display (the offscreen driver's
// memory grows with every frame the GL driver draws, so its figure tells the run's length).
class X11Display {
 public:
  X11Display() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
      name_ = d;
      return;
    }
    const int n = 90 + static_cast<int>(::getpid() % 100);
    const std::string display = ":" + std::to_string(n);
    const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
    pid_ = ::fork();
    if (pid_ == 0) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      ::execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp", nullptr);
      ::_exit(127);
    }
    for (int i = 0; i < 100 && pid_ > 0; ++i) {
      std::error_code ec;
      if (std::filesystem::exists(socket, ec)) {
        name_ = display;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~X11Display() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The window build's peak memory on X11 through start-up, the first screen and a second of
// frames, beside the minimal SDL program drawing for as many frames, in interleaved rounds: the
// difference is the app's own share.
void BM_PeakMemoryX11(benchmark::State& state) {
  long frames = 0;
  {
    BenchFolder save("count");
    auto app = makeBenchApp(BenchRenderer::Recording, save.path());
    frames = framesToFirstScreen(*app);
  }
  X11Display display;
  if (display.name().empty()) {
    state.SkipWithError("no X display and no Xvfb");
    return;
  }
  const Environment x11{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display.name()}};
  BenchFolder save("window-memory");
  std::vector<double> app, minimal, own;
  for (auto _ : state) {
    const ProcessRun a = runProcess(windowRun(save, frames + 30), x11);
    const ProcessRun m = runProcess({VIVAKOR_MIN_SDL_BINARY, std::to_string(frames + 30)}, x11);
    if (!a.ok() || !m.ok()) {
      state.SkipWithError("the app or the minimal program did not run on X11");
      return;
    }
    app.push_back(static_cast<double>(a.peakKb) / 1024.0);
    minimal.push_back(static_cast<double>(m.peakKb) / 1024.0);
    own.push_back(static_cast<double>(a.peakKb - m.peakKb) / 1024.0);
    state.SetIterationTime(a.seconds + m.seconds);
  }
  state.counters["frames"] = static_cast<double>(frames + 30);
  state.counters["rounds"] = static_cast<double>(app.size());
  report(state, "app_mb", spreadOf(app));
  report(state, "minimal_mb", spreadOf(minimal));
  report(state, "own_mb", spreadOf(own));
}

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
BENCHMARK(BM_StartupPairs)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryX11)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryMainRoadTour)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
