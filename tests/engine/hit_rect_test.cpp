// The one rectangle every tap is tested against, and its edge rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/hit_rect.h"

namespace {

// Checks the edge rules of HitRect by testing points in the middle, exactly on an edge and one
// representable double to either side of it. The plain four-value form leaves its edges out,
// holdingTopLeft takes in the left and top ones, and holdingEdges takes in all four. Later tests
// use the same rules on float coordinates, on rectangles that share a line, and on ones built from
// a size or moved.
constexpr double kInf = std::numeric_limits<double>::infinity();
double below(double v) { return std::nextafter(v, -kInf); }
double above(double v) { return std::nextafter(v, kInf); }

TEST(HitRect, EachRuleOwnsTheEdgesItNames) {
  const HitRect control{10, 20, 30, 40};
  const HitRect row = HitRect::holdingTopLeft(10, 20, 30, 40);
  const HitRect menu = HitRect::holdingEdges(10, 20, 30, 40);
  struct Case {
    const char* where;
    double x, y;
    bool control, row, menu;
  } cases[] = {
      {"middle", 20, 30, true, true, true},
      {"left edge", 10, 30, false, true, true},
      {"top edge", 20, 20, false, true, true},
      {"top left corner", 10, 20, false, true, true},
      {"right edge", 30, 30, false, false, true},
      {"bottom edge", 20, 40, false, false, true},
      {"the least step inside the left edge", above(10), 30, true, true, true},
      {"the least step left of the left edge", below(10), 30, false, false, false},
      {"the least step above the top edge", 20, below(20), false, false, false},
      {"the least step right of the right edge", above(30), 30, false, false, false},
      {"the least step below the bottom edge", 20, above(40), false, false, false},
  };
  // Each point goes to the three rectangles side by side: at (30, 30), on the right edge, menu
  // says yes while control and row say no.
  for (const Case& c : cases) {
    EXPECT_EQ(control.contains(c.x, c.y), c.control) << c.where;
    EXPECT_EQ(row.contains(c.x, c.y), c.row) << c.where;
    EXPECT_EQ(menu.contains(c.x, c.y), c.menu) << c.where;
  }
}

TEST(HitRect, AFloatTapOnAFloatEdgeCountsExactlyAsTheOldComparisonDid) {
  // Rows and taps are floats: a tap on 0.1f is on the row's top edge, the float just above
  // it is not; the one step out in double must not reach the float below.
  const float top = 0.1f, tap = 0.1f, justAbove = std::nextafter(top, -1.0f);
  const HitRect row = HitRect::holdingTopLeftOfSize(0, top, 100, 50);
  EXPECT_TRUE(row.contains(50, tap));
  EXPECT_FALSE(row.contains(50, justAbove));
  // 50.0 is a double, so this plain comparison is also made in double and serves as the reference.
  EXPECT_EQ(row.contains(50, tap), tap >= top && tap < top + 50.0);
}

TEST(HitRect, StackedRowsTakeTheirSharedLineOnceAndSideBySideControlsNever) {
  // The rows span y 0 to 50 and 50 to 100, so y 50 is the bottom of one and the top of the other.
  const HitRect upper = HitRect::holdingTopLeftOfSize(0, 0, 100, 50);
  const HitRect lower = HitRect::holdingTopLeftOfSize(0, 50, 100, 50);
  EXPECT_FALSE(upper.contains(40, 50));
  EXPECT_TRUE(lower.contains(40, 50)) << "the line between two rows belongs to the lower one";

  const HitRect left{0, 0, 100, 50}, right{100, 0, 200, 50};
  EXPECT_FALSE(left.contains(100, 25));
  EXPECT_FALSE(right.contains(100, 25)) << "a tap on the line between two controls does nothing";
}

TEST(HitRect, SizeAndShiftGiveTheSameEdges) {
  // These are left, top, width and height, so right is 10 + 30 = 40 and bottom 20 + 40 = 60.
  const HitRect r = HitRect::ofSize(10, 20, 30, 40);
  EXPECT_DOUBLE_EQ(r.right, 40);
  EXPECT_DOUBLE_EQ(r.bottom, 60);
  EXPECT_DOUBLE_EQ(r.width(), 30);
  EXPECT_DOUBLE_EQ(r.height(), 40);
  // A shift moves both edges of an axis by the same amount, so the size stays 30 by 40.
  const HitRect moved = r.shifted(5, -20);
  EXPECT_DOUBLE_EQ(moved.left, 15);
  EXPECT_DOUBLE_EQ(moved.top, 0);
  EXPECT_DOUBLE_EQ(moved.right, 45);
  EXPECT_DOUBLE_EQ(moved.bottom, 40);
}

}  // namespace
