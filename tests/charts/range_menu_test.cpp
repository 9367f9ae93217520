// The range menus over both cards: opening, fading in, choosing, closing without a choice, and
// what the screen keeps of the choice.
#include <gtest/gtest.h>

#include "charts_support.h"
#include "kit/scrollers.h"

namespace {

constexpr float kAnchorX = 576 - 20 - 15;  // 15 left of the card's right edge

// Centre of option k of the open menu, in screen coordinates.
void tapOption(ChartApp& c, int k) {
  RangeMenu* m = c.menu();
  ASSERT_NE(m, nullptr);
  c.tapContent(m->x - RangeMenu::kW / 2, (m->optionTop(k) + m->optionTop(k + 1)) / 2);
}

void openWeightMenu(ChartApp& c) {
  c.tapButton(c.peso()->rangeButton());
  c.framesIn(2);
  ASSERT_NE(c.menu(), nullptr);
}

TEST(RangeMenu, OpensTwoFramesAfterTheTapAndFadesIn) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  c.tapButton(c.peso()->rangeButton());
  EXPECT_EQ(c.peso()->rangeButton().tint, kArgento);
  EXPECT_EQ(c.t->g().PulsantiAttivi, 0);
  c.framesIn(1);
  EXPECT_EQ(c.menu(), nullptr);
  c.framesIn(1);
  RangeMenu* m = c.menu();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->className(), "OBJ_MENU_RANGE_PESO");
  EXPECT_FLOAT_EQ(m->x, kAnchorX);
  EXPECT_FLOAT_EQ(m->y, 170 + 15);
  EXPECT_NEAR(m->fade(), 0.1f, 1e-6);
  // Texts centred in their options, at the panel's opacity.
  const DrawCall* week = c.textsNamed("Week").at(0);
  EXPECT_FLOAT_EQ(week->x, kAnchorX - 100);
  EXPECT_NEAR(week->y, 185 + 400.0 / 6, 1e-3);
  EXPECT_NEAR(week->alpha, 0.1f, 1e-6);
  EXPECT_FALSE(c.textsNamed("1 Month").empty());
  EXPECT_FALSE(c.textsNamed("6 Mesi").empty());
  auto panel = c.drawn(DrawCall::Kind::SpriteStretched, RangeMenu::kSprPannello);
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_FLOAT_EQ(panel[0]->x, kAnchorX - 200);
  EXPECT_FLOAT_EQ(panel[0]->x2, 200);
  EXPECT_FLOAT_EQ(panel[0]->y2, 400);
  c.framesIn(4);
  EXPECT_NEAR(c.menu()->fade(), 0.5f, 1e-5);
  c.framesIn(6);
  EXPECT_FLOAT_EQ(c.menu()->fade(), 1);
  EXPECT_FLOAT_EQ(c.textsNamed("6 Mesi").at(0)->alpha, 1);
}

// The calorie card stands low on the weight chart, which does not scroll: its menu rises so the
// whole panel, "6 Mesi" included, stays on the screen; the top card's menu stays at its anchor.
TEST(RangeMenu, AMenuStaysInsideTheScreen) {
  ChartApp c;
  c.t->g().QualeUnita = "KgCm";
  // 70 to 80 kg: a 440-high weight card, the calorie card under it still ends above the bottom.
  ASSERT_TRUE(saveMapFile(c.t->app(), kKgFile, {{keyDaysAgo(*c.t, 3), 70.0}, {keyDaysAgo(*c.t, 0), 80.0}}));
  c.show(ROOM_MAIN_TRACK_PESO);
  ASSERT_EQ(c.t->rt().instanceCount(OBJ_SCROLL_MAIN::kName), 0);
  ASSERT_GT(c.calorie()->cardY() + 15 + RangeMenu::kH, 1024) << "the anchor alone would hang it below";
  c.tapButton(c.calorie()->rangeButton());
  c.framesIn(2);
  RangeMenu* m = c.menu();
  ASSERT_NE(m, nullptr);
  EXPECT_LE(m->y + RangeMenu::kH, 1024);
  EXPECT_GT(m->y, 79 + c.t->g().HeaderH) << "below the fixed bars";
  const TextBox six = c.t->renderer().box(*c.textsNamed("6 Mesi").at(0));
  EXPECT_LE(six.bottom, 1024);
  tapOption(c, 2);
  c.framesIn(3 + 12);
  EXPECT_EQ(c.t->g().RangeTempoCalorie, "6Mesi") << "the raised panel's options answer where they show";
}

TEST(RangeMenu, AnOptionConfirmsThreeFramesLaterAndRestartsInTheNewRange) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  openWeightMenu(c);
  const int before = c.peso()->id();
  tapOption(c, 1);
  EXPECT_TRUE(c.menu()->highlighted(1));
  c.framesIn(2);
  EXPECT_EQ(c.t->g().RangeTempoPeso, "Settimana") << "not yet";
  c.framesIn(1);
  EXPECT_EQ(c.t->g().RangeTempoPeso, "Mese");
  EXPECT_NE(c.peso()->id(), before) << "restarted";
  EXPECT_EQ(c.menu(), nullptr);
  c.framesIn(8);
  EXPECT_EQ(c.peso()->points().size(), 4u);
  EXPECT_EQ(c.calorie()->points().size(), 7u) << "the calorie card keeps its own range";
  EXPECT_EQ(c.peso()->rangeButton().tint, kWhite) << "a new screen starts untinted";
}

