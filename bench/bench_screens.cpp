// Frame cost of every screen the runtime has registered, step and draw, on the recording
// renderer and on the offscreen SDL renderer, beside an empty screen's frame on the same
// renderer. Each iteration times one steady frame of the screen; the frames that build it
// (the first visit, and the return after a screen moves on by itself) are timed apart, and the
// slowest is reported as build_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench_app.h"
#include "bench_screens.h"

namespace {

using Clock = std::chrono::steady_clock;

double timedFrame(App& app) {
  const auto t0 = Clock::now();
  app.frame({});
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void screenFrames(benchmark::State& state, BenchRenderer kind, ScreenId room) {
  BenchFolder save("screen");
  auto app = makeBenchApp(kind, save.path());
  if (framesToFirstScreen(*app) == 0) {
    state.SkipWithError("the app never reached its first screen");
    return;
  }
  Runtime& rt = app->runtime();
  // The workout cursor a day screen leaves (first exercise of the default program's first day),
  // so the player's screens have a workout to show.
  AppGlobals& g = app->globals();
  g.GlobalProgrammaCorrente = "P73";
  g.GlobalGiornoCorrente = 1;
  g.GlobalNumeroEsercizio = 1;
  g.GlobalTotaleEsercizi = 1;
  // A user with a social session, so the screens behind the login show themselves.
  g.Auth = 1;
  double buildMax = 0;
  long builds = 0, movedOn = 0;
  auto build = [&] {
    rt.gotoRoom(room);
    buildMax = std::max(buildMax, timedFrame(*app));
    ++builds;
  };
  build();
  for (int i = 0; i < 3 && rt.currentRoom() == room; ++i) timedFrame(*app);  // rows finish their layout
  for (auto _ : state) {
    // One clean frame: the screen was up before it and is still up after it.
    double t = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (app->ended()) break;
      if (rt.currentRoom() != room) build();
      if (rt.currentRoom() != room) continue;
      t = timedFrame(*app);
      if (rt.currentRoom() == room) break;
      ++movedOn;
      t = 0;
    }
    if (t == 0) {
      state.SkipWithError("the screen leaves in the frame that builds it");
      break;
    }
    state.SetIterationTime(t);
  }
  state.counters["build_ms"] = buildMax * 1000;
  state.counters["builds"] = static_cast<double>(builds);
  state.counters["moved_on"] = static_cast<double>(movedOn);
  state.counters["instances"] = static_cast<double>(rt.instanceCount());
}

}  // namespace

void registerScreenBenchmarks() {
  BenchFolder save("list");
  auto app = makeBenchApp(BenchRenderer::Recording, save.path());
  std::vector<ScreenId> rooms = app->runtime().roomNumbers();
  for (auto [kind, tag] : {std::pair{BenchRenderer::Recording, "recording"}, {BenchRenderer::OffscreenSdl, "sdl"}}) {
    for (ScreenId room : rooms) {
      const RoomInfo* info = app->runtime().room(room);
      std::string name = info && !info->name.empty() ? info->name : std::to_string(room);
      benchmark::RegisterBenchmark(("BM_Screen/" + std::string(tag) + "/" + name).c_str(),
                                   [kind, room](benchmark::State& s) { screenFrames(s, kind, room); })
          ->UseManualTime()
          ->Iterations(200)
          ->Unit(benchmark::kMicrosecond);
    }
  }
}
