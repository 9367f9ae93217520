/*
 * Drives the personalised day screen in a running test app and compares its food rows, texts,
 * heights and animation with worked figures. A test writes a profile with a calorie target, sets
 * the globals that pick the day file, enters the room, lets frames run, then reads the live
 * instances or the recorded draw calls. Fixture data gives short days with known numbers, while
 * the shipped data serves the language, real-day and animation tests. Profile and globals must be
 * in place before the room opens, and food pointers are collected again after a day is reopened.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "diet_support.h"
#include "kit/list_rows.h"
#include "kit/transitions.h"
#include "tracking_diet/diet_files.h"
#include "tracking_diet/diet_week.h"
#include "tracking_diet/obj_dieta_personalizzata_giorno.h"

namespace {

constexpr ScreenId kDay = ROOM_DIETA_PERSONALIZZATA_GIORNO;
constexpr ScreenId kHub = ROOM_DIETA_PERSONALIZZATA_SETTIMANA;
// Content y, before scrolling. Two row steps of 91 below Monday's 866 give 1048, so it has to
// follow any height change above this row on the hub.
constexpr float kWednesdayY = 1048;

using Food = OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO;

// Opens the day as a weekday row does (its height reset first) on `t`'s data.
void openDay(TestApp& t, const std::string& day, double target, int settle = 5) {
  // Profile and globals are set before enter(), because the screen picks its file and scales its
  // figures from them as it opens.
  setProfile(t, completeProfile(target));
  t.g().GlobalGiornoDieta = day;
  t.g().GlobalProgrammaCorrente = "ProgDietaNormale";
  // Starting from Altezza keeps a second openDay() on the same app from inheriting the height
  // measured for the previous day.
  enter(t, kDay, static_cast<int>(t.g().Altezza), settle);
}

// Uses the small fixture diets, so exact figures can be expected without depending on the shipped
// ones.
std::unique_ptr<TestApp> fixtureApp(const std::string& lingua = "en") {
  TestOptions o;
  o.dataRoot = TestApp::fixture("diet");
  return dietApp(lingua, o);
}

}  // namespace

// The files hold amounts for 3300 kcal, and a figure becomes value * target / 3300, rounded. At
// 2200 that is two thirds: 150 g of rice become 100 and its 330 kcal become 220.
TEST(DietDay, QuantitiesAndKilocaloriesAreScaledToTheTargetAndRounded) {
  auto t = fixtureApp();
  openDay(*t, "1", 2200);
  ASSERT_EQ(t->room(), kDay);
  const auto foods = all<Food>(*t);
  // Fatal on a mismatch, because the indexes up to foods[4] below would run past a shorter vector.
  ASSERT_EQ(foods.size(), 5u);  // 2 + 2 + 1: the counts say how many are read
  EXPECT_EQ(foods[0]->Quantita, 100);
  EXPECT_EQ(foods[0]->Calorie, 220);
  EXPECT_EQ(foods[0]->foodLine(), "100 g of rice");
  EXPECT_EQ(foods[0]->kcalText(), "Kcal: 220");
  EXPECT_EQ(foods[2]->foodLine(), "133 g of apple");
  // A food named by the count but missing from the file still gets its row.
  EXPECT_EQ(foods[3]->foodLine(), "0  of ");
  EXPECT_EQ(foods[3]->kcalText(), "Kcal: 0");
  // No unit: two spaces before the connecting word.
  EXPECT_EQ(foods[4]->foodLine(), "22  of bread");
  EXPECT_EQ(foods[4]->Calorie, 59);
  // Meal colours: breakfast green, morning snack blue, lunch yellow.
  EXPECT_EQ(foods[0]->Colore, (Color{127, 192, 76}));
  EXPECT_EQ(foods[2]->Colore, (Color{74, 139, 245}));
  EXPECT_EQ(foods[4]->Colore, (Color{223, 175, 47}));
  // All six meal titles stand, although just three meals of this day list foods.
  EXPECT_EQ(t->rt().instanceCount(OBJ_ITEM_TITOLO_SOCIAL::kName), 6);

  // At the reference target every figure is the file's.
  openDay(*t, "1", 3300);
  // Collected anew, since the rows in `foods` belong to the first opening of the screen.
  EXPECT_EQ(all<Food>(*t)[0]->foodLine(), "150 g of rice");
  EXPECT_EQ(all<Food>(*t)[0]->Calorie, 330);
}

TEST(DietDay, LongNamesWrapAndTheRowGrowsWithKilocaloriesKeptOnItsBottom) {
  auto t = fixtureApp();
  openDay(*t, "1", 3300);
  const auto foods = all<Food>(*t);
  const double oneLine = foods[0]->AltezzaItem;
  const double wrapped = foods[1]->AltezzaItem;
  EXPECT_GE(wrapped - oneLine, 60) << "at least three lines";
  // Growth is in whole lines: a name on three lines makes its row 2 * 30 = 60 taller than a
  // one-line row.
  EXPECT_EQ(std::fmod(wrapped - oneLine, 30), 0) << "30 units a line";
  // Rows are stacked with a gap of 1, the same 1 that the measured height counts for each food.
  EXPECT_EQ(foods[1]->y - foods[0]->y, oneLine + 1);
  // The kilocalorie text sits 25 above the row's bottom, under the last line of the food.
  const DrawCall* line = exactText(*t, foods[1]->foodLine());
  const DrawCall* kcal = exactText(*t, "Kcal: 100");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(kcal, nullptr);
  EXPECT_FLOAT_EQ(kcal->y, static_cast<float>(foods[1]->y + wrapped - 25));
  // The food line is placed by its top edge and the kilocalorie text by its bottom edge, so the
  // text height is added to one and subtracted from the other to compare the two facing edges.
  const float lineBottom = line->y + t->renderer().textHeight(line->name, line->style);
  const float kcalTop = kcal->y - t->renderer().textHeight(kcal->name, kcal->style);
  EXPECT_LT(lineBottom, kcalTop) << "Kcal stays clear of the food line";
}

TEST(DietDay, ScreenHeightIsItsContentAndAnEmptyDayMeasures646) {
  auto t = fixtureApp();
  TestOptions o;
  openDay(*t, "7", 2000);  // no such file in the fixture
  ASSERT_EQ(t->room(), kDay);
  EXPECT_EQ(all<Food>(*t).size(), 0u);
  EXPECT_EQ(t->rt().instanceCount(OBJ_ITEM_TITOLO_SOCIAL::kName), 6);
  // The fixed parts and six titles of 61 give 79 + 71 + 90 + 6 * 61 + 40 = 646. That is less than
  // the height the room was opened with, so the room also shrinks to its content.
  EXPECT_EQ(t->rt().roomHeight(), 646);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_TRUE(t->hasText("Breakfast:"));
  EXPECT_TRUE(t->hasText("Dinner:"));
  EXPECT_TRUE(t->hasText("Sample Plan: Sunday"));

  openDay(*t, "1", 3300);
  auto* day = t->rt().find<OBJ_DIETA_PERSONALIZZATA_GIORNO>();
  double expect = 79 + 71 + 90 + 6 * 61 + 40;
  // A food adds its own row height, so wrapped names lengthen the page; rounding happens once, on
  // the finished sum.
  for (auto* f : all<Food>(*t)) expect += f->AltezzaItem + 1;
  EXPECT_EQ(day->measuredHeight(), std::round(expect));
  EXPECT_EQ(t->rt().roomHeight(), static_cast<int>(std::round(expect)));
}

TEST(DietDay, ReadsTheFileOfTheDietTheDayAndTheLanguage) {
  struct Case {
    std::string lingua, day, band, first;
  } cases[] = {
      {"es", "3", "Ejemplo de dieta: Miércoles", "leche semidesnatada"},
      {"it", "1", "Esempio Dieta: Lunedì", "latte parzialmente scremato"},
      {"en", "7", "Sample Plan: Sunday", "semi-skimmed milk"},
      {"de", "2", "Sample Plan: Tuesday", "plain whole yogurt"},  // any other language reads English
  };
  for (const Case& c : cases) {
    auto t = dietApp(c.lingua);
    openDay(*t, c.day, 3300);
    // The band text proves the day and language, the first food below proves which file was read.
    EXPECT_TRUE(t->hasText(c.band)) << c.lingua;
    const auto foods = all<Food>(*t);
    ASSERT_FALSE(foods.empty()) << c.lingua;
    EXPECT_EQ(foods[0]->NomeAlimento, c.first) << c.lingua;
    EXPECT_TRUE(t->hasText(c.lingua == "it" ? " di " : c.lingua == "es" ? " de " : " of ")) << c.lingua;
  }
  auto t = fixtureApp("it");
  openDay(*t, "2", 3300);
  EXPECT_EQ(all<Food>(*t).at(0)->foodLine(), "60 g di riso");
}

// An unlisted language falls back to English, but an unlisted day or diet yields an empty name
// instead of a default.
TEST(DietDay, OnlyKnownDietsDaysAndLanguagesNameAFile) {
  EXPECT_EQ(dietDayFile("ProgDietaNormale", "3", "es"), "DIETE/INI_DIETA_ProgDietaNormale_GIORNO_3_es.ini");
  EXPECT_EQ(dietDayFile("ProgDietaNormale", "3", "fr"), "DIETE/INI_DIETA_ProgDietaNormale_GIORNO_3_en.ini");
  EXPECT_EQ(legacyDietFile("ProgDietaSemplice", "it"), "DIETE/SCR_ProgDietaSemplice_TESTO_it.ini");
  // Valid days are the single digits 1 to 7. The list holds both neighbours of that range, an
  // empty text, and texts that would alter the path if they were pasted into it.
  for (const char* day : {"0", "8", "", "12", "3.ini", "../3", "Lunedì"})
    EXPECT_EQ(dietDayFile("ProgDietaNormale", day, "en"), "") << day;
  for (const char* program : {"P73", "", "../EXTRA/INI_CONSIGLI", "ProgDietaNormale/.."}) {
    EXPECT_EQ(dietDayFile(program, "1", "en"), "") << program;
    EXPECT_EQ(legacyDietFile(program, "en"), "") << program;
  }
  // On screen: any other value shows the meals without foods.
  auto t = dietApp();
  setProfile(*t, completeProfile(2000));
  t->g().GlobalGiornoDieta = "1";
  t->g().GlobalProgrammaCorrente = "../DIETE/INI_DIETA_ProgDietaNormale";
  enter(*t, kDay, 1024);
  ASSERT_EQ(t->room(), kDay);
  EXPECT_EQ(all<Food>(*t).size(), 0u);
  EXPECT_EQ(t->rt().roomHeight(), 646);
}

TEST(DietDay, TargetsOfAnySizeScaleWithoutOverflow) {
  // 150 * 1e12 / 3300 is 45454545454.5 and a bit, rounded up. The result exceeds a 32-bit integer,
  // so neither scaling nor printing may pass through one.
  EXPECT_EQ(scaleToTarget(150, 1e12), 45454545455);
  EXPECT_EQ(wholeNumberText(45454545455), "45454545455");
  EXPECT_EQ(scaleToTarget(150, std::nan("")), 0);
  EXPECT_EQ(wholeNumberText(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(wholeNumberText(1e300).size(), 301u);
  // A negative target is not clamped to zero: 10 * -2000 / 3300 = -6.06 rounds to -6.
  EXPECT_EQ(scaleToTarget(10, -2000), -6);
  auto t = fixtureApp();
  openDay(*t, "1", 1e12);
  EXPECT_EQ(all<Food>(*t).at(0)->foodLine(), "45454545455 g of rice");
  openDay(*t, "1", 1e300);
  ASSERT_EQ(t->room(), kDay);
  // 150 * 1e300 / 3300 is about 4.5e298, a number of 299 digits; " g of rice" adds the other 10
  // characters.
  EXPECT_EQ(all<Food>(*t).at(0)->foodLine().size(), 299u + 10);
}

TEST(DietDay, RealDaysAtLowAndHighTargetsReadAsMeals) {
  for (double target : {1448.0, 2628.0, 2891.0})
    for (int d = 1; d <= 7; ++d) {
      auto t = dietApp("it");
      openDay(*t, std::to_string(d), target);
      const auto foods = all<Food>(*t);
      ASSERT_GE(foods.size(), 15u) << d;
      double kcal = 0;
      for (auto* f : foods) {
        // The shipped quantities start at 10, and 10 * 1448 / 3300 = 4.39 rounds to 4.
        EXPECT_GE(f->Quantita, 4) << target << " day " << d << " " << f->foodLine();
        EXPECT_GT(f->Calorie, 0) << target << " day " << d << " " << f->foodLine();
        kcal += f->Calorie;
      }
      // Of the 3 percent, about half covers days that add up to 3250 or 3350 instead of 3300; the
      // rest absorbs the rounding of each food.
      EXPECT_NEAR(kcal, target, target * 0.03) << "day " << d;  // the day's sum follows the target
    }
}

// The row animation is one of the kit's transitions: in front like them, and a screen change
// in flight for whoever asks until it has changed screen.
TEST(DietDay, TheRowAnimationIsAKitTransitionWithItsChangeInFlight) {
  auto t = dietApp();
  setProfile(*t, completeProfile(2200));
  enterHub(*t);
  EXPECT_FALSE(screenChangePending(t->rt()));
  tapContent(*t, 200, kWednesdayY + 45);
  auto* anim = t->rt().find<OBJ_ANIMA_GIORNO_DIETA>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->depth, Transition::kDepth);
  int frames = 0;
  // The frame limit ends the loop if the change never comes, and the ASSERT after it then reports
  // the failure.
  while (t->room() != kDay && frames < 30) {
    EXPECT_TRUE(screenChangePending(t->rt())) << "frame " << frames;
    t->frames(1);
    ++frames;
  }
  ASSERT_EQ(t->room(), kDay);
  ASSERT_NE(t->rt().find<OBJ_ANIMA_GIORNO_DIETA>(), nullptr) << "still fading over the day";
  // The pending state ends with the room change, not with the animation, which is still alive
  // here.
  EXPECT_FALSE(screenChangePending(t->rt()));
}

TEST(DietDay, AWeekdayRowExpandsIntoItsDayAndItsPatchLiesOnTheDaysBand) {
  auto t = dietApp();
  setProfile(*t, completeProfile(2200));
  enterHub(*t);
  // A stale 2000 makes the reset visible: the tap itself has to bring the day back to 1024 before
  // the room opens.
  t->rt().setRoomSize(kDay, t->rt().roomWidth(kDay), 2000);  // a height from an earlier visit
  tapContent(*t, 200, kWednesdayY + 45);
  EXPECT_EQ(t->g().GlobalGiornoDieta, "3");
  EXPECT_EQ(t->rt().roomHeight(kDay), 1024);
  auto* anim = t->rt().find<OBJ_ANIMA_GIORNO_DIETA>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->Stanza, kDay);
  EXPECT_EQ(anim->TestoPrincipale, "Sample Plan");
  EXPECT_EQ(anim->SottoTesto, "Wednesday");
  EXPECT_FLOAT_EQ(anim->x, 25);
  // The animation works in screen coordinates, so the camera offset is taken off the row's content
  // y.
  EXPECT_FLOAT_EQ(anim->y, kWednesdayY - t->rt().camera().y + 35);

  const float line = 79 + 71;
  // Start values outside the expected range let the first comparison pass; from then on the band
  // may only rise and the body may only reach further down.
  float lastBandTop = 2000, lastBodyBottom = 0;
  bool patchSeen = false;
  int frames = 0;
  while (t->room() != kDay && frames < 30) {
    EXPECT_LE(anim->bandTop(), lastBandTop);
    EXPECT_GE(anim->bodyBottom(), lastBodyBottom);
    lastBandTop = anim->bandTop();
    lastBodyBottom = anim->bodyBottom();
    if (anim->patch()) patchSeen = true;
    // The patch has to appear exactly when the body's top comes within 30 of its resting line at
    // 150, neither earlier nor later.
    EXPECT_EQ(anim->patch(), anim->bodyTop() < line + 30) << "frame " << frames;
    if (!anim->passed()) { EXPECT_FLOAT_EQ(anim->whiteAlpha(), 1); }
    t->frames(1);
    ++frames;
  }
  ASSERT_EQ(t->room(), kDay);
  EXPECT_TRUE(patchSeen);
  EXPECT_LE(frames, 15);
  // `anim` can still be read after the room change because the instance lives on to fade over the
  // day.
  EXPECT_FLOAT_EQ(anim->bandTop(), line);
  EXPECT_FLOAT_EQ(anim->bodyTop(), line);
  EXPECT_GT(anim->bodyBottom(), 1024);
  EXPECT_TRUE(anim->passed());
  // It fades over the day in steps of 0.2, its patch drawn where the day draws its band.
  auto* day = t->rt().find<OBJ_DIETA_PERSONALIZZATA_GIORNO>();
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->bandText(), "Sample Plan: Wednesday");
  int fading = 0;
  while (t->rt().find<OBJ_ANIMA_GIORNO_DIETA>() && fading < 10) {
    std::vector<const DrawCall*> bands;
    for (const DrawCall* c : t->renderer().texts())
      if (c->name == "Sample Plan: Wednesday" && c->style.alpha == 1) bands.push_back(c);
    ASSERT_GE(bands.size(), 2u) << "the day's band and the patch";
    for (const DrawCall* c : bands) {
      EXPECT_FLOAT_EQ(c->screenX, bands[0]->screenX);
      EXPECT_FLOAT_EQ(c->screenY, bands[0]->screenY);
    }
    t->frames(1);
    ++fading;
  }
  // From 0.8 the steps are 0.6, 0.4, 0.2 and 0, which makes four frames until the instance is
  // gone.
  EXPECT_EQ(fading, 4);  // after 0.8 on the frame of the change
  EXPECT_EQ(t->rt().find<OBJ_ANIMA_GIORNO_DIETA>(), nullptr);
  EXPECT_EQ(t->room(), kDay);
  EXPECT_EQ(t->g().Disattivato, 0);
  EXPECT_EQ(t->g().StanzaPrecedente, kHub);
}

TEST(DietDay, TheBackArrowAndTheBackKeyBothLeadToTheHub) {
  for (bool arrow : {true, false}) {
    auto t = dietApp();
    setProfile(*t, completeProfile(2200));
    enterHub(*t);
    tapContent(*t, 200, kWednesdayY + 45);
    ASSERT_TRUE(t->runUntilRoom(kDay, 60));
    t->frames(10);
    t->rt().camera().y = 300;  // scrolled down the day
    if (arrow) {
      // The tap is given in screen coordinates and still hits the arrow with the camera at 300, so
      // the header must not scroll away with the content.
      t->tap(40, 79 + 35);
      ASSERT_NE(t->rt().find<OBJ_ANIMA_BACK>(), nullptr);
    } else {
      t->back();
    }
    ASSERT_TRUE(t->runUntilRoom(kHub, 60)) << (arrow ? "arrow" : "key");
    t->frames(3);
    // The hub comes back at its full measured height, not at the 1030 it is first entered with.
    EXPECT_EQ(t->rt().roomHeight(), 1538);
  }
}