TEST(RangeMenu, TheFirstOptionTappedWins) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  openWeightMenu(c);
  tapOption(c, 2);
  tapOption(c, 0);  // within the three frames of the first
  c.framesIn(4);
  EXPECT_EQ(c.t->g().RangeTempoPeso, "6Mesi");
  c.framesIn(8);
  EXPECT_EQ(c.peso()->points().size(), 6u);
}

TEST(RangeMenu, ATapOutsideClosesItAndTheButtonsWorkAgain) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  const int before = c.peso()->id();
  openWeightMenu(c);
  // An option, then outside within its three frames: closed, no range changed.
  tapOption(c, 1);
  c.t->tap(100, 900);
  EXPECT_EQ(c.menu(), nullptr);
  c.framesIn(5);
  EXPECT_EQ(c.t->g().RangeTempoPeso, "Settimana");
  EXPECT_EQ(c.peso()->id(), before) << "no restart";
  EXPECT_EQ(c.t->g().PulsantiAttivi, 1);
  EXPECT_EQ(c.t->g().Disattivato, 0);
  EXPECT_EQ(c.peso()->rangeButton().tint, kArgento) << "the veil keeps its tint";
  // The weight card's and the calorie card's buttons react again.
  c.tapButton(c.calorie()->rangeButton());
  c.framesIn(2);
  ASSERT_NE(c.menu(), nullptr);
  EXPECT_EQ(c.menu()->className(), "OBJ_MENU_RANGE_CALORIE");
  // A release exactly on the edge between two options hits neither, and keeps the menu open.
  RangeMenu* m = c.menu();
  c.tapContent(m->x - 100, m->optionTop(1));
  c.framesIn(4);
  ASSERT_NE(c.menu(), nullptr);
  EXPECT_FALSE(c.menu()->highlighted(0));
  EXPECT_FALSE(c.menu()->highlighted(1));
  EXPECT_EQ(c.peso()->id(), before);
}

TEST(RangeMenu, WhileOpenNothingUnderItReacts) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  openWeightMenu(c);
  // The gear, the header's arrow and the other card's button are under the menu's gate; each
  // tap outside the panel also closes the menu, so it is opened again for the next one.
  const std::pair<float, float> taps[] = {{560, 40}, {40, 115}};
  for (auto [x, y] : taps) {
    c.t->tap(x, y);
    c.framesIn(30);
    EXPECT_EQ(c.t->room(), ROOM_MAIN_TRACK_PESO) << x << "," << y;
    EXPECT_EQ(c.menu(), nullptr);
    openWeightMenu(c);
  }
  const chart::Button lower = c.calorie()->rangeButton();
  c.tapButton(lower);
  c.framesIn(3);
  EXPECT_EQ(c.menu(), nullptr) << "closed by the tap outside it";
  EXPECT_EQ(c.calorie()->rangeButton().tint, kWhite) << "and the calorie card's button did not react";
}

TEST(RangeMenu, TheSameRangeStillRestartsAndEachCardKeepsItsOwn) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  const int before = c.peso()->id();
  openWeightMenu(c);
  tapOption(c, 0);
  c.framesIn(3);
  EXPECT_NE(c.peso()->id(), before);
  EXPECT_EQ(c.t->g().RangeTempoPeso, "Settimana");
  c.framesIn(8);
  // Weight by the month, calories by six months, side by side.
  openWeightMenu(c);
  tapOption(c, 1);
  c.framesIn(11);
  c.tapButton(c.calorie()->rangeButton());
  c.framesIn(2);
  tapOption(c, 2);
  c.framesIn(11);
  EXPECT_EQ(c.t->g().RangeTempoPeso, "Mese");
  EXPECT_EQ(c.t->g().RangeTempoCalorie, "6Mesi");
  EXPECT_EQ(c.peso()->points().size(), 4u);
  EXPECT_EQ(c.calorie()->points().size(), 6u);
}

TEST(RangeMenu, ANewLaunchShowsTheWeekAgain) {
  SaveFolder save("relaunch");
  {
    TestOptions o;
    o.saveDir = save.path;
    ChartApp c(o);
    c.show(ROOM_MAIN_TRACK_PESO);
    openWeightMenu(c);
    tapOption(c, 2);
    c.framesIn(11);
    ASSERT_EQ(c.t->g().RangeTempoPeso, "6Mesi");
  }
  TestOptions o;
  o.saveDir = save.path;
  ChartApp again(o);
  EXPECT_EQ(again.t->g().RangeTempoPeso, "Settimana");
  EXPECT_EQ(again.t->g().RangeTempoCalorie, "Settimana");
  again.show(ROOM_MAIN_TRACK_PESO);
  EXPECT_EQ(again.peso()->points().size(), 7u);
}

TEST(RangeMenu, TextsInEachLanguage) {
  struct Case {
    const char* lingua;
    TxtMenuRangePeso want;
  } cases[] = {{"it", {"Settimana", "1 Mese", "6 Mesi"}},
               {"es", {"Semana", "1 Mes", "6 Mesi"}},
               {"en", {"Week", "1 Month", "6 Mesi"}},
               {"fr", {"Week", "1 Month", "6 Mesi"}}};
  for (const Case& k : cases) {
    const TxtMenuRangePeso t = SCR_TXT_MENU_RANGE_PESO(k.lingua);
    EXPECT_EQ(t.TxtSettimana, k.want.TxtSettimana) << k.lingua;
    EXPECT_EQ(t.TxtMese, k.want.TxtMese) << k.lingua;
    EXPECT_EQ(t.Txt6Mesi, k.want.Txt6Mesi) << k.lingua;
  }
}

}  // namespace
