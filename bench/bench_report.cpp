// Turns the benchmark program's JSON output into the results table: every figure beside its
// goal. A miss is printed as a finding; the program fails only when it cannot read its input.
//   bench_report RESULTS.json OUT.md
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A phone is two to three times slower than these machines: an 8 ms build here stays inside a
// 30 fps frame there, and a steady frame near the empty one spares the battery.
constexpr double kScreenRatioGoal = 10.0;  // on the offscreen SDL renderer
// Ceiling for the slower of a screen's two build figures, one per renderer.
constexpr double kBuildMsGoal = 8.0;
constexpr double kStartupRatioGoal = 1.1;      // beside the minimal program linking the same libraries
constexpr double kStartupSdlRatioGoal = 1.3;   // beside the minimal SDL program
// Applies to the difference between the app's peak and the minimal program's, not to the app's
// whole peak.
constexpr double kWindowMemoryAboveMinimalMb = 20.0;
// A floor, unlike the other goals: simulated time over real time must reach it.
constexpr double kWorkoutGoal = 2000.0;
constexpr double kPeakMbGoal = 80.0;
constexpr double kStoreMsGoal = 1000.0 / 30.0;  // stores are used inside a handler: one frame at most
constexpr double kListGrowthGoal = 2.0;         // a 1000-row list's steady frame beside a 100-row one's
// About 33.3 ms, the limit for a list's slowest build.
constexpr double kFrameMs = 1000.0 / 30.0;

