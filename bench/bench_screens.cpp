// Frame cost of every screen the runtime has registered, step and draw, on the recording
// renderer and on the offscreen SDL renderer, beside an empty screen's frame on the same
// renderer. Each iteration times one steady frame of the screen; the frames that build it are
// timed apart: after one that fills the picture cache, five first visits (pictures and texts
// not in memory, the vector pictures in the cache, as after the app's first run), their median
// reported as build_ms, and the most frames any of them needed after its build to show every
// visible picture as late_frames. Every app carries half a year of weights and calories, as a
// long-time user's does, and each steady frame's heap allocations and read calls are counted
// (the most of any frame: allocs, reads).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench_alloc.h"
#include "bench_app.h"
#include "bench_screens.h"
#include "backends/sdl/sdl_renderer.h"
#include "services/body_services.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "platform/numbers.h"

namespace {

// What one steady frame cost besides its time.
struct FrameCost {
  long long allocs = 0, reads = 0;
};

double countedFrame(App& app, FrameCost& most, long long readOverhead) {
  const long long r0 = readCallCount();
  const long long a0 = allocationCount();
  const double t = timedFrame(app);
  const long long a1 = allocationCount();
  const long long r1 = readCallCount();
  most.allocs = std::max(most.allocs, a1 - a0);
  if (r0 >= 0 && r1 >= 0) most.reads = std::max(most.reads, r1 - r0 - readOverhead);
  return t;
}

// 181 days of weights (a kilogram lost every ten days) and a workout every other day.
void writeHalfYear(App& app) {
  const AppGlobals& g = app.globals();
  ValueMap kg, lb, calories;
  for (int i = 0; i <= 180; ++i) {
    const std::string key = dayKeyDaysAgo(app, i);
    const double w = 90 - i / 10.0;
    kg[key] = numberToText(w);
    lb[key] = std::round(w * 2.2046);
    if (i % 2 == 0) calories[key] = 150.0 + i % 7 * 20;
  }
  saveMapFile(app, g.NomeFileTrackPesoInKg, kg);
  saveMapFile(app, g.NomeFileTrackPesoInLb, lb);
  saveMapFile(app, g.NomeFileTrackCalorie, calories);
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
  writeHalfYear(*app);
  // A long-time user has chosen a diet plan, so the diet hub shows itself; the days open on a
  // real day of their week.
  body::changeProfile(*app, {{"Genere", std::string("Uomo")}, {"LivelloEsercizi", std::string("Esercizio_Moderato")},
                             {"PesoInKg", 72.0}, {"PesoInLb", 159.0}, {"AltezzaInCm", 175.0}, {"AltezzaFT", 5.0},
                             {"AltezzaIN", 9.0}, {"EtaInAnni", 35.0}, {"TipoDieta", std::string("NormoCalorica")},
                             {"CalorieTarget", 2628.0}});
  if (room == ROOM_DIETA_PERSONALIZZATA_GIORNO) {
    g.GlobalProgrammaCorrente = "ProgDietaNormale";
    g.GlobalGiornoDieta = "3";
  }
  if (room == ROOM_DIETA_SETTIMANA || room == ROOM_DIETA_GIORNO) {
    g.GlobalProgrammaCorrente = "ProgDietaSemplice";
    g.GlobalGiornoDieta = "Mercoledì";
  }
  // Each build starts without the pictures and texts in memory, as a first visit does; the build
  // is the median of kBuilds, and `late` the most frames any build took to show every picture.
  constexpr int kBuilds = 5;
  auto* sdl = dynamic_cast<SdlRenderer*>(&app->renderer());
  std::vector<double> buildTimes;
  long builds = 0, movedOn = 0, late = 0;
  auto build = [&] {
    rt.gotoRoom(room);
    buildTimes.push_back(timedFrame(*app));
    ++builds;
  };
  for (int b = -1; b < kBuilds; ++b) {
    app->renderer().flushTextures();
    build();
    if (b < 0) buildTimes.clear();  // the first run's: it fills the picture cache
    long frames = 0;
    if (sdl)
      while (sdl->picturesDeferred() > 0 && frames < 30 && rt.currentRoom() == room) {
        timedFrame(*app);
        ++frames;
      }
    if (b >= 0) late = std::max(late, frames);
    // Rows finish their layout; the charts' cards take seven frames and may restart once.
    for (int i = 0; i < 12 && rt.currentRoom() == room; ++i) timedFrame(*app);
    if (rt.currentRoom() != room) break;
  }
  const long long readOverhead = readCallOverhead();
  FrameCost most;
  for (auto _ : state) {
    // One clean frame: the screen was up before it and is still up after it.
    double t = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (app->ended()) break;
      if (rt.currentRoom() != room) {  // moved on by itself: built again, not counted as a first visit
        rt.gotoRoom(room);
        timedFrame(*app);
        ++builds;
      }
      if (rt.currentRoom() != room) continue;
      t = countedFrame(*app, most, readOverhead);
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
  if (buildTimes.empty()) buildTimes.push_back(0);
  std::sort(buildTimes.begin(), buildTimes.end());
  state.counters["build_ms"] = buildTimes[buildTimes.size() / 2] * 1000;
  state.counters["build_max_ms"] = buildTimes.back() * 1000;
  state.counters["late_frames"] = static_cast<double>(late);
  state.counters["builds"] = static_cast<double>(builds);
  state.counters["moved_on"] = static_cast<double>(movedOn);
  state.counters["instances"] = static_cast<double>(rt.instanceCount());
  state.counters["allocs"] = static_cast<double>(most.allocs);
  state.counters["reads"] = static_cast<double>(most.reads);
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
