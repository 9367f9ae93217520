// The two long lists, choose-friends and the leaderboard, with the sandbox network grown to 100,
// 500 and 1000 rows, on the offscreen SDL renderer: the frame that builds the rows from the
// network's answer (and the first frame that draws them), then one steady frame per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench_app.h"
#include "bench_screens.h"
#include "core/screen_table.h"
#include "platform/social_network_client.h"
#include "platform/text_file.h"
#include "social/friend_list.h"
#include "social/leaderboard.h"

namespace {

// The sandbox's sample state with `friends` friends, each a name of its own.
void growNetwork(const BenchFolder& save, int friends) {
  nlohmann::json state = SandboxSocialNetworkClient::sampleState();
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < friends; ++i)
    list.push_back({{"id", std::to_string(200000000000000LL + i)}, {"name", "Friend Number " + std::to_string(i + 1)}});
  state["friends"] = std::move(list);
  writeFileAtomically(save.path() / "social.json", state.dump());
}

struct ListCase {
  ScreenId entry;      // the screen the user opens
  ScreenId list;       // the screen that holds the rows
  const char* row;     // the rows' class
  int friendsForRows;  // the leaderboard also lists the user: one friend fewer
};

void listFrames(benchmark::State& state, const ListCase& c, int rows) {
  BenchFolder save("list-rows");
  growNetwork(save, rows - c.friendsForRows);
  auto app = makeBenchApp(BenchRenderer::OffscreenSdl, save.path());
  if (framesToFirstScreen(*app) == 0) {
    state.SkipWithError("the app never reached its first screen");
    return;
  }
  app->globals().Auth = 1;
  app->social().login({});
  for (int i = 0; i < 10 && app->social().status() != "AUTHORISED"; ++i) app->frame({});
  Runtime& rt = app->runtime();
  rt.gotoRoom(c.entry);
  // Until every row is there and drawn: the slowest frame is the rows' build.
  double build = 0;
  int frames = 0;
  for (; frames < 200; ++frames) {
    const bool ready = rt.currentRoom() == c.list && rt.instanceCount(c.row) >= rows;
    const double t = timedFrame(*app);
    build = std::max(build, t);
    if (ready) break;
  }
  if (rt.currentRoom() != c.list || rt.instanceCount(c.row) < rows) {
    state.SkipWithError("the rows never came");
    return;
  }
  for (int i = 0; i < 5; ++i) timedFrame(*app);
  for (auto _ : state) state.SetIterationTime(timedFrame(*app));
  state.counters["build_ms"] = build * 1000;
  state.counters["rows"] = rt.instanceCount(c.row);
}

}  // namespace

void registerListBenchmarks() {
  const std::pair<const char*, ListCase> cases[] = {
      {"choose_friends", {ROOM_SCEGLI_AMICI, ROOM_SCEGLI_AMICI, OBJ_PULSANTE_SCELGO::kName, 0}},
      {"leaderboard", {ROOM_CONTA_CLASSIFICATI, ROOM_CLASSIFICA_GENERALE, OBJ_PULSANTE_CLASSIFICATO::kName, 1}},
  };
  for (const auto& [name, c] : cases)
    for (int rows : {100, 500, 1000})
      benchmark::RegisterBenchmark(("BM_List/" + std::string(name) + "/" + std::to_string(rows)).c_str(),
                                   [c, rows](benchmark::State& s) { listFrames(s, c, rows); })
          ->UseManualTime()
          ->Iterations(100)
          ->Unit(benchmark::kMicrosecond);
}
