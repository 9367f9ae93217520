// The weight chart (21) as a user meets it: weights typed on its big keypads day after day,
// then the card read back from what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "charts_support.h"
#include "services/body_services.h"
#include "kit/scrollers.h"
#include "kit/transitions.h"
#include "platform/numbers.h"

namespace {

// Fixes the clock at 9:00 on the given day of December 2026, so the date keys and labels the tests
// spell out, such as 26-12-2026, follow from the day alone.
TestOptions startingOn(int day, PlatformKind platform = PlatformKind::Desktop) {
  TestOptions o;
  o.date = DateTime{2026, 12, day, 9, 0, 0};
  o.platform = platform;
  return o;
}

// Weights typed on the 20th, 22nd and 25th; the chart opened on the 26th with no entry today.
std::unique_ptr<ChartApp> typedWeek(std::string_view unit = "KgCm") {
  auto c = std::make_unique<ChartApp>(startingOn(20));
  // The unit is set before the first chart is shown, so all three weights are typed on that unit's
  // keypad.
  c->t->g().QualeUnita = std::string(unit);
  // The first number is the days to move on from the entry before, not a date: 20 + 0 = 20, 20 + 2
  // = 22, 22 + 3 = 25. The last nextDays(1) then gives the 26th.
  const std::pair<int, const char*> entries[] = {{0, "80"}, {2, "81.5"}, {3, "82"}};
  for (auto [days, typed] : entries) {
    c->nextDays(days);
    c->show(ROOM_MAIN_TRACK_PESO);
    c->enterWeight(typed);
  }
  c->nextDays(1);
  c->show(ROOM_MAIN_TRACK_PESO);
  return c;
}

TEST(WeightChart, FirstDrawnOnItsFourthFrameAndTheCalorieCardThreeLater) {
  ChartApp c;
  // The 1 leaves the room on its first frame. The press and the release below each run one frame
  // more, so a single framesIn(1) after them reaches the fourth.
  c.open(ROOM_MAIN_TRACK_PESO, 1);
  ASSERT_EQ(c.t->room(), ROOM_MAIN_TRACK_PESO);
  EXPECT_TRUE(c.t->hasText("Statistics")) << "the header is there from the first frame";
  // A tap where the range button will be, pressed on the second frame and released on the
  // third, finds no button.
  EXPECT_FALSE(c.t->hasText("Weight"));
  c.t->press(500, 220);  // frame 2
  EXPECT_EQ(c.peso()->PuoiDisegnare, 0);
  EXPECT_FALSE(c.t->hasText("Weight"));
  c.t->release(500, 220);  // frame 3
  EXPECT_EQ(c.peso()->PuoiDisegnare, 0);
  EXPECT_FALSE(c.t->hasText("Weight"));
  c.framesIn(1);  // frame 4
  EXPECT_EQ(c.peso()->PuoiDisegnare, 1);
  EXPECT_TRUE(c.t->hasText("Weight: "));
  ASSERT_NE(c.calorie(), nullptr) << "the layout creates the calorie card";
  EXPECT_FALSE(c.t->hasText("Calories"));
  c.framesIn(2);
  EXPECT_FALSE(c.t->hasText("Calories"));
  c.framesIn(1);  // frame 7
  EXPECT_TRUE(c.t->hasText("Calories"));
  // Five more frames give a menu time to appear if the early tap had been taken. The white tint
  // and PulsantiAttivi at 1 then show that no button was left pressed.
  c.framesIn(5);
  EXPECT_EQ(c.menu(), nullptr) << "the early tap opened nothing";
  EXPECT_EQ(c.peso()->rangeButton().tint, kWhite);
  EXPECT_EQ(c.t->g().PulsantiAttivi, 1);
}

TEST(WeightChart, TypedWeekDrawnPointByPoint) {
  auto c = typedWeek();
  TestApp& t = *c->t;
  OBJ_MAIN_TRACK_PESO* p = c->peso();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(c->map(kKgFile).size(), 3u) << "three days typed; the first replaced the start-up seed";
  // Days 1, 3 and 6 typed: the gaps repeat the value to their left, today repeats the 25th.
  std::vector<double> values;
  for (const auto& pt : p->points()) values.push_back(pt.value);
  EXPECT_EQ(values, (std::vector<double>{80, 80, 81.5, 81.5, 81.5, 82, 82}));
  // 80 to 82 around 81 at 4 px per kg: 81.5 - 81 rounds away from zero to +1 kg, as 82 does.
  EXPECT_DOUBLE_EQ(p->cardY(), 170);
  // 408 is the 400 of a card whose weights are all equal plus the span, 2 kg at 4 px each.
  EXPECT_DOUBLE_EQ(p->cardHeight(), 408);
  // The middle is 170 + 408 / 2 = 374. The card runs from x 20 to 556, so its 536 units make seven
  // columns of about 76.6, with each point at the centre of its column; the first lies near x
  // 58.3.
  const double mid = 170 + 204, col = 536.0 / 7;
  // Y grows downwards, so the lighter 80 lies below the middle at 378, and both 81.5 and 82 lie
  // above it at 370.
  const double wantY[] = {mid + 4, mid + 4, mid - 4, mid - 4, mid - 4, mid - 4, mid - 4};
  const char* labels[] = {"80 Kg", "80 Kg", "81.50 Kg", "81.50 Kg", "81.50 Kg", "82 Kg", "82 Kg"};
  const char* dates[] = {"20/12", "21/12", "22/12", "23/12", "24/12", "25/12", "26/12"};
  auto dots = c->drawn(DrawCall::Kind::Sprite, "SPR_PUNTO");
  // The size is asserted, not just expected, because the loop below indexes seven dots.
  ASSERT_EQ(dots.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    const float x = static_cast<float>(20 + col / 2 + k * col);
    EXPECT_FLOAT_EQ(dots[k]->x, x) << k;
    EXPECT_FLOAT_EQ(dots[k]->y, static_cast<float>(wantY[k])) << k;
    EXPECT_EQ(dots[k]->color, (Color{74, 139, 245}));
    const DrawCall* date = c->textsNamed(dates[k]).at(0);
    EXPECT_FLOAT_EQ(date->x, x);
    // The bottom rule lies 100 above the card's foot, at 478, which puts the dates at 438.
    EXPECT_FLOAT_EQ(date->y, 170 + 408 - 100 - 40) << "40 above the bottom rule";
    EXPECT_EQ(date->color, (Color{0, 128, 0}));
    EXPECT_FLOAT_EQ(date->style.scale, 0.6f);
  }
  // Days 0, 2 and 5 are where each distinct label first appears. The later days repeat the text,
  // so only the first drawing of each can be tied to a known point.
  for (int k : {0, 2, 5}) {
    auto v = c->textsNamed(labels[k]);
    ASSERT_FALSE(v.empty()) << labels[k];
    EXPECT_FLOAT_EQ(v[0]->y, static_cast<float>(wantY[k] - 45));
    EXPECT_EQ(v[0]->color, (Color{128, 128, 128}));
    EXPECT_EQ(v[0]->font, "OpenSans14bold");
  }
  auto lines = c->drawn(DrawCall::Kind::Line);
  int series = 0;
  // Colour and thickness together pick the series' segments out of all the lines drawn; each match
  // adds 1 to the sum.
  for (const DrawCall* l : lines) series += l->color == Color{74, 139, 245} && l->thickness == 3;
  EXPECT_EQ(series, 6) << "six lines join the seven points";
  // The title row: the profile weight as typed last, its unit, and the edit icon after them.
  const DrawCall* title = c->textsNamed("Weight: ").at(0);
  EXPECT_FLOAT_EQ(title->x, 40);
  EXPECT_FLOAT_EQ(title->y, 220);
  const DrawCall* weight = c->textsNamed("82").at(0);
  const DrawCall* unit = c->textsNamed("Kg").at(0);
  EXPECT_EQ(weight->color, (Color{74, 139, 245}));
  const float wT = t.renderer().textWidth("Weight: ", title->style);
  // Each piece of the title row is placed from the measured end of the one before, so a wider
  // weight moves the unit and the icon to the right with it.
  EXPECT_FLOAT_EQ(weight->x, 40 + wT + 5);
  EXPECT_FLOAT_EQ(unit->x, weight->x + t.renderer().textWidth("82", weight->style) + 5);
  const DrawCall* edit = c->drawn(DrawCall::Kind::Sprite, "SPR_ICO_EDIT").at(0);
  EXPECT_FLOAT_EQ(edit->x, unit->x + t.renderer().textWidth("Kg", unit->style) + 30);
  // "Edit Weight": its full-size width ends 20 before the card's right edge, drawn at 0.8.
  const DrawCall* modifica = c->textsNamed("Edit Weight").at(0);
  // The style is copied and set to full size only for measuring. The text is drawn at 0.8, so what
  // is seen ends short of x 536.
  TextStyle full = modifica->style;
  full.scale = 1;
  EXPECT_FLOAT_EQ(modifica->x + t.renderer().textWidth("Edit Weight", full), 556 - 20);
  EXPECT_FLOAT_EQ(modifica->y, 170 + 408 - 50);
  EXPECT_FLOAT_EQ(modifica->style.scale, 0.8f);
  // The buttons' rectangles.
  EXPECT_DOUBLE_EQ(p->rangeButton().left, 556 - 95);
  EXPECT_DOUBLE_EQ(p->rangeButton().top, 175);
  EXPECT_DOUBLE_EQ(p->topEdit().left, 25);
  // The 80 beyond the three text widths is made of 15 before the title (40 - 25), the two gaps of
  // 5, and 55 past the unit, where the icon starts at 30. The tolerance allows for widths summed
  // as floats.
  EXPECT_NEAR(p->topEdit().width(), wT + t.renderer().textWidth("82", weight->style) +
                                   t.renderer().textWidth("Kg", unit->style) + 80, 1e-3);
  EXPECT_DOUBLE_EQ(p->bottomEdit().top, 170 + 408 - 100 + 5);
  EXPECT_NEAR(p->bottomEdit().left, modifica->x - 10, 1e-3);
  // The calorie card starts 20 under the weight card.
  EXPECT_DOUBLE_EQ(c->calorie()->cardY(), 598);
}

TEST(WeightChart, PoundsUseTheirOwnMapUnitAndScale) {
  auto c = typedWeek("LbFtIn");
  OBJ_MAIN_TRACK_PESO* p = c->peso();
  EXPECT_EQ(p->UnitaMisuraAttiva, "Lb");
  // A pound takes 2 px of height where a kilogram takes 4.
  EXPECT_EQ(p->Scala, 2);
  EXPECT_TRUE(c->t->hasText("81.50 Lb"));
  EXPECT_EQ(p->PesoCorrente, "82");
  // The pound keypad wrote whole kilograms beside the pounds typed.
  EXPECT_EQ(mapText(c->map(kKgFile), "22-12-2026", ""), "37");
  EXPECT_EQ(mapNumber(c->map(kLbFile), "22-12-2026", 0), 81.5);
  // Back in metric the same days show the kilogram history.
  c->t->g().QualeUnita = "KgCm";
  // The chart has to be shown again after the unit changes, since the card picks its map, unit and
  // scale when it is built.
  c->show(ROOM_MAIN_TRACK_PESO);
  EXPECT_EQ(c->peso()->UnitaMisuraAttiva, "Kg");
  EXPECT_TRUE(c->t->hasText("37 Kg"));
  EXPECT_DOUBLE_EQ(c->peso()->Scala, 4);
}

TEST(WeightChart, EitherEditButtonRipplesIntoTheBigKeypadAndOkRebuildsTheChart) {
  // The kg field is the text expected in the kilogram map and lb the number expected in the pound
  // map. Whichever unit is typed, the other is rounded to a whole: 72.5 kg is 159.8 lb, kept as
  // 160, and 155.5 lb is 70.5 kg, kept as 71. The unit "none" goes the metric way and "LbFtInTemp"
  // the pound way.
  struct Case {
    const char* unit;
    bool bottom;
    const char* keypad;
    const char* typed;
    const char* kg;
    double lb;
  } cases[] = {
      {"KgCm", false, "OBJ_DIETA_TASTIERINO_NUMERICO_BIG", "72.5", "72.50", 160},
      {"none", true, "OBJ_DIETA_TASTIERINO_NUMERICO_BIG", "70", "70", 154},
      {"LbFtIn", false, "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG", "155", "70", 155},
      {"LbFtInTemp", true, "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG", "155.5", "71", 155.5},
  };
  for (const Case& k : cases) {
    ChartApp c;
    c.t->g().QualeUnita = k.unit;
    c.show(ROOM_MAIN_TRACK_PESO);
    OBJ_MAIN_TRACK_PESO* p = c.peso();
    // This is a copy of the button as it stood before the tap, kept to check the ripple's centre.
    // The tint is read from the card again because the copy does not change with it.
    const chart::Button b = k.bottom ? p->bottomEdit() : p->topEdit();
    c.tapButton(b);
    EXPECT_EQ((k.bottom ? p->bottomEdit() : p->topEdit()).tint, kArgento) << k.unit;
    // Three frames and then one more pin the ripple to exactly the fourth frame after the tap.
    c.framesIn(3);
    EXPECT_EQ(c.t->rt().instanceCount(OBJ_ANIMA_RIPPLE_SCRIPT::kName), 0) << "not before 4 frames";
    c.framesIn(1);
    auto ripples = c.t->rt().instances(OBJ_ANIMA_RIPPLE_SCRIPT::kName);
    // The assertion guards the index below, and the cast holds because the instances were asked
    // for by that class's own name.
    ASSERT_EQ(ripples.size(), 1u) << k.unit;
    auto* r = static_cast<OBJ_ANIMA_RIPPLE_SCRIPT*>(ripples[0]);
    EXPECT_EQ(r->Script, 191);
    EXPECT_EQ(r->QuandoScripto, "POI");
    EXPECT_EQ(r->ColoreCerchio, (Color{51, 205, 187}));
    EXPECT_FLOAT_EQ(r->x, static_cast<float>(b.left + b.width() / 2));
    EXPECT_FLOAT_EQ(r->y, static_cast<float>(b.top + b.height() / 2));
    EXPECT_EQ(c.keypad(), nullptr) << "the keypad waits for the ripple to cover the screen";
    // Twelve frames after the ripple appears, sixteen after the tap, are enough for the keypad to
    // be open.
    c.framesIn(12);
    ASSERT_NE(c.keypad(), nullptr);
    EXPECT_EQ(c.keypad()->className(), k.keypad);
    EXPECT_EQ(c.keypad()->CosaModifico, "PesoInKg");
    // OK restarts the room and makes a new card with another id. The pointer p belongs to the old
    // card, so everything after this point asks c.peso() again.
    const int before = c.peso()->id();
    c.type(k.typed);
    c.tapKey(c.keypad()->layout().ok);
    c.framesIn(10);
    ASSERT_EQ(c.t->room(), ROOM_MAIN_TRACK_PESO);
    EXPECT_NE(c.peso()->id(), before) << "OK restarted the chart";
    EXPECT_EQ(c.keypad(), nullptr);
    EXPECT_EQ(mapText(c.map(kKgFile), "26-12-2026", ""), k.kg) << k.typed;
    EXPECT_EQ(mapNumber(c.map(kLbFile), "26-12-2026", 0), k.lb) << k.typed;
    // The last point is today's, and it has to come from the map of the active unit: the pounds
    // for the two imperial cases, the kilograms for the others.
    EXPECT_EQ(c.peso()->points().back().value, body::isImperial(c.t->g()) ? k.lb : textToNumber(k.kg));
    // Once the keypad has closed, both globals must be back at their resting values.
    EXPECT_EQ(c.t->g().PulsantiAttivi, 1);
    EXPECT_EQ(c.t->g().Disattivato, 0);
  }
}

TEST(WeightChart, TheKeypadsCloseSquareRebuildsWithoutWritingAndBackLeaves) {
  ChartApp c;
  c.show(ROOM_MAIN_TRACK_PESO);
  c.tapButton(c.peso()->topEdit());
  // Twenty frames cover the four before the ripple and the twelve it needs to bring up the keypad.
  c.framesIn(20);
  ASSERT_NE(c.keypad(), nullptr);
  c.type("99");
  c.tapKey(c.keypad()->layout().close);
  c.framesIn(8);
  EXPECT_EQ(c.keypad(), nullptr);
  // The -1 passed for a missing entry differs from the seed's 0, so a deleted entry would not pass
  // for an untouched one.
  EXPECT_EQ(mapNumber(c.map(kKgFile), "26-12-2026", -1), 0) << "the start-up seed is left";
  EXPECT_EQ(c.peso()->PuoiDisegnare, 1);
  // The back key leaves even with the keypad open.
  c.tapButton(c.peso()->topEdit());
  c.framesIn(20);
  ASSERT_NE(c.keypad(), nullptr);
  c.t->back();
  c.framesIn(30);
  EXPECT_EQ(c.t->room(), ROOM_MAIN_HOME);
  // Leaving while the ripple grows takes it along: no keypad opens over the next screen.
  c.show(ROOM_MAIN_TRACK_PESO);
  c.tapButton(c.peso()->topEdit());
  // Six frames fall between the ripple's start on the fourth and the keypad's opening by the
  // sixteenth, so the back key arrives while the ripple is still growing.
  c.framesIn(6);
  ASSERT_EQ(c.t->rt().instanceCount(OBJ_ANIMA_RIPPLE_SCRIPT::kName), 1);
  c.t->back();
  // Thirty frames outlast the rest of the ripple, so one left alive would have opened its keypad
  // by now.
  c.framesIn(30);
  EXPECT_EQ(c.t->room(), ROOM_MAIN_HOME);
  EXPECT_EQ(c.keypad(), nullptr);
}

// 180 days of weights and calories in a save folder, as a long-time user has them.
void writeHalfYear(const SaveFolder& save, const DateTime& today) {
  ValueMap kg, lb, cal;
  // The loop counts back from today, so i is a day's age: 0 is today and 181 the oldest. That
  // reaches past the 150 days the longest range looks back to.
  for (int i = 0; i <= 181; ++i) {
    const std::string key = dayKey(addDays(today, -i));
    const double w = 90 - i / 10.0;  // losing a kilogram every ten days
    kg[key] = numberToText(w);
    // Kilograms are written as text and pounds as whole numbers. A week ago, i = 7 gives 89.3 kg
    // and 196.9 lb, rounded to 197.
    lb[key] = std::round(w * 2.2046);
    // Calories exist only for days of even age, which leaves a gap on every other day.
    if (i % 2 == 0) cal[key] = 100.0 + i;
  }
  save.write(kKgFile, kg);
  save.write(kLbFile, lb);
  save.write(kCaloFile, cal);
}

TEST(WeightChart, SixMonthsOfHistoryFromASaveFolder) {
  SaveFolder save("half-year");
  const DateTime today{2026, 12, 26, 9, 0, 0};
  // The files have to be in the folder before ChartApp is built on it, so that the app starts with
  // this history already there.
  writeHalfYear(save, today);
  TestOptions o;
  o.saveDir = save.path;
  o.date = today;
  ChartApp c(o);
  // Weights run from the oldest point to today, and labelDays gives the age of each point in the
  // same order. The month steps by 7 days, so 21 days back is 90 - 2.1 = 87.9; the six months step
  // by 30, so 150 days back is 75. An empty labelDays leaves the week's labels unchecked here.
  struct Case {
    const char* range;
    std::vector<double> weights;
    std::vector<int> labelDays;
  } cases[] = {
      {"Settimana", {89.4, 89.5, 89.6, 89.7, 89.8, 89.9, 90}, {}},
      {"Mese", {87.9, 88.6, 89.3, 90}, {21, 14, 7, 0}},
      {"6Mesi", {75, 78, 81, 84, 87, 90}, {150, 120, 90, 60, 30, 0}},
  };
  for (const Case& k : cases) {
    c.t->g().RangeTempoPeso = k.range;
    c.show(ROOM_MAIN_TRACK_PESO);
    std::vector<double> got;
    for (const auto& pt : c.peso()->points()) got.push_back(pt.value);
    ASSERT_EQ(got.size(), k.weights.size()) << k.range;
    // The tenths have no exact binary form and the weights pass through text, so they are compared
    // with a small tolerance.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], k.weights[i], 1e-9) << k.range << " " << i;
    for (std::size_t i = 0; i < k.labelDays.size(); ++i) {
      EXPECT_EQ(c.peso()->points()[i].label, keyDaysAgo(*c.t, k.labelDays[i])) << k.range;
      EXPECT_TRUE(c.t->hasText(keyDaysAgo(*c.t, k.labelDays[i]))) << "drawn: " << k.range;
    }
  }
}

TEST(WeightChart, ScreenViewsOnPhonesOnlyOneABuild) {
  ChartApp phone(startingOn(26, PlatformKind::Android));
  // Clearing the records drops whatever start-up sent, so only the views of the next room are
  // counted.
  phone.t->fakes().analytics->records.clear();
  phone.show(ROOM_MAIN_TRACK_PESO);
  std::vector<std::string> views;
  for (const auto& r : phone.t->fakes().analytics->records)
    if (r.kind == "screen") views.push_back(r.category);
  EXPECT_EQ(views, std::vector<std::string>{"ROOM_MAIN_TRACK_PESO"}) << "the lower card sends none of its own";
  phone.t->fakes().analytics->records.clear();
  // The calorie room does send its own name. In the weight room the same card appears below and
  // has to stay silent, or one visit would count as two.
  phone.show(ROOM_MAIN_TRACK_CALORIE);
  views.clear();
  for (const auto& r : phone.t->fakes().analytics->records)
    if (r.kind == "screen") views.push_back(r.category);
  EXPECT_EQ(views, std::vector<std::string>{"ROOM_MAIN_TRACK_CALORIE"});
  ChartApp desktop;
  desktop.show(ROOM_MAIN_TRACK_PESO);
  for (const auto& r : desktop.t->fakes().analytics->records) EXPECT_NE(r.kind, "screen");
}

}  // namespace

