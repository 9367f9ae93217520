// The record a finished workout leaves in the stores, from a fresh install and a used one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "after_workout_support.h"
#include "player/obj_finale.h"

using namespace after_test;

namespace {

// The settings rows of the record, as stored.
struct Rows {
  // One value, contatori, is compared with two rows, the program's counter and its running total,
  // so this only suits histories where both grew together. The members are doubles because
  // settings numbers are read back that way, and a member left out of a designated initializer is
  // expected to be 0.
  double minuti, punti, allenamenti, contatori, avanzare, giorno, calorie;
};
// The keys carry the program name PFINE, so the helper only fits a Road that finished that
// program. It uses EXPECT and not ASSERT, so one wrong row doesn't hide the others.
void expectRows(Road& r, const Rows& w) {
  EXPECT_EQ(r.setting("InfoBase", "MinutiAllenamento"), w.minuti);
  EXPECT_EQ(r.setting("InfoBase", "RaccoltaPunti"), w.punti);
  EXPECT_EQ(r.setting("InfoBase", "NumeroAllenamenti"), w.allenamenti);
  EXPECT_EQ(r.setting("InfoContatori", "ContatorePFINE"), w.contatori);
  EXPECT_EQ(r.setting("InfoContatori", "ContatoreTotPFINE"), w.contatori);
  EXPECT_EQ(r.setting("InfoAvanzatori", "AvanzarePFINE"), w.avanzare);
  EXPECT_EQ(r.setting("InfoProgrammi", "GiornoProgrammaPFINE"), w.giorno);
  EXPECT_EQ(r.setting("InfoBase", "CalorieTotali"), w.calorie);
}

// Reads in binary so the bytes compare exactly. A file that cannot be opened yields an empty
// string, which then fails the comparison instead of throwing.
std::string readWhole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(WorkoutRecord, FreshInstallWritesEveryRowBeforeTheFirstFrame) {
  Road r;
  const std::string today = todayKey(r.t().app());
  // Today's entry has to start at 0, otherwise the 100 checked at the end would not prove that
  // finish() added the calories.
  ASSERT_EQ(r.caloriesOn(today), 0) << "start-up seeds today's entry";
  // No frame is run after this call, so whatever is checked below must already have been written
  // on arrival at the final screen.
  r.finish();

  // In memory.
  EXPECT_EQ(r.g().GlobalNumeroEsercizio, 1);
  EXPECT_EQ(r.g().NumeroAllenamenti, 1);
  EXPECT_EQ(r.g().RaccoltaPunti, 1);
  EXPECT_EQ(r.g().MinutiAllenamento, 20);
  // In the settings store.
  expectRows(r, {.minuti = 20, .punti = 1, .allenamenti = 1, .contatori = 1, .avanzare = 1, .giorno = 2,
                 .calorie = 100});
  // In the calorie map.
  EXPECT_EQ(r.caloriesOn(today), 100);
  // The screen view goes to the tracker on phones only; the desktop build sends none.
  for (const auto& rec : r.t().fakes().analytics->records) EXPECT_NE(rec.kind, "screen");
}

// Both runs share one save folder, and each Road lives in its own block so that the first app is
// gone before the second opens the same files.
TEST(WorkoutRecord, UsedInstallAddsUpOnOneDayAndStartsANewEntryTheNextDay) {
  const auto save = tempFolder("after-save");
  TestOptions o;
  o.saveDir = save;
  // Late on the last day of the year, so the second run changes day, month and year at once. Day
  // keys have no leading zeros: the next one is 1-1-2027.
  o.date = DateTime{2026, 12, 31, 22, 0, 0};
  {
    Road r({}, o);
    r.finish();
    r.finish();  // a second workout on the same day
    EXPECT_EQ(r.caloriesOn("31-12-2026"), 200);
    EXPECT_EQ(r.setting("InfoBase", "NumeroAllenamenti"), 2);
  }
  o.date = DateTime{2027, 1, 1, 7, 30, 0};
  {
    Road r({}, o);
    // The counts come back from the store at start-up and go on from there.
    EXPECT_EQ(r.g().NumeroAllenamenti, 2);
    EXPECT_EQ(r.g().RaccoltaPunti, 2);
    // Plays day 2 of the program, which leaves day 3 unlocked.
    r.finish(2);
    EXPECT_EQ(r.g().NumeroAllenamenti, 3);
    // Three workouts of 20 minutes and 100 calories give 60 and 300. The giorno value is also 3,
    // but for another reason: it is the day just played plus one, not a count of workouts.
    expectRows(r, {.minuti = 60, .punti = 3, .allenamenti = 3, .contatori = 3, .avanzare = 3, .giorno = 3,
                   .calorie = 300});
    EXPECT_EQ(r.caloriesOn("31-12-2026"), 200) << "earlier days are kept";
    EXPECT_EQ(r.caloriesOn("1-1-2027"), 100);
  }
  // The folder was handed in through the options and is shared by both runs, so the test removes
  // it itself once both apps are closed.
  std::filesystem::remove_all(save);
}

TEST(WorkoutRecord, UnlockingFollowsTheDayPlayed) {
  struct Case {
    // The expected value is the larger of the unlocked day and the played day plus one. With 4
    // unlocked and 2 played, 3 is below 4 and 4 stays; with 2 unlocked and 5 played, 6 wins.
    int unlocked, played, after;
  } cases[] = {
      {1, 1, 2},  // the day to do unlocks the next one
      {4, 2, 4},  // a done day changes nothing
      {2, 5, 6},  // a later day (debug mode) unlocks the day after it
      {3, 3, 4},
  };
  for (const Case& c : cases) {
    // A new Road for each case, so the workout counter checked at the end is 1 every time.
    Road r;
    // The rows are written after start-up, so the case passes only if finishing works from the
    // stored values and not from ones remembered earlier.
    r.t().writeIni("Data_1.ini", "InfoProgrammi", "GiornoProgrammaPFINE", std::to_string(c.unlocked));
    r.t().writeIni("Data_1.ini", "InfoAvanzatori", "AvanzarePFINE", "4");
    r.finish(c.played);
    EXPECT_EQ(r.setting("InfoProgrammi", "GiornoProgrammaPFINE"), c.after) << c.unlocked << " / " << c.played;
    EXPECT_EQ(r.setting("InfoAvanzatori", "AvanzarePFINE"), 5) << "Avanzare grows whatever the day";
    EXPECT_EQ(r.setting("InfoContatori", "ContatorePFINE"), 1);
  }
}

TEST(WorkoutRecord, OnlyThe11thAnd33rdWorkoutMakeTheSharePromptDueAgain) {
  // Each threshold is tried with its neighbours: 10 leads to the 11th workout and 32 to the 33rd,
  // while 9, 11, 31 and 33 lead to the 10th, 12th, 32nd and 34th, which must leave the prompt
  // alone.
  for (double before : {9.0, 10.0, 11.0, 31.0, 32.0, 33.0}) {
    Road r;
    // Only the global is set, not the stored row. The row is still expected to become before + 1,
    // so the new count is taken from memory.
    r.g().NumeroAllenamenti = before;
    // Here 1 means already asked and 0 means due. Starting from 1 in memory and in the store makes
    // a reset visible in both places.
    r.g().ChiediCondividi = 1;
    r.t().writeIni("Data_1.ini", "InfoBase", "ChiediCondividi", "1");
    r.finish();
    const bool due = before + 1 == 11 || before + 1 == 33;
    EXPECT_EQ(r.g().ChiediCondividi, due ? 0 : 1) << "workout " << before + 1;
    EXPECT_EQ(r.setting("InfoBase", "ChiediCondividi"), due ? 0 : 1) << "workout " << before + 1;
    EXPECT_EQ(r.setting("InfoBase", "NumeroAllenamenti"), before + 1);
  }
}

TEST(WorkoutRecord, AnUnreadableCalorieMapIsKeptAsideAndTakesTodaysEntry) {
  Road r;
  const auto map = r.t().saveDir() / "QuorvatTraCalo_01.dat";
  writeFile(map, "not a map at all");
  r.finish();
  // The suffix is the test clock's date and time, so this name changes if the harness starts at
  // another moment.
  EXPECT_EQ(readWhole(r.t().saveDir() / "QuorvatTraCalo_01.dat.unreadable-2026-12-26-09-00-00"), "not a map at all")
      << "the history in the file is kept";
  RecordingDiagnostics diag;
  // Nothing could be read from the old file, so the new map holds today's entry alone.
  EXPECT_EQ(secure_map::load(map, diag), (ValueMap{{"26-12-2026", 100.0}}));
  EXPECT_TRUE(r.t().diag().contains("QuorvatTraCalo_01.dat"));
  // The settings rows are written all the same, and the screen goes on as usual.
  EXPECT_EQ(r.setting("InfoBase", "NumeroAllenamenti"), 1);
  EXPECT_EQ(r.setting("InfoBase", "CalorieTotali"), 100);
  EXPECT_EQ(r.setting("InfoProgrammi", "GiornoProgrammaPFINE"), 2);
  r.t().frames(10);
  // The range is 30 percent either side of the 100 calories.
  EXPECT_TRUE(r.t().hasText("70 - 130"));
}

TEST(WorkoutRecord, AMissingCalorieMapIsCreatedWithToday) {
  Road r;
  // Removed after start-up, because start-up itself puts today's entry into the map.
  std::filesystem::remove(r.t().saveDir() / "QuorvatTraCalo_01.dat");
  r.finish();
  EXPECT_EQ(r.caloriesOn(todayKey(r.t().app())), 100);
}

TEST(WorkoutRecord, ARowWithoutMinutesOrCaloriesAddsNothingAndStillCounts) {
  Road r(Program{.durata = "", .calorie = ""});
  // A total of 35 already stored tells adding nothing apart from resetting the row to 0.
  r.t().writeIni("Data_1.ini", "InfoBase", "MinutiAllenamento", "35");
  r.finish();
  EXPECT_EQ(r.setting("InfoBase", "MinutiAllenamento"), 35);
  EXPECT_EQ(r.setting("InfoBase", "CalorieTotali"), 0);
  EXPECT_EQ(r.caloriesOn(todayKey(r.t().app())), 0);
  EXPECT_EQ(r.setting("InfoBase", "NumeroAllenamenti"), 1);
  EXPECT_EQ(r.setting("InfoContatori", "ContatorePFINE"), 1);
}

TEST(WorkoutRecord, TheDebugRowsArrivalRecordsWithWhateverCursorIsCurrent) {
  // The settings' debug row opens screen 45 directly, with the cursor start-up and home left.
  Road r;
  // Program and day are noted before the screen opens, since the expected row names and the
  // unlocked day are built from them.
  const std::string program = r.g().GlobalProgrammaCorrente;
  const int day = r.g().GlobalGiornoCorrente;
  r.t().rt().gotoRoom(ROOM_FINALE);
  r.t().frames(1);
  ASSERT_EQ(r.t().room(), ROOM_FINALE);
  auto* f = r.t().rt().find<OBJ_FINALE>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(r.g().NumeroAllenamenti, 1);
  EXPECT_EQ(r.setting("InfoBase", "NumeroAllenamenti"), 1);
  EXPECT_EQ(r.setting("InfoContatori", "Contatore" + program), 1) << program;
  EXPECT_EQ(r.setting("InfoAvanzatori", "Avanzare" + program), 1) << program;
  EXPECT_EQ(r.setting("InfoProgrammi", "GiornoProgramma" + program), day + 1) << program;
  // The cursor's program is not fixed here, so the expected minutes and calories come from the
  // screen's own record. They equal the totals because the stores began at zero.
  EXPECT_EQ(r.setting("InfoBase", "MinutiAllenamento"), f->record().Durata);
  EXPECT_EQ(r.setting("InfoBase", "CalorieTotali"), f->record().Calorie);
  EXPECT_EQ(r.caloriesOn(todayKey(r.t().app())), f->record().Calorie);
}

TEST(FinalScreen, ShowsTheRangeAndArmsOkAfterOneFrame) {
  struct Case {
    // The bounds are 70 and 130 percent, rounded to whole numbers: 5 gives 3.5 and 6.5, shown as 4
    // - 7, and 33 gives 23.1 and 42.9, shown as 23 - 43.
    std::string lingua, calorie, heading, label, range;
  } cases[] = {
      {"en", "100", "Workout Complete", "Calories Burned:", "70 - 130"},
      {"it", "5", "Workout Completo", "Calorie Bruciate:", "4 - 7"},
      {"es", "33", "Entrenamiento completado", "Calorías Quemadas:", "23 - 43"},
  };
  for (const Case& c : cases) {
    TestOptions o;
    o.language = c.lingua;
    Road r(Program{.calorie = c.calorie}, o);
    r.finish();
    auto* f = r.t().rt().find<OBJ_FINALE>();
    ASSERT_NE(f, nullptr);
    r.t().frames(2);
    EXPECT_TRUE(f->armed());
    EXPECT_TRUE(r.t().hasText(c.heading)) << c.lingua;
    EXPECT_TRUE(r.t().hasText(c.label)) << c.lingua;
    EXPECT_TRUE(r.t().hasText(c.range)) << c.lingua;
    EXPECT_TRUE(r.t().hasText("OK"));
    EXPECT_FALSE(r.t().hasText("Loading..."));
    // The ring and the OK button are animated, so their final radius and opacity are read only
    // after these further frames.
    r.t().frames(10);
    EXPECT_EQ(f->ringRadius(), 140);
    EXPECT_FLOAT_EQ(f->okAlpha(), 1);
    // Releases outside OK do nothing; the back key neither.
    r.t().tap(f->okLeft() - 2, f->okTop() + 30);
    // Two pixels below the button, as the tap before was two pixels to its left, so the hit area
    // is tested close to its edges.
    r.t().tap(f->okLeft() + 100, f->okTop() + OBJ_FINALE::kOkH + 2);
    r.t().back();
    r.t().frames(20);
    EXPECT_EQ(r.t().room(), ROOM_FINALE);
    EXPECT_EQ(r.g().NumeroAllenamenti, 1) << "the record is written once";
  }
}

TEST(FinalScreen, WithoutCaloriesShowsLoadingAndLeavesAfterOneFrame) {
  // With 0 calories there is no range to show, so the screen offers no OK and has to move on by
  // itself.
  Road r(Program{.calorie = "0"});
  r.finish();
  EXPECT_EQ(r.t().room(), ROOM_FINALE);
  r.t().frames(1);
  EXPECT_TRUE(r.t().hasText("Loading..."));
  EXPECT_FALSE(r.t().hasText("OK"));
  EXPECT_EQ(r.next(30), ROOM_FRASI_DA_CONDIVIDERE);
}
