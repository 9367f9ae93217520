// The calorie card on its own screen (20) and under the weight chart, the tall-screen rule of
// the two cards, the gate held under a keypad on a scrolling chart, and the older calorie chart.
#include <gtest/gtest.h>

#include "charts_support.h"
#include "kit/header.h"
#include "kit/scrollers.h"
#include "tracking_diet/obj_main_track_calorie_old.h"

namespace {

// Checks the calorie card by seeding calorie and weight maps, opening a chart room for a set
// number of frames, and comparing the card's computed geometry with the lines, dots and texts
// actually drawn. Map keys are dates counted back from the app's own calendar, so the data has to
// be written for the date the app runs on and before the room is built. The later tests follow
// whole sessions: tall rooms that scroll, a keypad lying over a scrolled chart, and the older
// chart with its message boxes.
std::string back(TestApp& t, int days) { return keyDaysAgo(t, days); }

// Replaces the whole calorie map. Days left out of m count as 0 in the charts.
void writeCalories(ChartApp& c, const ValueMap& m) { ASSERT_TRUE(saveMapFile(c.t->app(), kCaloFile, m)); }

TEST(CalorieChart, OwnScreenWithItsFrameFirstDrawnOnFrameFour) {
  ChartApp c;
  c.open(ROOM_MAIN_TRACK_CALORIE, 1);
  ASSERT_EQ(c.t->room(), ROOM_MAIN_TRACK_CALORIE);
  EXPECT_EQ(c.t->rt().instanceCount("OBJ_SOLO_MENU_SETTING"), 1);
  EXPECT_EQ(c.t->rt().instanceCount("OBJ_BARRA_LATO"), 0);
  EXPECT_EQ(c.t->rt().instanceCount("OBJ_MAIN_TRACK_PESO"), 0);
  auto* header = c.only<OBJ_HEADER>();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->LarghezzaHeader, 576);
  EXPECT_EQ(header->TitoloHeader, "Statistics");
  EXPECT_EQ(c.t->g().ColoreHeader, (Color{51, 205, 187}));
  // open() has already run one frame, so this reaches the third and the next call the fourth, the
  // first on which the card is drawn.
  c.framesIn(2);
  EXPECT_FALSE(c.t->hasText("Calories"));
  c.framesIn(1);
  EXPECT_TRUE(c.t->hasText("Calories"));
  EXPECT_EQ(c.t->renderer().lastBackground(), (Color{238, 238, 238}));
  EXPECT_DOUBLE_EQ(c.calorie()->cardY(), 170);
}