// Fixed-point text for the tables, rounded to the given decimals: fmt(33.33, 0) gives "33".
std::string fmt(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Brings times to microseconds, since each benchmark may report in its own unit: 1.5 ms becomes
// 1500. A unit not named here, "us" among them, passes through unchanged.
double toMicros(double t, const std::string& unit) {
  if (unit == "ns") return t / 1000.0;
  if (unit == "ms") return t * 1000.0;
  if (unit == "s") return t * 1e6;
  return t;
}

// What the tables need from one benchmark. A non-empty error means the benchmark was skipped, so
// its figures must not be judged.
struct Run {
  double us = 0;  // real time per iteration
  std::map<std::string, double> counters;
  std::string error, label;
};

// Indexes the runs by the name they were registered under. Google Benchmark writes user counters
// as plain members beside its own fields, so a numeric member that is not in kFixed is taken as a
// counter. A numeric field missing from that list would turn up among the counters.
std::map<std::string, Run> readRuns(const json& doc) {
  static const std::vector<std::string> kFixed = {"name", "run_name", "run_type", "repetitions", "repetition_index",
                                                  "threads", "iterations", "real_time", "cpu_time", "time_unit",
                                                  "family_index", "per_family_instance_index", "label",
                                                  "error_occurred", "error_message", "aggregate_name"};
  std::map<std::string, Run> out;
  for (const auto& b : doc.value("benchmarks", json::array())) {
    std::string name = b.value("run_name", b.value("name", ""));
    // Strips the suffixes the library adds for manual time and fixed iterations, so the tables can
    // look up plain names: "BM_List/leaderboard/1000/iterations:100/manual_time" loses its tail in
    // two cuts and ends as "BM_List/leaderboard/1000".
    if (auto slash = name.find("/manual_time"); slash != std::string::npos) name.erase(slash);
    if (auto slash = name.find("/iterations:"); slash != std::string::npos) name.erase(slash);
    Run r;
    // The fallback text keeps error non-empty when the message is absent, because the tables test
    // the string and not a flag.
    if (b.value("error_occurred", false)) r.error = b.value("error_message", "error");
    r.label = b.value("label", "");
    r.us = toMicros(b.value("real_time", 0.0), b.value("time_unit", "ns"));
    for (const auto& [k, v] : b.items())
      if (v.is_number() && std::find(kFixed.begin(), kFixed.end(), k) == kFixed.end()) r.counters[k] = v.get<double>();
    // A later entry with the same name replaces the earlier one, so each name holds one run.
    out[name] = r;
  }
  return out;
}

// Null means the benchmark is not in the results. The pointer leads into the map, so it holds only
// while the map lives and keeps that entry.
const Run* find(const std::map<std::string, Run>& runs, const std::string& name) {
  auto it = runs.find(name);
  return it == runs.end() ? nullptr : &it->second;
}

std::string verdict(bool met) { return met ? "met" : "**missed**"; }

// A figure measured in rounds meets its ceiling when even its upper quartile is under it and
// misses it when even its lower quartile is above; in between the rounds do not tell.
enum class Call { Met, Missed, Undecided };
Call callFor(double low, double high, double ceiling) {
  return high <= ceiling ? Call::Met : low > ceiling ? Call::Missed : Call::Undecided;
}

// Builds one row per screen from the recording runs and pairs each with the SDL run of the same
// screen name. Adds its missed goals to the caller's running total, as the other table functions
// do.
std::string screensTable(const std::map<std::string, Run>& runs, int& misses) {
  std::ostringstream out;
  const Run* emptyRec = find(runs, "BM_Screen/recording/BENCH_EMPTY");
  const Run* emptySdl = find(runs, "BM_Screen/sdl/BENCH_EMPTY");
  out << "### Frame cost of every registered screen (step + draw)\n\n"
      << "Each screen's steady frame beside the empty screen's frame on the same renderer in the same run. "
      << "Goal: at most " << fmt(kScreenRatioGoal, 0) << "x the empty frame on the offscreen SDL renderer; the "
      << "frame building a screen (the median of five first visits on either renderer, pictures and texts not in "
      << "memory, the vector pictures in the picture cache as after the first run) at most " << fmt(kBuildMsGoal, 0)
      << " ms; every picture in view drawn in that frame (late: the most frames a build needed after it, on the "
      << "SDL renderer with the window build's 4 ms picture budget). The recording renderer's figures show the "
      << "app's own work per frame (its empty frame does almost nothing, so it has no goal).\n\n"
      << "Empty frame: recording " << (emptyRec ? fmt(emptyRec->us, 1) : "?") << " us, offscreen SDL "
      << (emptySdl ? fmt(emptySdl->us, 1) : "?") << " us.";
  // The offscreen SDL renderer blends on the CPU: a screenful of blended pixels is the unit a
  // steady frame's cost is made of.
  const Run* blended = find(runs, "BM_RenderBlendedScreen");
  const Run* empty = find(runs, "BM_RenderEmptyFrame");
  // Solves 1 + s * (blended / empty - 1) <= goal for s, the screenfuls that fit. If a blended
  // frame costs 4 empty ones, s = (10 - 1) / (4 - 1) = 3.0. The tiny lower bound on the divisor
  // avoids dividing by zero when both frames cost the same.
  if (blended && empty && empty->us > 0)
    out << " On this renderer (SDL's software renderer) one translucent fill over the whole screen costs "
        << fmt(blended->us, 1) << " us = " << fmt(blended->us / empty->us, 1)
        << "x an empty frame: a screen whose pictures, texts and fills blend more than about "
        << fmt(std::max(0.0, (kScreenRatioGoal - 1) / std::max(blended->us / empty->us - 1, 1e-9)), 1)
        << " screenfuls of pixels cannot be within the goal here.";
  out << "\n\n"
      << "| screen | recording us | x empty | SDL us | x empty | build ms | late | goal |\n"
      << "|---|---:|---:|---:|---:|---:|---:|---|\n";
  const std::string prefix = "BM_Screen/recording/";
  // The map is sorted by name, so the rows come out in alphabetical order of screen.
  for (const auto& [name, rec] : runs) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string screen = name.substr(prefix.size());
    // The empty screen is the yardstick for the others, so it gets no row of its own.
    if (screen == "BENCH_EMPTY") continue;
    const Run* sdl = find(runs, "BM_Screen/sdl/" + screen);
    // An error on either renderer leaves the whole row unmeasured. Such a row is not added to the
    // misses.
    if (!rec.error.empty() || (sdl && !sdl->error.empty())) {
      out << "| " << screen << " | | | | | | | not measured: " << (rec.error.empty() ? sdl->error : rec.error)
          << " |\n";
      continue;
    }
    // For display only; the verdict below uses the SDL ratio. The check on the empty frame's time
    // prevents a division by zero.
    const double rr = emptyRec && emptyRec->us > 0 ? rec.us / emptyRec->us : 0;
    const double sr = sdl && emptySdl && emptySdl->us > 0 ? sdl->us / emptySdl->us : 0;
    double build = rec.counters.count("build_ms") ? rec.counters.at("build_ms") : 0;
    // The worse renderer decides: builds of 6.2 ms recording and 7.9 ms on SDL are judged as 7.9
    // ms.
    if (sdl && sdl->counters.count("build_ms")) build = std::max(build, sdl->counters.at("build_ms"));
    const double late = sdl && sdl->counters.count("late_frames") ? sdl->counters.at("late_frames") : 0;
    // All three conditions must hold, so one late frame misses the goal even when both times are
    // good. A row adds at most one miss, however many of its conditions fail.
    const bool met = sr <= kScreenRatioGoal && build <= kBuildMsGoal && late == 0;
    if (!met) ++misses;
    out << "| " << screen << " | " << fmt(rec.us, 1) << " | " << fmt(rr, 1) << " | "
        << (sdl ? fmt(sdl->us, 1) : "?") << " | " << fmt(sr, 1) << " | " << fmt(build, 2) << " | " << fmt(late, 0)
        << " | " << verdict(met) << " |\n";
  }
  return out.str();
}

