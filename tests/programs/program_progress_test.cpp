/*
 * Checks how a user's progress through a program is stored and which decisions follow from it. The
 * storage tests write with recordWorkout, recordRestDay, restartCycle or clearAdvance, then read
 * back through readProgress or straight from the settings file. Keys end in the program id, which
 * keeps programs apart. The remaining tests call pure functions that take the day numbers and
 * counts as arguments and need no app.
 */
#include "services/program_progress.h"

#include <gtest/gtest.h>

#include "core/stores.h"
#include "programs_support.h"

namespace {

// Reads the raw key, because readProgress returns a default for an absent one and so can't show
// whether anything was written.
std::string stored(TestApp& t, std::string_view section, const std::string& key) {
  return t.ini(t.g().IniPrincipale, section, key).value_or("missing");
}

TEST(ProgramProgress, FreshProgramStartsAtDayOneWithZeroCounts) {
  auto t = programsApp();
  const ProgramProgress p = readProgress(t->app(), "P1");
  EXPECT_EQ(p.GiornoProgramma, 1);
  EXPECT_EQ(p.Avanzare, 0);
  EXPECT_EQ(p.Contatore, 0);
  EXPECT_EQ(p.ContatoreTot, 0);
}

TEST(ProgramProgress, UnlockingRuleOfAFinishedWorkout) {
  struct Case {
    int unlocked, day, expected;
  } cases[] = {
      {1, 1, 2},  // the unlocked day unlocks the next
      {3, 1, 3},  // an earlier day changes nothing
      {3, 5, 6},  // a later day (debug mode) unlocks the day after it
  };
  // Each case gets a new app so that the counts start from zero; the expected day is the larger of
  // unlocked and day + 1.
  for (const Case& c : cases) {
    auto t = programsApp();
    t->writeIni(t->g().IniPrincipale, "InfoProgrammi", "GiornoProgrammaP1", std::to_string(c.unlocked));
    {
      // The inner scope destroys the settings object before readProgress runs, so the read follows
      // the end of writing.
      SettingsFile s(t->app());
      recordWorkout(s, "P1", c.day);
    }
    const ProgramProgress p = readProgress(t->app(), "P1");
    EXPECT_EQ(p.GiornoProgramma, c.expected) << c.unlocked << " " << c.day;
    EXPECT_EQ(p.Contatore, 1);
    EXPECT_EQ(p.ContatoreTot, 1);
    EXPECT_EQ(p.Avanzare, 1);
  }
}

TEST(ProgramProgress, RestDayGrowsOnlyTheAdvanceCount) {
  auto t = programsApp();
  recordRestDay(t->app(), "P1", 1);
  recordRestDay(t->app(), "P1", 1);  // an earlier day now
  const ProgramProgress p = readProgress(t->app(), "P1");
  EXPECT_EQ(p.GiornoProgramma, 2);
  EXPECT_EQ(p.Avanzare, 2);
  // The workout counters must not be created at all, not even as 0.
  EXPECT_EQ(stored(*t, "InfoContatori", "ContatoreP1"), "missing");
  EXPECT_EQ(stored(*t, "InfoContatori", "ContatoreTotP1"), "missing");
  // Another program's record is its own.
  EXPECT_EQ(readProgress(t->app(), "P2").GiornoProgramma, 1);
}

TEST(ProgramProgress, CycleRestartAndAdvanceClear) {
  auto t = programsApp();
  // Finishing days 1, 2 and 3 in order moves the unlocked day from 1 to 4, one past the last.
  for (int d = 1; d <= 3; ++d) recordRestDay(t->app(), "P1", d);
  EXPECT_EQ(readProgress(t->app(), "P1").GiornoProgramma, 4);
  restartCycle(t->app(), "P1");
  clearAdvance(t->app(), "P1");
  // After both calls the keys hold explicit starting values; they are not removed.
  EXPECT_EQ(stored(*t, "InfoProgrammi", "GiornoProgrammaP1"), "1");
  EXPECT_EQ(stored(*t, "InfoAvanzatori", "AvanzareP1"), "0");
}

// The unlocked day comes first and the day asked about second: with 3 unlocked, day 2 is done. The
// last argument of dayOpens overrides the lock, so day 9 opens with only day 1 unlocked.
TEST(ProgramProgress, DayStates) {
  EXPECT_EQ(dayState(2, 2), DayState::Today);
  EXPECT_EQ(dayState(3, 2), DayState::Done);
  EXPECT_EQ(dayState(1, 2), DayState::Locked);
  EXPECT_TRUE(dayOpens(2, 2, false));
  EXPECT_TRUE(dayOpens(3, 1, false));
  EXPECT_FALSE(dayOpens(1, 2, false));
  EXPECT_TRUE(dayOpens(1, 9, true));
}

TEST(ProgramProgress, WhatFollowsACycle) {
  struct Case {
    const char* prossimo;
    bool exists;
    NextStep expected;
  } cases[] = {
      {"RESETTA", false, NextStep::Repeat}, {"RESETTAPRO", false, NextStep::Repeat},
      {"NO", false, NextStep::Nothing},     {"P77", true, NextStep::NextLevel},
      {"P99", false, NextStep::Nothing},    {"", false, NextStep::Nothing},
  };
  // The RESETTA words repeat the cycle even though exists is false, whereas an id such as P77
  // leads on only when its program exists.
  for (const Case& c : cases) EXPECT_EQ(nextStep(c.prossimo, c.exists), c.expected) << c.prossimo;
  // The check opens its dialog only once the unlocked day is past the last day.
  EXPECT_EQ(endOfCycle(3, 3, NextStep::Repeat), NextStep::Nothing);
  EXPECT_EQ(endOfCycle(4, 3, NextStep::Repeat), NextStep::Repeat);
  // With a last day of 0, the starting day 1 is already past the end.
  EXPECT_EQ(endOfCycle(1, 0, NextStep::NextLevel), NextStep::NextLevel);
}

TEST(ProgramProgress, AdvanceThresholdOfOneDayPrograms) {
  // The count must exceed the threshold: 3 against 3 offers nothing, 4 does. A threshold of 0
  // turns the offer off even at a count of 10.
  EXPECT_FALSE(advanceOffered("P2", true, 3, 3));
  EXPECT_TRUE(advanceOffered("P2", true, 3, 4));
  EXPECT_FALSE(advanceOffered("P2", true, 0, 10));
  EXPECT_FALSE(advanceOffered("NO", true, 3, 10));
  EXPECT_FALSE(advanceOffered("P99", false, 3, 10));
}

}  // namespace
