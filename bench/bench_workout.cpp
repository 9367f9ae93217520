// A whole 20-minute day (12 exercises of 40 seconds' rest and 60 seconds' work) played headless
// from the get-ready screen to the final screen; reports how many times faster than real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/registration.h"
#include "app/services.h"
#include "core/screen_table.h"

namespace {

// Goes into both the day file and GlobalTotaleEsercizi, which have to agree. 12 exercises of 40 +
// 60 seconds make 1200 seconds, the 20 minutes.
constexpr int kExercises = 12;
constexpr int kIds[] = {1, 2, 3, 10, 11, 15};

// Works on a copy, so the extra day file and the saves stay out of the source tree. Anything left
// at that path goes first, because this copy fails on files that already exist.
std::filesystem::path benchData() {
  const auto root = std::filesystem::temp_directory_path() / ("vivakor-bench-workout-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::copy(std::filesystem::path(VIVAKOR_SOURCE_DIR) / "data", root,
                        std::filesystem::copy_options::recursive);
  std::ofstream day(root / "PROGRAMMI" / "INI_PROGRAMMA_PBENCH_GIORNO_1.ini");
  day << "[InfoGiorno]\nNumeroEsercizi=" << kExercises << "\n";
  // The 6 is the length of kIds: i = 1 takes id 2, i = 5 takes 15, i = 6 wraps to 1, and each id
  // is used twice.
  for (int i = 1; i <= kExercises; ++i)
    day << "[" << i << "]\nIdEsercizio=" << kIds[i % 6] << "\nSecondiPausa=40\nSecondiEsecuzione=60\n";
  return root;
}

void BM_WorkoutDay20Minutes(benchmark::State& state) {
  const auto data = benchData();
  const auto save = data / "save";
  long frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = data;
    cl.saveDir = save;
    BuiltServices built = makeServices(cl);
    AppOptions options;
    options.dataRoot = data;
    options.saveDir = save;
    options.settingsFile = std::filesystem::path(VIVAKOR_SOURCE_DIR) / "data" / "settings.ini";
    App app(std::move(options), std::move(built.services));
    registerAll(app);
    app.start();
    for (int i = 0; i < 10; ++i) app.frame({});
    AppGlobals& g = app.globals();
    g.GlobalDebug = 0;
    g.GlobalProgrammaCorrente = "PBENCH";
    g.GlobalGiornoCorrente = 1;
    g.GlobalNumeroEsercizio = 1;
    g.GlobalTotaleEsercizi = kExercises;
    g.GlobaMusicaCorrente = "SOU_MUSICA_RITMO";
    app.runtime().gotoRoom(ROOM_PREPARATI);
    const auto t0 = std::chrono::steady_clock::now();
    long n = 0;
    // The cap is 54,000 frames, 30 minutes at 30 frames a second, so a day that gets stuck ends in
    // an error instead of hanging.
    while (app.runtime().currentRoom() != ROOM_FINALE && n < 30L * 60 * 30) {
      app.frame({});
      ++n;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    frames += n;
    if (app.runtime().currentRoom() != ROOM_FINALE) state.SkipWithError("the day did not reach the final screen");
  }
  std::filesystem::remove_all(data);
  const double played = static_cast<double>(frames) / 30.0;
  // Frames add up over all iterations, hence the division. Three days of 36,000 frames give 3600
  // seconds played, so 20 minutes each; if they took 2 seconds to run, x_realtime is 1800.
  state.counters["day_minutes"] = played / 60.0 / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = seconds > 0 ? played / seconds : 0;
}

}  // namespace

BENCHMARK(BM_WorkoutDay20Minutes)->Unit(benchmark::kMillisecond)->Iterations(3);