TEST(CalorieChart, WeekBarsRiseTwoPixelsPerKcalAboveTheSmallestDay) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> entries;  // days back, kcal
    // The card is 300 px plus two per kcal between the smallest and the largest day: 300 + 2 *
    // (400 - 300) = 500 for the third case.
    double height;
    // Index 6 is today, so an entry two days back stands at index 4. Heights start from the
    // smallest day: with 300 as minimum, 320 gives 2 * 20 = 40.
    std::vector<double> barHeights;  // oldest first
    std::vector<const char*> labels;
  } cases[] = {
      {"no workout", {}, 300, {0, 0, 0, 0, 0, 0, 0}, {"0 Cal"}},
      {"one day of 250", {{2, 250}}, 800, {0, 0, 0, 0, 500, 0, 0}, {"250 Cal", "0 Cal"}},
      {"every day 300 to 400",
       {{6, 300}, {5, 320}, {4, 400}, {3, 350}, {2, 310}, {1, 330}, {0, 360}},
       500, {0, 40, 200, 100, 20, 60, 120}, {"300 Cal", "400 Cal"}},
      // 12.5 around 6.25: the offsets round to 6 kcal either way, so every bar keeps half a px
      // of the 12.5-px half span.
      {"12.5 kcal", {{0, 12.5}}, 325, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 24.5}, {"12.50 Cal"}},
  };
  for (const Case& k : cases) {
    ChartApp c;
    ValueMap m;
    for (auto [days, kcal] : k.entries) m[back(*c.t, days)] = kcal;
    writeCalories(c, m);
    c.show(ROOM_MAIN_TRACK_CALORIE);
    OBJ_MAIN_TRACK_CALORIE* card = c.calorie();
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->cardHeight(), k.height) << k.what;
    EXPECT_DOUBLE_EQ(card->baseline(), card->cardBottom() - 100) << k.what;
    for (std::size_t i = 0; i < 7; ++i)
      EXPECT_NEAR(card->baseline() - card->barTop()[i], k.barHeights[i], 1e-3) << k.what << " bar " << i;
    for (const char* l : k.labels) EXPECT_TRUE(c.t->hasText(l)) << k.what << " " << l;
    // Drawn: 16-px bars from the baseline, values 30 over the bar, dates 40 under the baseline.
    int bars = 0;
    // The 16-px thickness separates the bars from the card's other lines. Seven are expected even
    // in the empty week, so a day of height 0 is drawn as well.
    for (const DrawCall* d : c.drawn(DrawCall::Kind::Line)) bars += d->thickness == 16;
    EXPECT_EQ(bars, 7) << k.what;
    const DrawCall* date = c.textsNamed(chart::weekLabel(c.t->calendar().now())).at(0);
    EXPECT_FLOAT_EQ(date->y, static_cast<float>(card->baseline() + 40));
    // The inner width 576 - 2 * 20 = 536 is split into seven columns, and today's date is centred
    // in the last: 20 + 38.29 + 459.43, about 517.7.
    EXPECT_NEAR(date->x, 20 + 536.0 / 14 + 6 * 536.0 / 7, 1e-3);
  }
}

TEST(CalorieChart, MonthAndSixMonthsAsPointsOnALine) {
  ChartApp c;
  // The 45-day-old entry lies outside the month and shows up again in the six-month range.
  writeCalories(c, ValueMap{{back(*c.t, 10), 300.0}, {back(*c.t, 0), 100.0}, {back(*c.t, 45), 200.0}});
  c.t->g().RangeTempoCalorie = "Mese";
  c.show(ROOM_MAIN_TRACK_CALORIE);
  OBJ_MAIN_TRACK_CALORIE* card = c.calorie();
  // 0, 0, 300 (ten days back, labelled with its day) and today's 100, around 150.
  std::vector<double> v;
  for (const auto& p : card->points()) v.push_back(p.value);
  EXPECT_EQ(v, (std::vector<double>{0, 0, 300, 100}));
  EXPECT_DOUBLE_EQ(card->cardHeight(), 900);
  const double m = card->middleLine();
  // Values are placed around the midpoint of 0 and 300, so this line stands for 150 kcal and a dot
  // lies two px away per kcal: 0 is 300 below, 300 is 300 above and 100 is 100 below.
  EXPECT_DOUBLE_EQ(m, card->cardY() + 450 + 50);
  auto dots = c.drawn(DrawCall::Kind::Sprite, "SPR_PUNTO");
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_NEAR(dots[0]->y, m + 300, 1e-3);
  EXPECT_NEAR(dots[2]->y, m - 300, 1e-3);
  EXPECT_NEAR(dots[3]->y, m + 100, 1e-3);
  const DrawCall* label = c.textsNamed("300 Cal").at(0);
  EXPECT_NEAR(label->y, m - 300 - 45, 1e-3);
  const DrawCall* date = c.textsNamed(back(*c.t, 10)).at(0);
  EXPECT_NEAR(date->y, card->baseline() + 40, 1e-3);
  // An empty window has no entry to name, so the oldest point carries its nominal day, 21 days
  // back.
  EXPECT_TRUE(c.t->hasText(back(*c.t, 21)));
  EXPECT_EQ(c.drawn(DrawCall::Kind::Line).size() >= 3, true);

  c.t->g().RangeTempoCalorie = "6Mesi";
  c.show(ROOM_MAIN_TRACK_CALORIE);
  v.clear();
  for (const auto& p : c.calorie()->points()) v.push_back(p.value);
  // The last window holds both today's 100 and the 300 of ten days ago, and the newest wins. The
  // 200 from 45 days back falls in the window before it, labelled with day 30.
  EXPECT_EQ(v, (std::vector<double>{0, 0, 0, 0, 200, 100})) << "each window its newest entry, no carrying";
  EXPECT_TRUE(c.t->hasText(back(*c.t, 30))) << "six-month labels name their nominal days";
}

