// The side menu's diet entry and the challenge routine start the menu circle directly: the
// remembered list scroll is left for the screen they open.
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "harness.h"
#include "kit/transitions.h"

namespace {

// Seven equal entries share the 945 below the 79 high top bar, which makes 135 each.
constexpr float kMenuEntry = (1024 - 79) / 7.0f;

std::unique_ptr<TestApp> onHome() {
  TestOptions o;
  // Start is held back so that the ini file exists before the app reads it. With Benvenuto stored
  // as 2, start-up ends on home rather than on the welcome screen.
  o.start = false;
  auto t = std::make_unique<TestApp>(o);
  t->writeIni("Data_1.ini", "InfoBase", "Benvenuto", "2");
  t->app().start();
  EXPECT_TRUE(t->startUp());
  t->frames(20);
  EXPECT_EQ(t->room(), ROOM_MAIN_HOME);
  return t;
}

}  // namespace

TEST(MenuRoutines, TheDietEntryKeepsTheRememberedScroll) {
  auto t = onHome();
  t->g().GlobalYview = 345;
  // 79 + 3.5 * 135 = 551.5, the middle of the fourth entry.
  const float y = 79 + 3.5f * kMenuEntry;  // DIET, the fourth entry
  // The entry acts on the press; no release is needed for the circle to exist.
  t->press(500, y);
  auto circles = t->rt().instances(OBJ_ANIMA_MENU::kName);
  ASSERT_EQ(circles.size(), 1u);
  auto* c = static_cast<OBJ_ANIMA_MENU*>(circles[0]);
  EXPECT_EQ(c->Stanza, ROOM_DIETA_PERSONALIZZATA_SETTIMANA);
  EXPECT_EQ(c->ColoreCerchio, (Color{216, 215, 72}));
  EXPECT_FLOAT_EQ(c->x, 500);
  EXPECT_FLOAT_EQ(c->y, y);
  EXPECT_EQ(t->rt().roomHeight(ROOM_DIETA_PERSONALIZZATA_SETTIMANA), 1030);
  EXPECT_DOUBLE_EQ(t->g().GlobalYview, 345) << "the diet entry does not reset it";
}

TEST(MenuRoutines, TheChallengeRoutineOpensTheCalendarOnTheChallengeProgram) {
  auto t = onHome();
  t->g().GlobalYview = 120;
  // A leftover program that the routine has to clear; without it the empty value checked below
  // would prove nothing.
  t->g().GlobalProgrammaCorrente = "P75";
  // With the camera at the top, screen and room coordinates agree, so the circle must be centred
  // exactly on the touch at (300, 640).
  t->rt().camera().y = 0;
  t->press(300, 640);
  t->release(300, 640);
  ASSERT_TRUE(t->app().routines().run("SCR_MENU_CHALLENGE", t->app(), nullptr));
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "") << "this configuration has no challenge program";
  EXPECT_EQ(t->g().GlobalRoomGenericaCorrente, "PRIMO_CHALLENGE");
  EXPECT_DOUBLE_EQ(t->g().GlobalYview, 120);
  auto circles = t->rt().instances(OBJ_ANIMA_MENU::kName);
  ASSERT_EQ(circles.size(), 1u);
  auto* c = static_cast<OBJ_ANIMA_MENU*>(circles[0]);
  EXPECT_EQ(c->Stanza, ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(c->ColoreCerchio, (Color{88, 193, 182}));
  EXPECT_FLOAT_EQ(c->x, 300);
  EXPECT_FLOAT_EQ(c->y, 640);
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_PROGRAMMA, 15));
  t->frames(20);
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA) << "the calendar of a program without files stays up";
}
