/*
 * Checks the date arithmetic, the text forms of a date, and the two calendars that supply the
 * current time. Most of it works on plain DateTime values built by at(), with no clock involved.
 * FixedCalendar moves when a test advances its frames, so its results repeat exactly, and the last
 * test alone reads the real clock.
 */
#include <gtest/gtest.h>

#include "backends/headless/fixed_calendar.h"

namespace {

DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }

TEST(Calendar, DayKeyHasNoPadding) {
  EXPECT_EQ(dayKey(at(2026, 3, 5)), "5-3-2026");
  EXPECT_EQ(dayKey(at(2026, 12, 31)), "31-12-2026");
  EXPECT_EQ(dayKey(at(2026, 10, 1)), "1-10-2026");
}

TEST(Calendar, DayArithmeticAcrossMonthYearAndLeapDays) {
  struct Case {
    DateTime from;
    int days;
    DateTime to;
  };
  // The time of day is carried along unchanged. 2000 is a leap year and 1900 is not, since a
  // century must divide by 400. From 15 January, 33 days use up the 16 left in the month and end
  // on 17 February.
  const Case cases[] = {
      {at(2026, 1, 31, 8), 1, at(2026, 2, 1, 8)},     {at(2026, 12, 31, 23, 59, 59), 1, at(2027, 1, 1, 23, 59, 59)},
      {at(2024, 2, 28), 1, at(2024, 2, 29)},          {at(2025, 2, 28), 1, at(2025, 3, 1)},
      {at(2000, 2, 28), 1, at(2000, 2, 29)},          {at(1900, 2, 28), 1, at(1900, 3, 1)},
      {at(2026, 3, 1), -1, at(2026, 2, 28)},          {at(2026, 1, 1), -1, at(2025, 12, 31)},
      {at(2026, 1, 15), 33, at(2026, 2, 17)},         {at(2026, 12, 20), 33, at(2027, 1, 22)},
      {at(2024, 1, 1), 366, at(2025, 1, 1)},          {at(2026, 5, 10), 0, at(2026, 5, 10)},
  };
  for (const auto& c : cases) EXPECT_EQ(addDays(c.from, c.days), c.to) << formatDateTime(c.from) << " + " << c.days;
}

TEST(Calendar, DaysAheadAtHour) {
  // The minutes and seconds of the start are dropped: 21:15:07 becomes exactly 17:00:00, two days
  // on and in the next year.
  EXPECT_EQ(daysAheadAtHour(at(2026, 12, 30, 21, 15, 7), 2, 17), at(2027, 1, 1, 17, 0, 0));
  EXPECT_EQ(daysAheadAtHour(at(2026, 2, 27, 9, 30), 7, 0), at(2026, 3, 6, 0, 0, 0));
}

TEST(Calendar, SecondsArithmeticAndEpoch) {
  EXPECT_EQ(addSeconds(at(2026, 12, 31, 23, 59, 30), 45), at(2027, 1, 1, 0, 0, 15));
  EXPECT_EQ(addSeconds(at(2026, 1, 1, 0, 0, 10), -20), at(2025, 12, 31, 23, 59, 50));
  EXPECT_EQ(toEpochSeconds(at(1970, 1, 1)), 0);
  // Times before 1970 must round down to the day before, not towards zero.
  EXPECT_EQ(fromEpochSeconds(-1), at(1969, 12, 31, 23, 59, 59));
  // This date lies beyond January 2038, where a signed 32-bit count of seconds overflows.
  EXPECT_EQ(fromEpochSeconds(toEpochSeconds(at(2038, 6, 15, 12, 1, 2))), at(2038, 6, 15, 12, 1, 2));
}

TEST(Calendar, Weekday) {
  // Days count from 1 for Sunday to 7 for Saturday.
  EXPECT_EQ(at(1970, 1, 1).weekday(), 5);   // Thursday
  EXPECT_EQ(at(2026, 3, 1).weekday(), 1);   // Sunday
  EXPECT_EQ(at(2026, 3, 7).weekday(), 7);   // Saturday
  EXPECT_EQ(at(2024, 2, 29).weekday(), 5);  // Thursday
}

TEST(Calendar, FormatAndParse) {
  EXPECT_EQ(formatDateTime(at(2026, 3, 5, 7, 8, 9)), "2026-03-05 07:08:09");
  DateTime d;
  // The seconds may be left out and are then 0.
  ASSERT_TRUE(parseDateTime("2026-03-05 07:08", d));
  EXPECT_EQ(d, at(2026, 3, 5, 7, 8, 0));
  ASSERT_TRUE(parseDateTime("2024-02-29 23:59:59", d));
  EXPECT_EQ(d, at(2024, 2, 29, 23, 59, 59));
  DateTime untouched = at(2000, 1, 1);
  for (std::string_view bad : {"", "2026-3-5 07:08", "2026-02-29 10:00", "2026-13-01 10:00", "2026-01-01 24:00",
                               "2026-01-01 10:60", "2026-01-01 10:00:60", "2026-01-01T10:00", "2026-01-01 10:00:",
                               "abcd-ef-gh ij:kl", "2026-01-00 10:00"}) {
    // A refused text must leave the output as it was, so each one starts from a known date.
    DateTime out = untouched;
    EXPECT_FALSE(parseDateTime(bad, out)) << bad;
    EXPECT_EQ(out, untouched);
  }
}

TEST(Calendar, FixedCalendarMovesThirtyFramesASecond) {
  FixedCalendar cal(at(2026, 12, 31, 23, 59, 59));
  cal.advanceFrames(29);
  EXPECT_EQ(cal.now(), at(2026, 12, 31, 23, 59, 59));
  cal.advanceFrames(1);
  EXPECT_EQ(cal.now(), at(2027, 1, 1, 0, 0, 0));
  // One hour and half a second: the 15 frames left over are kept, and the next 15 complete the
  // second.
  cal.advanceFrames(30 * 3600 + 15);
  cal.advanceFrames(15);
  EXPECT_EQ(cal.now(), at(2027, 1, 1, 1, 0, 1));
  cal.set(at(2026, 6, 1, 8));
  cal.advanceFrames(29);
  EXPECT_EQ(cal.now(), at(2026, 6, 1, 8));
}

TEST(Calendar, SystemCalendarGivesAPlausibleDate) {
  // Needs a machine whose clock is set to 2024 or later.
  DateTime now = SystemCalendar().now();
  EXPECT_GE(now.year, 2024);
  // Using the same variable for both is fine, because the text is complete before parsing writes
  // to it.
  EXPECT_EQ(parseDateTime(formatDateTime(now), now), true);
}

}  // namespace