// A chart whose cards pass the display's bottom takes its height before its first card is drawn:
// the first card appears on the fourth frame and then stays, and the screen is built once.
TEST(CalorieChart, TallChartsOpenWithoutBlinking) {
  struct Case {
    ScreenId room;
    const char* firstCard;
    double kcalToday, kgToday, kgBefore;
  } cases[] = {
      {ROOM_MAIN_TRACK_CALORIE, "Calories", 500, 0, 0},  // one 1300-high calorie card
      {ROOM_MAIN_TRACK_PESO, "Weight: ", 0, 100, 50},    // a 600-high weight card over the calorie card
      {ROOM_MAIN_TRACK_PESO, "Weight: ", 400, 70, 70},   // a flat weight card over a 1100-high calorie card
  };
  for (const Case& k : cases) {
    ChartApp c;
    c.t->g().QualeUnita = "KgCm";
    writeCalories(c, {{back(*c.t, 0), k.kcalToday}});
    if (k.kgToday > 0) {
      EXPECT_TRUE(saveMapFile(c.t->app(), kKgFile, {{back(*c.t, 3), k.kgBefore}, {back(*c.t, 0), k.kgToday}}));
    }
    // Start-up may already have logged screens; clearing here leaves just the views caused by this
    // opening.
    c.t->fakes().analytics->records.clear();
    c.open(k.room, 1);
    std::string seen;  // one mark a frame: '#' with the first card drawn, '.' without
    for (int frame = 1; frame <= 14; ++frame) {
      // The first frame was run by open(), so the loop advances from the second on and the string
      // has one mark for each of the first 14 frames.
      if (frame > 1) c.framesIn(1);
      seen += c.t->hasText(k.firstCard) ? '#' : '.';
    }
    // A mark lost after the fourth frame would mean that the room was rebuilt, or its card hidden,
    // once it had been shown.
    EXPECT_EQ(seen, "...###########") << k.room << " " << k.firstCard;
    EXPECT_GT(c.t->rt().roomHeight(), 1024) << k.room;
    EXPECT_EQ(c.t->rt().instanceCount(OBJ_SCROLL_MAIN::kName), 1) << k.room;
    if (k.room == ROOM_MAIN_TRACK_PESO) {
      EXPECT_TRUE(c.t->hasText("Calories"));
    }
    int views = 0;
    for (const auto& r : c.t->fakes().analytics->records) views += r.kind == "screen";
    EXPECT_LE(views, 1) << k.room << ": one screen for the user, one view";
  }
}