// The charts read a half-year history when they are built; their steady frames must not touch
// it again (no file read, no allocation).
std::string chartsTable(const std::map<std::string, Run>& runs, int& misses) {
  std::ostringstream out;
  out << "### Chart screens with a 180-day history (recording renderer)\n\n"
      << "The most heap allocations and read calls of any steady frame. Goal: none of either.\n\n"
      << "| screen | allocations | read calls | goal |\n|---|---:|---:|---|\n";
  // These screens also have rows in the screens table; here the same recording runs are judged by
  // their counters instead of their times.
  for (const char* screen : {"ROOM_MAIN_TRACK_CALORIE", "ROOM_MAIN_TRACK_PESO"}) {
    const Run* r = find(runs, std::string("BM_Screen/recording/") + screen);
    // Without the allocation counter there is nothing to judge, so the row is marked as not
    // measured and adds no miss.
    if (!r || !r->error.empty() || !r->counters.count("allocs")) {
      out << "| " << screen << " | | | not measured" << (r ? ": " + r->error : std::string()) << " |\n";
      continue;
    }
    const double allocs = r->counters.at("allocs");
    const double reads = r->counters.count("reads") ? r->counters.at("reads") : 0;
    // The goal is none at all, so a single allocation or read call in the figures is a miss.
    const bool met = allocs == 0 && reads == 0;
    if (!met) ++misses;
    out << "| " << screen << " | " << fmt(allocs, 0) << " | " << fmt(reads, 0) << " | " << verdict(met) << " |\n";
  }
  return out.str();
}

