// Every file a rich session leaves in the save folder, damaged between two runs: the next run
// keeps the damaged file aside, carries over what can still be read of it and stores the
// user's new entry.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "services/body_services.h"
#include "core/stores.h"
#include "platform/text_file.h"
#include "player/workout_record.h"
#include "programs/goals.h"
#include "startup_support.h"

namespace {

constexpr const char* kSettings = "Data_1.ini";
constexpr const char* kGoals = "ListaObiettivi_1.ini";
constexpr const char* kCoaches = "ListaCoach_1.ini";
constexpr const char* kFriends = "ListaAmiciSelezionati_1.ini";
constexpr const char* kCalories = "QuorvatTraCalo_01.dat";
constexpr const char* kKg = "QuorvatTraPesoInKg_01.dat";
constexpr const char* kLb = "QuorvatTraPesoInLb_01.dat";
constexpr const char* kProfile = "QuorvatMeta_01.dat";

// Each call is a whole run of the app on the same folder: destroying the returned app ends that
// run, and the next call has to find everything on disk again. A start that never gets through is
// reported but the app is still returned.
std::unique_ptr<TestApp> startIn(const SaveFolder& save) {
  TestOptions o = startupOptions();
  o.saveDir = save.path;
  auto t = std::make_unique<TestApp>(o);
  EXPECT_TRUE(t->startUp());
  return t;
}

// What a user leaves after a few days: a workout, a weight and an age, goals, a coach, friends.
void richSession(const SaveFolder& save) {
  // The app lives until this function returns, so the session has ended before a test reads or
  // damages the files. A failed ASSERT below leaves only this function, not the test that called
  // it.
  auto app = startIn(save);
  TestApp& t = *app;
  App& a = t.app();
  (void)recordFinishedWorkout(a);
  ASSERT_TRUE(body::recordWeightKg(a, 70));
  ASSERT_TRUE(body::recordAge(a, 40));
  for (int goal : {1, 2, 3}) ASSERT_TRUE(markGoalAchieved(a, goal));
  t.g().ListaCoach = {"100000000000002", "100000000000003"};
  ASSERT_TRUE(saveListFile(a, kCoaches, t.g().ListaCoach));
  t.g().ListaAmiciSelezionati = {"100000000000004", "100000000000005"};
  ASSERT_TRUE(saveListFile(a, kFriends, t.g().ListaAmiciSelezionati));
  // Start from 10 so that the 25 written later by addPoints cannot be mistaken for a value that
  // survived from here.
  ASSERT_TRUE(writeSetting(a, SettingsFile::kInfoBase, "PuntiUP", 10));
}

std::string bytes(const std::filesystem::path& p) { return readTextFile(p); }

// ---- damage ----

using Damage = std::function<std::string(const std::string&)>;

// A line no INI reader can take, in the middle of the file (after its first key line).
Damage iniLine(std::string line) {
  // The first '=' finds the first key line, and the newline after it ends that line. In
  // "[Lists]\n0=abc\n" the '=' is at 9 and the newline at 13, so the bad line goes in at 14 and
  // whole lines stay on both sides of it.
  return [line](const std::string& text) {
    std::size_t second = text.find('\n', text.find('=')) + 1;
    return text.substr(0, second) + line + "\n" + text.substr(second);
  };
}
// Removes the last ']' of the text and leaves the rest as it was. The text must hold one, as erase
// throws when rfind finds nothing.
const Damage kLostBracket = [](const std::string& text) {
  std::string out = text;
  out.erase(out.rfind(']'), 1);
  return out;
};
// The marker is 7 characters long, so offset 9 is the third character after it. Flipping its
// lowest bit leaves the entries themselves untouched, which is why these cases expect the old
// values to be carried over.
const Damage kFlippedByte = [](const std::string& text) {
  std::string out = text;
  out[out.find("sha256 ") + 9] ^= 0x01;
  return out;
};
const Damage kEmpty = [](const std::string&) { return std::string(); };

// ---- the user's next entry and what must be there afterwards ----

struct Case {
  // One damage to one file. act runs in the session that meets the damaged file, check in the
  // session after it, so check sees what reached the disk and not what was left in memory.
  const char* name;
  const char* file;
  Damage damage;
  bool carriesOver;  // whether what the file held before can still be read
  std::function<void(TestApp&)> act;
  std::function<void(TestApp&, bool carriesOver)> check;
};

// The fallback of -1 tells a lost key from one stored as 0 or more.
double setting(TestApp& t, const char* key) { return readSetting(t.app(), SettingsFile::kInfoBase, key, -1); }

void addPoints(TestApp& t) { ASSERT_TRUE(writeSetting(t.app(), SettingsFile::kInfoBase, "PuntiUP", 25)); }
void checkPoints(TestApp& t, bool) {
  EXPECT_EQ(setting(t, "PuntiUP"), 25);
  EXPECT_EQ(setting(t, "NumeroAllenamenti"), 1) << "the keys around the bad line are carried over";
  EXPECT_EQ(setting(t, "RaccoltaPunti"), 1);
  EXPECT_EQ(t.g().NumeroAllenamenti, 1) << "and were read at start-up";
  // This key lives in another section than the points, so one bad line must not cost the
  // neighbouring section either. It reads 2 after the single workout of richSession.
  EXPECT_EQ(readSetting(t.app(), SettingsFile::kInfoProgrammi, "GiornoProgrammaP73", -1), 2);
}

void achieveGoal(TestApp& t) {
  // Load what the file still yields first, so that goal 4 joins goals 1 to 3 instead of standing
  // alone.
  loadAchievedGoals(t.app());
  ASSERT_TRUE(markGoalAchieved(t.app(), 4));
}
void checkGoals(TestApp& t, bool) {
  EXPECT_EQ(loadListFile(t.app(), kGoals), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// One more id in a list that lives in AppGlobals, saved whole as its screen does.
std::function<void(TestApp&)> addTo(std::vector<std::string> AppGlobals::*list, const char* file, const char* id) {
  // The list is not read again here: the id is added to what start-up left in memory. If start-up
  // had lost the old ids, saving the list whole would leave just the new one and the check would
  // fail. The file and id pointers are captured as they are, so pass literals or constants.
  return [=](TestApp& t) {
    (t.g().*list).push_back(id);
    ASSERT_TRUE(saveListFile(t.app(), file, t.g().*list));
  };
}
std::function<void(TestApp&, bool)> listHolds(const char* file, std::vector<std::string> items) {
  // Compares the file, not AppGlobals, and the order counts: the new id must come last.
  return [=](TestApp& t, bool) { EXPECT_EQ(loadListFile(t.app(), file), items); };
}
// These four must stay above kCases, which copies them while it is being initialised; objects of
// one source file are initialised in the order of their definitions.
const auto addCoach = addTo(&AppGlobals::ListaCoach, kCoaches, "100000000000006");
const auto checkCoaches = listHolds(kCoaches, {"100000000000002", "100000000000003", "100000000000006"});
const auto tickFriend = addTo(&AppGlobals::ListaAmiciSelezionati, kFriends, "100000000000007");
const auto checkFriends = listHolds(kFriends, {"100000000000004", "100000000000005", "100000000000007"});

void nextDayWeight(TestApp& t) {
  // Moving to the next day gives the new weight its own key, so the entry of 26-12-2026 can be
  // checked beside it.
  t.calendar().set(DateTime{2026, 12, 27, 8, 0, 0});
  ASSERT_TRUE(body::recordWeightKg(t.app(), 72));
}
void checkWeights(TestApp& t, bool carriesOver) {
  // One weight entry must reach both files, whichever of them was damaged. The pounds are rounded
  // to whole numbers: 72 kg is 158.7 lb and stored as 159, 70 kg is 154.3 lb and stored as 154.
  ValueMap kg = body::readWeightMap(t.app(), false), lb = body::readWeightMap(t.app(), true);
  EXPECT_EQ(mapNumber(kg, "27-12-2026", 0), 72);
  EXPECT_EQ(mapNumber(lb, "27-12-2026", 0), 159);
  if (carriesOver) {
    EXPECT_EQ(mapNumber(kg, "26-12-2026", 0), 70);
    EXPECT_EQ(mapNumber(lb, "26-12-2026", 0), 154);
  }
}

void nextDayWorkout(TestApp& t) {
  t.calendar().set(DateTime{2026, 12, 27, 8, 0, 0});
  ASSERT_TRUE(addTodayCalories(t.app(), 120));
}
void checkCalories(TestApp& t, bool carriesOver) {
  const ValueMap m = readMapFile(t.app(), kCalories);
  EXPECT_EQ(mapNumber(m, "27-12-2026", 0), 120);
  if (carriesOver) {
    // The amount comes from the recorded workout and is not fixed by this test, so being above 0
    // is enough to show the day survived.
    EXPECT_GT(mapNumber(m, "26-12-2026", 0), 0);
  }
}

void enterAge(TestApp& t) { ASSERT_TRUE(body::recordAge(t.app(), 41)); }
void checkProfile(TestApp& t, bool carriesOver) {
  const body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.EtaInAnni, 41);
  if (carriesOver) {
    EXPECT_EQ(p.PesoInKg, 70);
  }
  // The keys are counted in the file itself, because the BodyProfile struct has its fields whether
  // or not the file held them.
  const ValueMap m = readMapFile(t.app(), kProfile);
  EXPECT_EQ(m.size(), 10u) << "the ten keys, whatever was lost";
}

// The NUL cases pass a length, since a string built from a plain literal would end at the NUL;
// "Numero\0Allenamenti = 9" is 22 characters. Were the NUL merely dropped, that line would set
// NumeroAllenamenti to 9, while checkPoints wants 1.
const Case kCases[] = {
    {"stray [ line", kSettings, iniLine("["), true, addPoints, checkPoints},
    {"NUL byte", kSettings, iniLine(std::string("Numero\0Allenamenti = 9", 22)), true, addPoints, checkPoints},
    {"closing bracket lost", kGoals, kLostBracket, true, achieveGoal, checkGoals},
    {"stray [ line", kGoals, iniLine("[Lists"), true, achieveGoal, checkGoals},
    {"closing bracket lost", kCoaches, kLostBracket, true, addCoach, checkCoaches},
    {"NUL byte", kCoaches, iniLine(std::string(1, '\0')), true, addCoach, checkCoaches},
    {"closing bracket lost", kFriends, kLostBracket, true, tickFriend, checkFriends},
    {"flipped byte", kKg, kFlippedByte, true, nextDayWeight, checkWeights},
    {"0-byte file", kKg, kEmpty, false, nextDayWeight, checkWeights},
    {"flipped byte", kLb, kFlippedByte, true, nextDayWeight, checkWeights},
    {"0-byte file", kLb, kEmpty, false, nextDayWeight, checkWeights},
    {"flipped byte", kCalories, kFlippedByte, true, nextDayWorkout, checkCalories},
    {"0-byte file", kCalories, kEmpty, false, nextDayWorkout, checkCalories},
    {"flipped byte", kProfile, kFlippedByte, true, enterAge, checkProfile},
    {"0-byte file", kProfile, kEmpty, false, enterAge, checkProfile},
};

// Returns the contents rather than the names, as the part after ".unreadable-" is not known to the
// test. The size of the result is the number of copies.
std::vector<std::string> keptAside(const SaveFolder& save, const std::string& file) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(save.path))
    if (e.path().filename().string().starts_with(file + ".unreadable-")) out.push_back(bytes(e.path()));
  return out;
}

}  // namespace

