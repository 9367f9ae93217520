#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/app.h"

// The benchmarks' apps: the shipped data, a fresh save folder, offline, a fixed date, and the
// renderer under test.
enum class BenchRenderer { Recording, OffscreenSdl };

// A folder for one benchmark, removed when it goes; in memory when the machine offers it, so
// the stores' flushes to disk do not swamp what is measured.
class BenchFolder {
 public:
  explicit BenchFolder(std::string_view tag);
  ~BenchFolder();
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A started app with every screen registered, plus an empty screen (kBenchEmptyRoom) whose
// frames are the floor the screens are measured against.
inline constexpr int kBenchEmptyRoom = 9000;
std::unique_ptr<App> makeBenchApp(BenchRenderer kind, const std::filesystem::path& save);

// Frames from the start until the first visible screen (welcome or home) is up; 0 = never.
long framesToFirstScreen(App& app, long maxFrames = 300);

std::filesystem::path shippedData();

// One frame of the app, timed, in seconds.
double timedFrame(App& app);