TEST(CalorieChart, TwoTallCardsRestartOnceThenScroll) {
  TestOptions o;
  o.platform = PlatformKind::Android;
  // Starting on the 20th and moving on six days puts the start-up weight of 0 and the 100 typed
  // below into the same week, which gives the card its full 0 to 100 span.
  o.date = DateTime{2026, 12, 20, 9, 0, 0};
  ChartApp c(o);
  c.t->g().QualeUnita = "KgCm";
  c.nextDays(6);  // the start-up 0 stays under the 20th
  c.show(ROOM_MAIN_TRACK_PESO);
  c.tapButton(c.peso()->topEdit());
  c.framesIn(20);
  ASSERT_NE(c.keypad(), nullptr);
  c.type("100");
  // Cleared just before OK so that the count below covers the rebuild and nothing earlier.
  c.t->fakes().analytics->records.clear();
  c.tapKey(c.keypad()->layout().ok);
  c.framesIn(20);
  int views = 0;
  for (const auto& r : c.t->fakes().analytics->records) views += r.kind == "screen";
  EXPECT_EQ(views, 1) << "rebuilt once, at the height of both cards from its start";
  // 0 to 100 kg: the weight card is 800 high, the calorie card starts 20 under it.
  EXPECT_DOUBLE_EQ(c.peso()->cardHeight(), 800);
  // The weight card starts at 170 and is 800 high; with the 20-px gap that makes 990. The calorie
  // card adds its empty 300 and a 20-px margin, for a room of 1310.
  EXPECT_DOUBLE_EQ(c.calorie()->cardY(), 990);
  EXPECT_EQ(c.t->rt().roomHeight(), 990 + 300 + 20);
  EXPECT_EQ(c.t->rt().instanceCount(OBJ_SCROLL_MAIN::kName), 1);
  c.t->drag(300, 900, 300, 400, 10);
  c.framesIn(20);
  EXPECT_GT(c.t->rt().camera().y, 200);
  // The camera may travel no further than the room's height less the 1024-px display, 286 px,
  // although the finger moved 500.
  EXPECT_LE(c.t->rt().camera().y, 1310 - 1024);
}

TEST(CalorieChart, UnderAKeypadOnAScrollingChartKeysOpenNothingElse) {
  TestOptions o;
  o.date = DateTime{2026, 12, 20, 9, 0, 0};
  ChartApp c(o);
  c.t->g().QualeUnita = "KgCm";
  c.nextDays(6);
  c.show(ROOM_MAIN_TRACK_PESO);
  c.enterWeight("100");
  c.framesIn(10);
  ASSERT_EQ(c.t->rt().instanceCount(OBJ_SCROLL_MAIN::kName), 1);
  // The chart has to be scrolled before the keypad opens, so that room and screen coordinates
  // differ in what follows.
  c.t->drag(300, 900, 300, 600, 10);
  c.framesIn(30);
  const float camY = c.t->rt().camera().y;
  ASSERT_GT(camY, 100);
  c.tapButton(c.peso()->bottomEdit());
  c.framesIn(20);
  ASSERT_NE(c.keypad(), nullptr);
  // Keys typed where chart buttons lie beneath them, each release also ending the scroller's
  // touch (which opens PulsantiAttivi again).
  const KeypadLayout l = c.keypad()->layout();
  const chart::Button lower = c.calorie()->rangeButton();
  // The button's position is in the room and taps are on the screen, so the camera's offset comes
  // off first. Without this the taps would miss the spot above the button.
  const float underY = static_cast<float>((lower.top + lower.bottom) / 2) - c.t->rt().camera().y;
  const float underX = static_cast<float>(lower.left + 10);
  for (int k = 0; k < 3; ++k) {
    c.t->tap(underX, underY);
    c.framesIn(1);
  }
  // Clears whatever the three taps above typed, so the final "75" does not depend on which keys
  // lay over the button.
  c.tapKey(l.reset);
  c.tapKey(l.digits[7]);
  c.tapKey(l.digits[5]);
  c.t->tap(560, 40);  // the gear
  c.t->tap(40, 115);  // the header's arrow
  // Long enough for a menu, overlay or back animation to appear if one of the taps had got
  // through.
  c.framesIn(30);
  EXPECT_EQ(c.t->room(), ROOM_MAIN_TRACK_PESO);
  EXPECT_EQ(c.menu(), nullptr);
  EXPECT_EQ(c.t->rt().instanceCount("OBJ_ANIMA_OVERLAY"), 0) << "the gear did not open the settings";
  EXPECT_EQ(c.t->rt().instanceCount("OBJ_ANIMA_BACK_BIG"), 0) << "the arrow did not go back";
  EXPECT_EQ(c.calorie()->rangeButton().tint, kWhite);
  // The gate stays shut while the keypad is open, even though ending a touch on the scroller sets
  // PulsantiAttivi again.
  EXPECT_EQ(c.t->g().Disattivato, 1);
  ASSERT_NE(c.keypad(), nullptr);
  EXPECT_EQ(c.keypad()->Numero, "75") << "the keys typed what was under the finger: RESET then 7 and 5";
}