namespace {

TEST(WeightChart, MissingOrSpoiledMapsCountAsEmpty) {
  TestOptions o;
  o.date = DateTime{2026, 12, 26, 9, 0, 0};
  ChartApp c(o);
  ASSERT_TRUE(saveMapFile(c.t->app(), kProfileFile, ValueMap{{"PesoInKg", 64.5}, {"PesoInLb", 142.0}}));
  // The files are spoiled after the app has started, because start-up seeds the weight map and
  // would put an entry back.
  std::filesystem::remove(c.t->saveDir() / kKgFile);
  {
    // The inner block closes the stream, and so flushes the text to disk, before the chart reads
    // the file.
    std::ofstream spoiled(c.t->saveDir() / kCaloFile, std::ios::trunc);
    spoiled << "not a map";
  }
  c.show(ROOM_MAIN_TRACK_PESO);
  ASSERT_NE(c.peso(), nullptr);
  std::vector<double> values;
  for (const auto& p : c.peso()->points()) values.push_back(p.value);
  // The parentheses matter: they make seven copies of 64.5, while braces would make a list of the
  // two numbers 7 and 64.5.
  EXPECT_EQ(values, std::vector<double>(7, 64.5)) << "the profile weight fills the week";
  // All equal: no span, a 400-px card, every point on its middle line.
  EXPECT_DOUBLE_EQ(c.peso()->cardHeight(), 400);
  auto dots = c.drawn(DrawCall::Kind::Sprite, "SPR_PUNTO");
  ASSERT_EQ(dots.size(), 7u) << "the card always draws a series";
  for (const DrawCall* d : dots) EXPECT_FLOAT_EQ(d->y, 170 + 200);
  EXPECT_TRUE(c.t->hasText("64.50 Kg"));
  // Calories have no profile value to fall back on, so every day of the empty map counts as 0 and
  // is labelled so.
  for (const auto& p : c.calorie()->points()) EXPECT_EQ(p.value, 0);
  EXPECT_EQ(c.textsNamed("0 Cal").size(), 7u);
}

TEST(WeightChart, AWeightOfManyDigitsKeepsBothCardsInsideTheCap) {
  TestOptions o;
  o.date = DateTime{2026, 12, 20, 9, 0, 0};
  ChartApp c(o);
  c.t->g().QualeUnita = "KgCm";
  c.nextDays(6);  // the start-up 0 stays under the 20th
  c.show(ROOM_MAIN_TRACK_PESO);
  // The weight is a 1 with 25 zeros. Against the 0 on the 20th, at 4 px per kilogram, the card
  // would be 4e25 px high without the cap.
  c.enterWeight("1" + std::string(25, '0'));
  c.framesIn(10);
  ASSERT_EQ(c.t->room(), ROOM_MAIN_TRACK_PESO);
  OBJ_MAIN_TRACK_PESO* p = c.peso();
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(p->cardHeight(), chart::kMaxCardHeight);
  // The room adds up the top 170, the capped card, a gap of 20, 300 for the calorie card and 20 at
  // the foot.
  EXPECT_EQ(c.t->rt().roomHeight(), static_cast<int>(170 + chart::kMaxCardHeight + 20 + 300 + 20));
  EXPECT_EQ(c.t->rt().instanceCount(OBJ_SCROLL_MAIN::kName), 1);
  auto dots = c.drawn(DrawCall::Kind::Sprite, "SPR_PUNTO");
  ASSERT_EQ(dots.size(), 7u);
  for (const DrawCall* d : dots) {
    // The two rules lie 100 inside the card's top and bottom, and even the extreme points must
    // stay strictly between them.
    EXPECT_GT(d->y, p->cardY() + 100);
    EXPECT_LT(d->y, p->cardBottom() - 100);
  }
  // The long value shrinks to its column.
  const chart::Label& big = p->series().values.back();
  EXPECT_LT(big.scale, chart::kLabelScale);
  EXPECT_LE(c.t->renderer().textWidth(big.text, chart::valueStyle(big.scale)), p->placement().distanza);
  // The title row shrinks rather than run under the range button.
  const DrawCall* unit = c.textsNamed("Kg").at(0);
  EXPECT_LT(unit->x + c.t->renderer().textWidth("Kg", unit->style), p->rangeButton().left);
}

// The narrowest screen a phone gets: tall displays keep 576 units of width and grow in height.
TEST(WeightChart, SixMonthDatesFitTheirColumnsOnTheNarrowestPhone) {
  for (const int h : {2340, 2520}) {
    TestOptions o;
    o.platform = PlatformKind::Android;
    o.displayWidth = 1080;
    o.displayHeight = h;
    ChartApp c(o);
    for (const char* lingua : {"it", "es", "en"}) {
      SCOPED_TRACE(std::to_string(h) + " " + lingua);
      c.t->g().GlobalLingua = lingua;
      // Both ranges are set because the dates of both cards are measured below.
      c.t->g().RangeTempoPeso = "6Mesi";
      c.t->g().RangeTempoCalorie = "6Mesi";
      c.show(ROOM_MAIN_TRACK_PESO);
      ASSERT_EQ(c.t->g().Larghezza, 576) << "the floor of a phone's width";
      for (const chart::LineSeries* s : {&c.peso()->series(), &c.calorie()->series()}) {
        ASSERT_EQ(s->dates.size(), 6u);
        // Starting at -1 lets the first date go through the same check: its left end has to lie
        // beyond 3.
        float lastRight = -1;
        for (std::size_t k = 0; k < 6; ++k) {
          // Dates are centred on their point, so half the width lies on each side. Each one is
          // measured at its own scale, as it is drawn.
          const float w = c.t->renderer().textWidth(s->dates[k].text, chart::dateStyle(s->dates[k].scale));
          EXPECT_GT(s->px[k] - w / 2, lastRight + 4) << "date " << k << " clear of the one before";
          lastRight = s->px[k] + w / 2;
          EXPECT_FLOAT_EQ(s->dates[k].scale, s->dates[0].scale) << "one size for the row";
        }
        EXPECT_LT(lastRight, c.t->g().Larghezza - 20) << "inside the card";
      }
      // The title row and the edit text stay on the card.
      const DrawCall* modifica = c.t->text(SCR_TXT_MAIN_STATISTICHE(lingua).TxtModificaPeso);
      ASSERT_NE(modifica, nullptr);
      // The edit text is placed from its right end, so a longer translation grows to the left; 20
      // is the card's left edge.
      EXPECT_GT(modifica->x, 20);
    }
  }
}

}  // namespace