TEST(StoreDamage, TheCasesCoverEveryFileOfARichSession) {
  SaveFolder save("damage-files");
  richSession(save);
  std::set<std::string> onDisk, covered;
  for (const auto& e : std::filesystem::directory_iterator(save.path)) onDisk.insert(e.path().filename().string());
  for (const Case& c : kCases) covered.insert(c.file);
  // Equality works in both directions: a new file written by the session needs its own case in
  // kCases, and a case for a file the session does not write fails too.
  EXPECT_EQ(onDisk, covered);
}

TEST(StoreDamage, ADamagedFileIsKeptAsideAndTheNewEntryStored) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.name);
    SaveFolder save("damage");
    richSession(save);
    const std::string damaged = c.damage(bytes(save.path / c.file));
    { std::ofstream(save.path / c.file, std::ios::binary | std::ios::trunc) << damaged; }

    {
      // The inner block ends this run before the folder is inspected and the next one starts.
      auto t = startIn(save);
      c.act(*t);
      EXPECT_TRUE(t->diag().contains(c.file)) << "a diagnostic line names the file";
    }
    EXPECT_EQ(keptAside(save, c.file), std::vector<std::string>{damaged}) << "kept aside once, as it was";
    auto again = startIn(save);  // the next run reads the new entry
    c.check(*again, c.carriesOver);
    // Still one copy after a further start: the file written in its place could be read and was
    // not set aside in turn.
    EXPECT_EQ(keptAside(save, c.file).size(), 1u);
  }
}