TEST(CalorieChart, OlderChartShowsItsTwoBoxesAndAFixedBaseline) {
  constexpr ScreenId kOldRoom = 931;
  TestOptions o;
  ChartApp c(o);
  c.t->rt().registerRoom(RoomInfo{kOldRoom, "ROOM_CALORIE_VECCHIO", OBJ_MAIN_TRACK_CALORIE_old::kName, 0, 0, kWhite});
  writeCalories(c, ValueMap{{back(*c.t, 0), 40.0}, {back(*c.t, 3), 12.5}});
  // Drops messages from start-up, so the two boxes counted below come from the chart.
  c.t->fakes().messages->shown.clear();
  c.t->rt().gotoRoom(kOldRoom);
  c.framesIn(2);
  const auto& boxes = c.t->fakes().messages->shown;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "26-12-2026/25-12-2026/24-12-2026/23-12-2026/22-12-2026/21-12-2026/20-12-2026");
  EXPECT_EQ(boxes[1], "DataCompleta7: 26-12-2026 FIND: CalorieDataCompleta7: 40");
  EXPECT_EQ(c.t->rt().instanceCount("OBJ_SOLO_MENU_SETTING"), 0);
  const DrawCall* today = c.textsNamed("26-12-2026").at(0);
  EXPECT_FLOAT_EQ(today->y, 600);
  // This chart uses the full 576 px without side margins: 576 / 14 + 6 * 576 / 7 is the centre of
  // the last column, about 534.9.
  EXPECT_NEAR(today->x, 576.0 / 14 + 6 * 576.0 / 7, 1e-3);
  const DrawCall* label = c.textsNamed("40 Cal").at(0);
  // Two px per kcal above the fixed baseline at 600, with the label 45 px higher: 40 kcal lands at
  // 600 - 80 - 45 = 475. The 12.5 below gives 25 px without rounding.
  EXPECT_FLOAT_EQ(label->y, 600 - 80 - 45);
  EXPECT_FLOAT_EQ(c.textsNamed("12.50 Cal").at(0)->y, 600 - 25 - 45);
  int lines = 0;
  for (const DrawCall* d : c.drawn(DrawCall::Kind::Line)) lines += d->color == chart::kBlu;
  // Seven days joined one to the next make six segments.
  EXPECT_EQ(lines, 6);
  // Without a calorie map every day counts 0.
  std::filesystem::remove(c.t->saveDir() / kCaloFile);
  c.t->fakes().messages->shown.clear();
  // Entering the same room again rebuilds the chart, which then reads the map anew and finds no
  // file.
  c.t->rt().gotoRoom(kOldRoom);
  c.framesIn(2);
  EXPECT_EQ(c.t->fakes().messages->shown.at(1), "DataCompleta7: 26-12-2026 FIND: CalorieDataCompleta7: 0");
}

TEST(CalorieChart, TextsInEachLanguage) {
  for (auto [lingua, title, calorie] : {std::tuple{"it", "Statistiche", "Calorie"},
                                        std::tuple{"es", "estadísticas", "Calorías"},
                                        std::tuple{"en", "Statistics", "Calories"}}) {
    ChartApp c;
    c.t->g().GlobalLingua = lingua;
    // The weight chart's room shows both the header title and the calorie card, so one opening
    // checks both texts. The language must be set before it is built.
    c.show(ROOM_MAIN_TRACK_PESO);
    EXPECT_TRUE(c.t->hasText(title)) << lingua;
    EXPECT_TRUE(c.t->hasText(calorie)) << lingua;
  }
}

}  // namespace
