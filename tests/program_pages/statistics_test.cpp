/*
 * Checks the statistics screen, from the number formats up to the drawn totals, the login detour
 * and the way back. The minutes come from a global and the calories from the main ini file, so
 * both are set before the room opens; a later change shows once the room is opened again. Without
 * login the screen hands over to the login room and leaves its own id in RoomRitorno.
 */
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "programs/obj_main_statistiche.h"
#include "program_pages_support.h"

namespace {

// Minutes round to whole numbers, so 37.6 gives 38 and 12.25 gives 12. Calories keep two decimals
// unless the value is whole: 37.6 gives 37.60, but 1250 stays 1250.
TEST(Statistics, NumberFormats) {
  struct Case {
    double value;
    const char* minutes;
    const char* calories;
  } cases[] = {{0, "0", "0"}, {37.6, "38", "37.60"}, {1250, "1250", "1250"}, {99.5, "100", "99.50"},
               {12.25, "12", "12.25"}};
  for (const Case& c : cases) {
    EXPECT_EQ(statisticsMinutes(c.value), c.minutes) << c.value;
    EXPECT_EQ(statisticsCalories(c.value), c.calories) << c.value;
  }
}

// Leaves the room closed so that a test can fill the stores first.
std::unique_ptr<TestApp> statistics(int auth, const std::string& lingua = "en") {
  auto t = fixtureApp("", lingua);
  t->g().Auth = auth;
  t->g().StanzaPrecedente = ROOM_MAIN_HOME;
  return t;
}

TEST(Statistics, ShowsTheTotalsOfTheStores) {
  auto t = statistics(1);
  t->g().MinutiAllenamento = 37.6;
  t->writeIni(t->g().IniPrincipale, "InfoBase", "CalorieTotali", "99.5");
  openRoom(*t, ROOM_MAIN_STATISTICHE, 15);
  ASSERT_EQ(t->room(), ROOM_MAIN_STATISTICHE);
  const DrawCall* minutes = t->text("38");
  const DrawCall* calories = t->text("99.50");
  ASSERT_TRUE(minutes && calories);
  EXPECT_EQ(minutes->font, "RobotoThinNumeri71");
  EXPECT_EQ(minutes->color, (Color{127, 192, 76}));
  EXPECT_EQ(minutes->y, 440);
  EXPECT_EQ(calories->color, (Color{74, 139, 245}));
  EXPECT_EQ(calories->y, 640);
  EXPECT_TRUE(t->hasText("minutes of training"));
  EXPECT_TRUE(t->hasText("Calories"));
  EXPECT_TRUE(t->hasText("Statistics"));
  EXPECT_EQ(t->g().ColoreHeader, (Color{51, 205, 187}));
  EXPECT_FALSE(spritesNamed(*t, "SPR_ICONA_STATISTICHE").empty());
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
  EXPECT_EQ(t->rt().instanceCount("OBJ_BARRA_LATO"), 1);
  // A later workout shows at the next build.
  t->g().MinutiAllenamento = 60;
  t->writeIni(t->g().IniPrincipale, "InfoBase", "CalorieTotali", "1250");
  openRoom(*t, ROOM_MAIN_STATISTICHE, 15);
  EXPECT_TRUE(t->hasText("60"));
  EXPECT_TRUE(t->hasText("1250"));
}

TEST(Statistics, NewInstallShowsZeros) {
  auto t = statistics(1, "it");
  openRoom(*t, ROOM_MAIN_STATISTICHE, 15);
  EXPECT_TRUE(t->hasText("minuti di allenamento"));
  EXPECT_TRUE(t->hasText("Statistiche"));
  int zeros = 0;
  // Counts the draws, since finding one "0" would not show that both totals are zero.
  for (const DrawCall* d : t->renderer().texts()) zeros += d->name == "0";
  EXPECT_EQ(zeros, 2);
}

TEST(Statistics, WithoutLoginHandsOverAndComesBack) {
  auto t = statistics(0);
  t->g().MinutiAllenamento = 12;
  // A single frame, to catch the overlay before the room changes.
  openRoom(*t, ROOM_MAIN_STATISTICHE, 1);
  EXPECT_EQ(t->g().RoomRitorno, ROOM_MAIN_STATISTICHE);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_OVERLAY"), 1);
  ASSERT_TRUE(t->runUntilRoom(ROOM_RICHIEDE_FACEBOOK_LOGIN, 60));
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);  // left as it was
  // A successful login returns to RoomRitorno.
  t->g().Auth = 1;
  // Stands in for the login screen's return, with Auth already set so that the totals are shown
  // this time.
  openRoom(*t, t->g().RoomRitorno, 15);
  EXPECT_EQ(t->room(), ROOM_MAIN_STATISTICHE);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_OVERLAY"), 0);
  EXPECT_TRUE(t->hasText("12"));
}

TEST(Statistics, BackGoesToThePreviousScreen) {
  auto t = statistics(1);
  t->g().StanzaPrecedente = ROOM_MAIN_OBIETTIVI;
  openRoom(*t, ROOM_MAIN_STATISTICHE, 15);
  t->back();
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_OBIETTIVI, 60));
}

}  // namespace