// The long lists: a steady frame must not grow with the rows, and the rows' build fits in a frame.
std::string listsTable(const std::map<std::string, Run>& runs, int& misses) {
  std::ostringstream out;
  out << "### Long lists (the sandbox network grown to 100, 500 and 1000 rows; offscreen SDL)\n\n"
      << "Goal: a steady frame of 1000 rows at most " << fmt(kListGrowthGoal, 0) << "x the frame of 100 rows; the "
      << "frames that build the rows from the network's answer and first draw them each inside one frame ("
      << fmt(kFrameMs, 0) << " ms).\n\n"
      << "| list | 100 rows us | 500 rows us | 1000 rows us | 1000 / 100 | slowest build ms | goal |\n"
      << "|---|---:|---:|---:|---:|---:|---|\n";
  for (const char* list : {"choose_friends", "leaderboard"}) {
    // Slots 0, 1 and 2 hold the runs of 100, 500 and 1000 rows, and all three are needed for a
    // verdict.
    const Run* at[3] = {};
    double build = 0;
    bool all = true;
    std::string error;
    for (int i = 0; i < 3; ++i) {
      at[i] = find(runs, std::string("BM_List/") + list + "/" + std::to_string(i == 0 ? 100 : i == 1 ? 500 : 1000));
      // The loop goes on after a failure, so when several sizes fail the row shows the last one's
      // reason.
      if (!at[i] || !at[i]->error.empty()) {
        all = false;
        error = at[i] ? at[i]->error : "did not run";
        continue;
      }
      // Keeps the slowest build of the three sizes, whichever size it came from.
      if (at[i]->counters.count("build_ms")) build = std::max(build, at[i]->counters.at("build_ms"));
    }
    if (!all) {
      out << "| " << list << " | | | | | | not measured: " << error << " |\n";
      continue;
    }
    // Compares the largest list with the smallest: 420 us at 100 rows and 630 us at 1000 give
    // 1.50, within the goal of 2. The 500-row time is shown but not judged.
    const double growth = at[0]->us > 0 ? at[2]->us / at[0]->us : 0;
    const bool met = growth <= kListGrowthGoal && build <= kFrameMs;
    if (!met) ++misses;
    out << "| " << list << " | " << fmt(at[0]->us, 1) << " | " << fmt(at[1]->us, 1) << " | " << fmt(at[2]->us, 1)
        << " | " << fmt(growth, 2) << " | " << fmt(build, 2) << " | " << verdict(met) << " |\n";
  }
  return out.str();
}

