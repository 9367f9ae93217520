// The store check itself: values the readers cannot take are found, sound ones pass.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/diagnostics.h"
#include "platform/secure_map_file.h"
#include "scratch_dir.h"
#include "store_check.h"

namespace {

// Writes the text under the given name and returns what the check finds. The name matters as much
// as the text: storeFileProblems picks its checks by it and passes kinds it does not know, so a
// misspelt name would let the unsound rows through.
std::vector<std::string> problemsOf(const std::string& name, const std::string& text, StoreRules rules = {}) {
  ScratchDir dir("store-check");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the check reads it.
  std::ofstream(dir.path / name) << text;
  return storeFileProblems(dir.path / name, rules);
}

TEST(StoreCheck, SettingsTakeFiniteNumbersAndCountersStayAtZeroOrAbove) {
  struct Case {
    const char* text;
    bool sound;
  } cases[] = {
      {"[InfoBase]\nMinutiAllenamento = 45.5\nNumeroAllenamenti = 3\n", true},
      {"[InfoBase]\nMinutiAllenamento = nan\n", false},
      {"[InfoBase]\nNumeroAllenamenti = inf\n", false},
      {"[InfoBase]\nContatoreTotP5 = -inf\n", false},
      {"[InfoBase]\nMinutiAllenamento = -5\n", false},
      {"[InfoBase]\nRaccoltaPunti = -1\n", false},
      {"[InfoContatori]\nContatoreP75 = -2\n", false},
      {"[InfoProgrammi]\nGiornoP75 = NaN\n", false},
      {"[InfoBase]\nFACEBOOK_name = inf\n", true},  // a text field may hold any text
  };
  // Only whether there are problems is compared, not their wording, so each unsound row should
  // hold a single fault.
  for (const auto& c : cases)
    EXPECT_EQ(problemsOf("Data_1.ini", c.text).empty(), c.sound) << c.text;
  // Only the debug counters screen may push these below 0.
  EXPECT_TRUE(problemsOf("Data_1.ini", "[InfoBase]\nNumeroAllenamenti = -1\nRaccoltaPunti = -3\n", {true}).empty());
  // The debug rule does not reach the minutes: -1 is still a problem here, while the workout count
  // and the points pass below 0.
  EXPECT_FALSE(problemsOf("Data_1.ini", "[InfoBase]\nMinutiAllenamento = -1\n", {true}).empty());
}

// The goals list is the strictest: "1" and "8" pass, while "9", "nan" and a repeated "2" do not.
TEST(StoreCheck, ListsHoldIdsOfTheirKind) {
  struct Case {
    const char* file;
    const char* list;
    bool sound;
  } cases[] = {
      {"ListaCoach_1.ini", R"(["100000000000002","ab_c-9"])", true},
      {"ListaCoach_1.ini", R"(["12,34"])", false},
      {"ListaAmiciSelezionati_1.ini", R"(["me/friends"])", false},
      {"ListaAmiciSelezionati_1.ini", R"([""])", false},
      {"ListaObiettivi_1.ini", R"(["1","8"])", true},
      {"ListaObiettivi_1.ini", R"(["9"])", false},
      {"ListaObiettivi_1.ini", R"(["2","2"])", false},
      {"ListaObiettivi_1.ini", R"(["nan"])", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(problemsOf(c.file, std::string("[Lists]\n0 = ") + c.list + "\n").empty(), c.sound) << c.file << " " << c.list;
}

// Day keys carry no leading zeros, so 5-3-2026 passes and 05-03-2026 fails. The day must exist:
// 29-2 passes in 2024, a leap year, but not in 2026. Text values count as numbers, so "64" passes
// and "inf" fails.
TEST(StoreCheck, DailyMapsAreKeyedByDaysWithFiniteValues) {
  struct Case {
    const char* key;
    MapValue value;
    bool sound;
  } cases[] = {
      {"26-12-2026", 120.5, true},     {"5-3-2026", std::string("64"), true}, {"05-03-2026", 1.0, false},
      {"31-2-2026", 1.0, false},       {"29-2-2024", 1.0, true},            {"29-2-2026", 1.0, false},
      {"26-12-26", 1.0, false},        {"today", 1.0, false},               {"1-1-2026", std::string("inf"), false},
      {"1-1-2026", std::string("nan"), false}, {"1-1-2026", -3.0, false},
  };
  for (const auto& c : cases) {
    ScratchDir dir("store-check-map");
    RecordingDiagnostics diag;
    const auto file = dir.path / "QuorvatTraCalo_01.dat";
    // A failed save ends the test, so no row is judged on a file that was not written.
    ASSERT_TRUE(secure_map::save(file, ValueMap{{c.key, c.value}}, diag));
    EXPECT_EQ(storeFileProblems(file).empty(), c.sound) << c.key;
  }
}

}  // namespace
