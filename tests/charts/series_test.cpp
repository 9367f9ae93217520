// The charts' sampling and placement, on maps built in the test: what each point shows and
// where it sits, before any screen draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tracking_diet/chart_series.h"

namespace {

using chart::Range;

const DateTime kToday{2026, 12, 26, 9, 0, 0};

std::string back(int days) { return dayKey(addDays(kToday, -days)); }

std::vector<double> valuesOf(const std::vector<chart::Point>& p) {
  std::vector<double> v;
  for (const auto& x : p) v.push_back(x.value);
  return v;
}
std::vector<std::string> labelsOf(const std::vector<chart::Point>& p) {
  std::vector<std::string> v;
  for (const auto& x : p) v.push_back(x.label);
  return v;
}

TEST(ChartSeries, RangeTextsAndWeekLabels) {
  EXPECT_EQ(chart::rangeOf("Settimana"), Range::Week);
  EXPECT_EQ(chart::rangeOf("Mese"), Range::Month);
  EXPECT_EQ(chart::rangeOf("6Mesi"), Range::SixMonths);
  EXPECT_EQ(chart::rangeOf("anything"), Range::Week);
  EXPECT_EQ(chart::weekLabel(DateTime{2026, 3, 5}), "5/3");
  auto week = chart::weightPoints({}, kToday, Range::Week, 0);
  EXPECT_EQ(labelsOf(week), (std::vector<std::string>{"20/12", "21/12", "22/12", "23/12", "24/12", "25/12", "26/12"}));
}

TEST(ChartSeries, WeekCarriesTheLastValueAndFallsBackForItsFirstDay) {
  struct Case {
    const char* what;
    ValueMap map;
    double profile;
    std::vector<double> want;
  } cases[] = {
      {"entries on days 1, 3 and 6", {{back(6), 80.0}, {back(4), 81.0}, {back(1), 82.0}}, 0,
       {80, 80, 81, 81, 81, 82, 82}},
      // 10-12 sorts before 9-12 as text; the newest by date is 10-12. A later day and keys that
      // are no date do not count.
      {"day 1 takes the newest earlier entry by date",
       {{"9-12-2026", 70.0}, {"10-12-2026", 71.0}, {"3-1-2027", 99.0}, {"junk", 5.0}, {"12-x-2026", 6.0},
        {back(3), 75.0}},
       60, {71, 71, 71, 75, 75, 75, 75}},
      {"an earlier year counts", {{"30-12-2025", 64.0}, {back(0), 66.0}}, 0, {64, 64, 64, 64, 64, 64, 66}},
      {"no earlier entry: the week's first stored value", {{back(2), 77.0}, {back(0), 78.0}}, 60,
       {77, 77, 77, 77, 77, 77, 78}},
      {"nothing at all: the profile weight", {}, 68.5, {68.5, 68.5, 68.5, 68.5, 68.5, 68.5, 68.5}},
      {"values stored as text", {{back(6), std::string("72.50")}, {back(0), std::string("72")}}, 0,
       {72.5, 72.5, 72.5, 72.5, 72.5, 72.5, 72}},
      {"the start-up seed 0 is a weight", {{back(6), 0.0}, {back(0), 80.0}}, 70, {0, 0, 0, 0, 0, 0, 80}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(valuesOf(chart::weightPoints(c.map, kToday, Range::Week, c.profile)), c.want) << c.what;
  }
}

TEST(ChartSeries, MonthPointsAWeekApart) {
  // One entry 30 days ago besides today's feeds the three older points, each labelled with it.
  ValueMap one{{back(30), 60.0}, {back(0), 70.0}};
  auto m = chart::weightPoints(one, kToday, Range::Month, 0);
  EXPECT_EQ(valuesOf(m), (std::vector<double>{60, 60, 60, 70}));
  EXPECT_EQ(labelsOf(m), (std::vector<std::string>{back(30), back(30), back(30), back(0)}));

  // Nothing 7 to 33 days back: today's value, labelled with the nominal days.
  ValueMap none{{back(0), 70.0}, {back(3), 90.0}, {back(34), 50.0}};
  m = chart::weightPoints(none, kToday, Range::Month, 0);
  EXPECT_EQ(valuesOf(m), (std::vector<double>{70, 70, 70, 70}));
  EXPECT_EQ(labelsOf(m), (std::vector<std::string>{back(21), back(14), back(7), back(0)}));

  // Each window takes its newest entry; the windows overlap.
  ValueMap spread{{back(8), 71.0}, {back(15), 72.0}, {back(20), 73.0}, {back(25), 74.0}, {back(0), 70.0}};
  m = chart::weightPoints(spread, kToday, Range::Month, 0);
  EXPECT_EQ(valuesOf(m), (std::vector<double>{74, 72, 71, 70}));
  EXPECT_EQ(labelsOf(m), (std::vector<std::string>{back(25), back(15), back(8), back(0)}));

  // Today without an entry: the newest earlier one, else the profile weight.
  m = chart::weightPoints(ValueMap{{back(3), 71.0}}, kToday, Range::Month, 60);
  EXPECT_EQ(valuesOf(m), (std::vector<double>{71, 71, 71, 71}));
  m = chart::weightPoints(ValueMap{}, kToday, Range::Month, 60);
  EXPECT_EQ(valuesOf(m), (std::vector<double>{60, 60, 60, 60}));
}

TEST(ChartSeries, SixMonthsPointsThirtyDaysApartWithNominalLabels) {
  ValueMap one{{back(45), 65.0}, {back(0), 70.0}};
  auto s = chart::weightPoints(one, kToday, Range::SixMonths, 0);
  EXPECT_EQ(valuesOf(s), (std::vector<double>{65, 65, 65, 65, 65, 70}));
  EXPECT_EQ(labelsOf(s), (std::vector<std::string>{back(150), back(120), back(90), back(60), back(30), back(0)}));

  // The windows reach 180 days back, inclusive; 181 is out of every one.
  ValueMap edges{{back(180), 90.0}, {back(181), 10.0}, {back(150), 85.0}, {back(0), 80.0}};
  s = chart::weightPoints(edges, kToday, Range::SixMonths, 0);
  EXPECT_EQ(valuesOf(s), (std::vector<double>{85, 85, 85, 85, 85, 80}));
  s = chart::weightPoints(ValueMap{{back(180), 90.0}, {back(0), 80.0}}, kToday, Range::SixMonths, 0);
  EXPECT_EQ(valuesOf(s), (std::vector<double>{90, 90, 90, 90, 90, 80}));
}

TEST(ChartSeries, CaloriesCountMissingDaysAsZeroWithoutCarrying) {
  auto w = chart::caloriePoints(ValueMap{{back(2), 250.0}, {back(0), std::string("12.5")}}, kToday, Range::Week);
  EXPECT_EQ(valuesOf(w), (std::vector<double>{0, 0, 0, 0, 250, 0, 12.5}));

  ValueMap month{{back(10), 300.0}, {back(40), 999.0}};
  auto m = chart::caloriePoints(month, kToday, Range::Month);
  EXPECT_EQ(valuesOf(m), (std::vector<double>{0, 0, 300, 0}));
  EXPECT_EQ(labelsOf(m), (std::vector<std::string>{back(21), back(14), back(10), back(0)}));

  ValueMap six{{back(45), 200.0}, {back(0), 50.0}};
  auto s = chart::caloriePoints(six, kToday, Range::SixMonths);
  EXPECT_EQ(valuesOf(s), (std::vector<double>{0, 0, 0, 0, 200, 50}));
  EXPECT_EQ(labelsOf(s), (std::vector<std::string>{back(150), back(120), back(90), back(60), back(30), back(0)}));
}

TEST(ChartSeries, PlacementAroundTheMiddleValue) {
  auto pts = [](std::vector<double> v) {
    std::vector<chart::Point> p;
    for (double x : v) p.push_back({x, ""});
    return p;
  };
  // 72.5 and 70 around 71.25: +1.25 and -1.25 round to +-1 kg, 4 px each.
  chart::Placement p = chart::place(pts({70, 72.5, 70, 72.5, 70, 72.5, 70}), 4, 576, 400);
  EXPECT_DOUBLE_EQ(p.medio, 71.25);
  EXPECT_DOUBLE_EQ(p.spazio, 10);
  EXPECT_DOUBLE_EQ(p.altezza, 410);
  EXPECT_DOUBLE_EQ(p.offsets[0], -4);
  EXPECT_DOUBLE_EQ(p.offsets[1], 4);
  EXPECT_DOUBLE_EQ(p.distanza, 536.0 / 7);
  EXPECT_DOUBLE_EQ(chart::columnX(p, 0), 20 + 268.0 / 7);

  // All equal: no span, every point on the middle line.
  p = chart::place(pts({80, 80, 80, 80}), 2, 576, 400);
  EXPECT_DOUBLE_EQ(p.spazio, 0);
  EXPECT_DOUBLE_EQ(p.altezza, 400);
  for (double o : p.offsets) EXPECT_DOUBLE_EQ(o, 0);

  // Exact halves round away from zero.
  p = chart::place(pts({70, 71}), 4, 576, 400);
  EXPECT_DOUBLE_EQ(p.offsets[0], -4);
  EXPECT_DOUBLE_EQ(p.offsets[1], 4);

  // The start-up 0 pulls the minimum down: the card grows by the whole weight times the scale.
  p = chart::place(pts({0, 80}), 4, 576, 400);
  EXPECT_DOUBLE_EQ(p.altezza, 720);
  EXPECT_DOUBLE_EQ(p.offsets[0], -160);
}

TEST(ChartSeries, AHugeSpanIsDrawnSmallerInsideTheCap) {
  auto pts = [](std::vector<double> v) {
    std::vector<chart::Point> p;
    for (double x : v) p.push_back({x, ""});
    return p;
  };
  for (double big : {5000.0, 1e12, 1e300, 1e308}) {
    chart::Placement p = chart::place(pts({70, big, 71}), 4, 576, 400);
    EXPECT_LE(p.altezza, chart::kMaxCardHeight) << big;
    EXPECT_GT(p.altezza, 400) << big;
    for (double o : p.offsets) {
      EXPECT_TRUE(std::isfinite(o)) << big;
      EXPECT_LE(std::fabs(o), p.spazio / 2 + p.scala) << big << " stays on the card";
    }
  }
  // Within the cap the asked scale holds.
  chart::Placement p = chart::place(pts({70, 1000}), 4, 576, 400);
  EXPECT_DOUBLE_EQ(p.scala, 4);
}

TEST(ChartSeries, ValuesThatAreNoNumberCountAsZero) {
  ValueMap m{{back(0), std::string("abc")}, {back(1), std::numeric_limits<double>::infinity()}};
  auto w = chart::caloriePoints(m, kToday, Range::Week);
  EXPECT_EQ(w[6].value, 0);
  EXPECT_EQ(w[5].value, 0);
}

}  // namespace