// Gathers the figures that concern the whole program. Each block checks that its run exists and
// finished before reading counters, and otherwise writes a row with the reason in place of the
// value.
std::string figuresTable(const std::map<std::string, Run>& runs, int& misses) {
  std::ostringstream out;
  out << "### Whole app\n\n| figure | value | goal | result |\n|---|---:|---|---|\n";
  // An empty `met` means no verdict, and such a row never counts as a miss.
  auto row = [&](const std::string& figure, const std::string& value, const std::string& goal,
                 std::optional<bool> met) {
    if (met && !*met) ++misses;
    // The goal text doubles as a switch: the exact word "reported" prints a dash, while another
    // goal without a verdict prints "not measured". Rewording it at the call would change the
    // result column.
    out << "| " << figure << " | " << value << " | " << goal << " | " << (met ? verdict(*met) : goal == "reported" ? std::string("-") : std::string("not measured"))
        << " |\n";
  };
  // A run that is absent and one that ended in an error are treated alike; `why` then tells the
  // two apart in words.
  auto missing = [](const Run* r) { return !r || !r->error.empty(); };
  auto why = [](const Run* r) { return r ? r->error : std::string("did not run"); };

  // Returns 0 for an absent run or counter, so a caller can format it without a check of its own.
  auto counter = [](const Run* r, const char* name) {
    return r && r->counters.count(name) ? r->counters.at(name) : 0.0;
  };
  // Rows whose verdict comes from the spread of rounds.
  auto spreadRow = [&](const std::string& figure, const std::string& value, const std::string& goal, Call call) {
    // Only a clear miss is counted; a spread that straddles the ceiling is printed as undecided
    // and leaves the total alone.
    if (call == Call::Missed) ++misses;
    out << "| " << figure << " | " << value << " | " << goal << " | "
        << (call == Call::Met ? "met" : call == Call::Missed ? "**missed**" : "within the spread: not decided")
        << " |\n";
  };
  // Relies on the `_q1` and `_q3` names that the process benchmarks give their quartiles. A median
  // of 1.05 with quartiles 1.02 and 1.08 prints as "1.05x (quartiles 1.02-1.08x)".
  auto quartiles = [&](const Run* r, const std::string& name, int decimals, const char* unit) {
    return fmt(counter(r, (name).c_str()), decimals) + unit + " (quartiles " + fmt(counter(r, (name + "_q1").c_str()), decimals) +
           "-" + fmt(counter(r, (name + "_q3").c_str()), decimals) + unit + ")";
  };
  // One benchmark feeds two rows, the ratio to each minimal program. Its ratios were taken within
  // each round, so they need not equal the quotient of the medians printed beside them.
  const Run* pairs = find(runs, "BM_StartupPairs");
  if (missing(pairs)) {
    row("Start-up to the first presented frame", why(pairs),
        "at most " + fmt(kStartupRatioGoal, 1) + "x a minimal program linking the same libraries", std::nullopt);
  } else {
    const std::string times = "; medians: the app " + fmt(counter(pairs, "app_ms"), 1) + " ms, the same-libraries program " +
                              fmt(counter(pairs, "linked_ms"), 1) + " ms, the minimal SDL program " +
                              fmt(counter(pairs, "sdl_ms"), 1) + " ms";
    spreadRow("Start-up to the first presented frame (window, whole process, `--frames 1`), beside the minimal program "
              "linking the app's libraries, median of " + fmt(counter(pairs, "rounds"), 0) + " interleaved rounds",
              quartiles(pairs, "to_linked", 2, "x") + times, "at most " + fmt(kStartupRatioGoal, 1) + "x",
              callFor(counter(pairs, "to_linked_q1"), counter(pairs, "to_linked_q3"), kStartupRatioGoal));
    // Judged apart from the row above, with its own ceiling, so this benchmark can add two misses.
    spreadRow("The same beside the minimal SDL window program", quartiles(pairs, "to_sdl", 2, "x"),
              "at most " + fmt(kStartupSdlRatioGoal, 1) + "x",
              callFor(counter(pairs, "to_sdl_q1"), counter(pairs, "to_sdl_q3"), kStartupSdlRatioGoal));
  }
  // This figure has no goal, so a failed run simply leaves the row out.
  const Run* app = find(runs, "BM_StartupApp");
  if (!missing(app))
    row("Start-up to the first visible screen (window, whole process)",
        fmt(app->us / 1000, 1) + " ms; " + fmt(counter(app, "frames"), 0) + " frames, of which " +
            fmt(counter(app, "paced_ms"), 0) + " ms are the 30 fps pacing the start-up screens keep",
        "reported", std::nullopt);

  // Judged on own_mb, the difference taken round by round; the two whole peaks are printed only
  // for context.
  const Run* x11 = find(runs, "BM_PeakMemoryX11");
  if (missing(x11)) {
    row("Peak memory of the window build on X11", why(x11),
        "at most " + fmt(kWindowMemoryAboveMinimalMb, 0) + " MB above the minimal program drawing as many frames",
        std::nullopt);
  } else {
    spreadRow("Peak memory of the window build on X11 (start-up, first screen, one second: " +
                  fmt(counter(x11, "frames"), 0) + " frames), the app's own share above the minimal SDL program "
                  "drawing as many frames, median of " + fmt(counter(x11, "rounds"), 0) + " interleaved rounds",
              quartiles(x11, "own_mb", 1, " MB") + "; the app " + fmt(counter(x11, "app_mb"), 1) + " MB, the minimal program " +
                  fmt(counter(x11, "minimal_mb"), 1) + " MB",
              "at most " + fmt(kWindowMemoryAboveMinimalMb, 0) + " MB",
              callFor(counter(x11, "own_mb_q1"), counter(x11, "own_mb_q3"), kWindowMemoryAboveMinimalMb));
  }

  // The figure is the x_realtime counter, not the time per iteration, so a run without that
  // counter cannot be judged.
  const Run* day = find(runs, "BM_WorkoutDay20Minutes");
  if (missing(day) || !day->counters.count("x_realtime")) {
    row("A 20-minute workout day played headless", why(day), "at least 2000x real time", std::nullopt);
  } else {
    const double x = day->counters.at("x_realtime");
    // More is better here, so the comparison runs the other way from the ceilings.
    row("A 20-minute workout day played headless", fmt(x, 0) + "x real time", "at least " + fmt(kWorkoutGoal, 0) + "x",
        x >= kWorkoutGoal);
  }

  const Run* mem = find(runs, "BM_PeakMemoryMainRoadTour");
  if (missing(mem) || !mem->counters.count("peak_mb")) {
    row("Peak memory through the main-road tour", why(mem), "under 80 MB", std::nullopt);
  } else {
    const double mb = mem->counters.at("peak_mb");
    // The label tells which tour or tours were played, because the benchmark falls back to running
    // every tour when the main-road one is absent. The comparison is strict, to match "under" in
    // the goal.
    row("Peak memory through a tour (headless desktop build): " + mem->label, fmt(mb, 1) + " MB",
        "under " + fmt(kPeakMbGoal, 0) + " MB", mb < kPeakMbGoal);
  }

  // Pairs each benchmark's name with the wording of its row. The first string must match the
  // registered name, or the row reads "did not run".
  const std::pair<const char*, const char*> stores[] = {
      {"BM_SettingsReadAndWrite", "Store I/O: one settings read and write"},
      {"BM_MapSave", "Store I/O: one map save (a year of days)"},
      {"BM_DataFileRead", "Store I/O: a 361-key data file read"},
      {"BM_ShippedDataFileRead", "Store I/O: the shipped exercise catalogue read"},
  };
  for (const auto& [name, figure] : stores) {
    const Run* r = find(runs, name);
    if (missing(r)) row(figure, why(r), "inside one frame (33 ms)", std::nullopt);
    else row(figure, fmt(r->us, 1) + " us", "inside one frame (33 ms)", r->us / 1000 <= kStoreMsGoal);
  }
  return out.str();
}

}  // namespace

