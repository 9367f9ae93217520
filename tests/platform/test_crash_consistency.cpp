#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/ini_file.h"
#include "platform/secure_map_file.h"
#include "temp_folder.h"

namespace {

constexpr int kKeys = 120;  // big enough that a write takes more than one system call

void writeGeneration(const std::filesystem::path& dir, int gen, Diagnostics& diag) {
  IniFile ini(diag);
  ini.open(dir / "Data_1.ini");
  for (int k = 0; k < kKeys; ++k)
    ini.writeText("InfoBase", "K" + std::to_string(k), "generation " + std::to_string(gen) + std::string(40, '.'));
  ini.close();
  ValueMap map;
  for (int k = 0; k < kKeys; ++k) map["1-" + std::to_string(k % 12 + 1) + "-20" + std::to_string(k)] = double(gen);
  secure_map::save(dir / "QuorvatTraCalo_01.dat", map, diag);
}

// The one generation every key of both files holds; -1 when the files disagree with
// themselves (a torn write) or cannot be read.
int settingsGeneration(const std::filesystem::path& dir, Diagnostics& diag) {
  IniFile ini(diag);
  if (!ini.open(dir / "Data_1.ini")) return -1;
  std::string first = ini.readText("InfoBase", "K0", "");
  for (int k = 1; k < kKeys; ++k)
    if (ini.readText("InfoBase", "K" + std::to_string(k), "") != first) return -1;
  if (ini.keys("InfoBase").size() != kKeys) return -1;
  return std::stoi(first.substr(11));
}

int mapGeneration(const std::filesystem::path& dir, Diagnostics& diag) {
  auto map = secure_map::load(dir / "QuorvatTraCalo_01.dat", diag);
  if (!map || map->size() != kKeys) return -1;
  double gen = std::get<double>(map->begin()->second);
  for (const auto& [k, v] : *map)
    if (std::get<double>(v) != gen) return -1;
  return static_cast<int>(gen);
}

TEST(CrashConsistency, KilledWritersLeaveOldOrNewWholeFiles) {
  TempFolder dir;
  RecordingDiagnostics diag;
  writeGeneration(dir.path(), 0, diag);
  std::mt19937 random(20260305);
  int lastSettings = 0, lastMap = 0;
  for (int round = 0; round < 300; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The writer: rewrites both stores forever, each generation one higher.
      RecordingDiagnostics quiet;
      int gen = settingsGeneration(dir.path(), quiet);
      for (;;) writeGeneration(dir.path(), ++gen, quiet);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 4000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    int settings = settingsGeneration(dir.path(), diag);
    int map = mapGeneration(dir.path(), diag);
    ASSERT_GE(settings, lastSettings) << "round " << round;  // whole, and never older than before
    ASSERT_GE(map, lastMap) << "round " << round;
    lastSettings = settings;
    lastMap = map;
  }
  EXPECT_GT(lastSettings, 0);  // the writer did get work done
  EXPECT_TRUE(diag.lines.empty());
}

}  // namespace
