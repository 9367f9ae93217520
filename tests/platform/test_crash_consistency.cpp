#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "services/body_services.h"
#include "core/stores.h"
#include "core/units.h"
#include "harness.h"
#include "platform/ini_file.h"
#include "platform/secure_map_file.h"
#include "player/workout_record.h"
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
  (void)secure_map::save(dir / "QuorvatTraCalo_01.dat", map, diag);  // checked by the reader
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

// ---- the app's own writers, killed at random ----

TestOptions appIn(const std::filesystem::path& dir) {
  TestOptions o;
  o.saveDir = dir;
  return o;
}

// Day n of the run, and what the user does on it: a weight, a workout, one more coach and
// friend, the points. Every value follows from n, so a day written again writes the same.
DateTime dayOf(int n) { return addDays(DateTime{2026, 1, 1, 9, 0, 0}, n); }
double weightOf(int n) { return 60 + (n % 40) * 0.25; }
std::string idOf(int n) { return std::to_string(100000000000000 + n); }

[[noreturn]] void writeForever(const std::filesystem::path& dir, int ready) {
  TestApp t(appIn(dir));
  t.startUp();
  App& a = t.app();
  const char go = 1;
  (void)::write(ready, &go, 1);
  // Day n again after a kill: the friend list is written last.
  for (int n = static_cast<int>(std::min(t.g().ListaCoach.size(), t.g().ListaAmiciSelezionati.size()));; ++n) {
    t.calendar().set(dayOf(n));
    (void)body::recordWeightKg(a, weightOf(n));
    (void)recordFinishedWorkout(a);
    t.g().ListaCoach.resize(n);  // a coach that did not reach the disk is offered again
    t.g().ListaCoach.push_back(idOf(n));
    (void)saveListFile(a, t.g().File_Ini_Lista_Coach, t.g().ListaCoach);
    t.g().ListaAmiciSelezionati = t.g().ListaCoach;
    (void)saveListFile(a, t.g().File_Ini_Lista_Amici_Selezionati, t.g().ListaAmiciSelezionati);
    (void)writeSetting(a, SettingsFile::kInfoBase, "PuntiUP", n + 1);
  }
}

// What a start after the kill finds: every store whole, the two weight maps day for day the
// same weights, each workout's calories both in the calorie map and in the totals.
struct Found {
  int coaches = 0, points = 0, workouts = 0;
};
Found checkAfterKill(const std::filesystem::path& dir, int round) {
  SCOPED_TRACE("round " + std::to_string(round));
  TestApp t(appIn(dir));
  EXPECT_TRUE(t.startUp());
  App& a = t.app();
  Found f;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " left by an interrupted write";
    EXPECT_EQ(name.find(".unreadable-"), std::string::npos) << name << ": a torn file";
  }
  const AppGlobals& g = t.g();
  for (const std::string* file : {&g.NomeFileTrackPesoInKg, &g.NomeFileTrackPesoInLb, &g.NomeFileTrackCalorie,
                                  &g.NomeFileMetabo})
    EXPECT_TRUE(loadMapFile(a, *file)) << *file;

  const ValueMap kg = body::readWeightMap(a, false), lb = body::readWeightMap(a, true);
  EXPECT_EQ(kg.size(), lb.size());
  for (const auto& [day, value] : kg) {
    EXPECT_TRUE(lb.contains(day)) << day << " only in the kilogram map";
    EXPECT_EQ(mapNumber(lb, day, -1), poundsFromKg(mapNumber(kg, day, 0))) << day;
  }

  double mapCalories = 0;
  const ValueMap calories = readMapFile(a, g.NomeFileTrackCalorie);
  for (const auto& [day, value] : calories) mapCalories += mapNumber(calories, day, 0);
  EXPECT_EQ(mapCalories, readSetting(a, SettingsFile::kInfoBase, "CalorieTotali", 0))
      << "every workout's calories in the calorie map, and only those";
  EXPECT_EQ(readSettingText(a, SettingsFile::kInfoBase, kCalorieInSospesoGiorno, ""), "")
      << "the note of a calorie entry is cleared once the map holds it";

  // The lists grow one id at a time and lose none.
  EXPECT_GE(g.ListaAmiciSelezionati.size() + 1, g.ListaCoach.size());
  for (std::size_t i = 0; i < g.ListaCoach.size(); ++i) EXPECT_EQ(g.ListaCoach[i], idOf(static_cast<int>(i)));
  for (std::size_t i = 0; i < g.ListaAmiciSelezionati.size(); ++i)
    EXPECT_EQ(g.ListaAmiciSelezionati[i], idOf(static_cast<int>(i)));
  f.coaches = static_cast<int>(g.ListaCoach.size());
  f.points = static_cast<int>(g.PuntiUP);
  f.workouts = static_cast<int>(g.NumeroAllenamenti);
  return f;
}

TEST(CrashConsistency, KilledAppWritesAreMadeWholeAtTheNextStart) {
  TempFolder dir;
  std::mt19937 random(20261226);
  Found last;
  for (int round = 0; round < 60; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      writeForever(dir.path(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1) << "the writer started";
    ::close(pipeFds[0]);
    ::usleep(std::uniform_int_distribution<int>(0, 200000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    Found now = checkAfterKill(dir.path(), round);
    if (::testing::Test::HasFailure()) break;
    EXPECT_GE(now.coaches, last.coaches);  // nothing stored earlier is lost
    EXPECT_GE(now.points, last.points);
    EXPECT_GE(now.workouts, last.workouts);
    last = now;
  }
  EXPECT_GT(last.coaches, 20) << "the writers did get work done";
}

}  // namespace