// Exit codes: 2 for wrong arguments, 1 for input that does not parse or output that cannot be
// written, 0 once the table is written, even with missed goals.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_report RESULTS.json OUT.md\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  // The last argument turns exceptions off, so bad input comes back as a discarded value. A file
  // that cannot be opened ends up there too, because empty input is not valid JSON.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    std::fprintf(stderr, "bench_report: %s is not the benchmark program's JSON\n", argv[1]);
    return 1;
  }
  const auto runs = readRuns(doc);
  int misses = 0;
  std::ostringstream md;
  // Absent context fields fall back to blanks or 0, so results without them still make a report.
  const json ctx = doc.value("context", json::object());
  md << "## Benchmark results\n\n"
     << "Run " << ctx.value("date", "") << " on " << ctx.value("host_name", "") << " ("
     << ctx.value("num_cpus", 0) << " CPUs), release build, `make bench`.\n\n";
  // Each table adds to the same `misses`, so the total can be printed only after all four are
  // built.
  md << figuresTable(runs, misses) << "\n" << screensTable(runs, misses) << "\n" << listsTable(runs, misses) << "\n"
     << chartsTable(runs, misses);
  md << "\n" << misses << " goal(s) missed" << (misses ? ": each is a finding to fix." : ".") << "\n";
  // Printed before the file is opened, so the table still reaches the terminal when the output
  // path cannot be written.
  std::cout << md.str();
  std::ofstream out(argv[2]);
  out << md.str();
  // A failed open also shows here, since the stream stays in its failed state through the write.
  if (!out) {
    std::fprintf(stderr, "bench_report: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
