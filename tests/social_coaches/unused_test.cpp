// The points bar and the coach pictures that no screen of the app shows, on a screen of the test.
#include "coaches_app.h"
#include "social/points_bar.h"
#include "social/profile_picture.h"
#include "social/request_cards.h"

// Runs the points bar and the coach pictures directly: each test starts the app on home, sets
// globals, calls the routine or creates the objects itself, and steps frames before it checks
// texts, rooms and loaded pictures.
TEST(PointsBar, TheTestCreatesItOnTheCountsItNamesAndItOpensTheFirstCollection) {
  auto app = startOnHome();
  TestApp& t = *app;
  for (double n : {9.0, 10.0, 11.0, 17.0, 20.0, 33.0}) {
    t.g().RaccoltaPunti = n;
    for (int auth : {0, 1}) {
      t.g().Auth = auth;
      // Bars from earlier passes may still be there, so the check is on the difference and not on
      // the total.
      const int before = t.rt().instanceCount(OBJ_RACCOLTA_PUNTI::kName);
      SCR_TESTA_SE_INCASSARE_PUNTI(t.app());
      // Four of the twelve passes make a bar; 9 and 11 stand on either side of 10 to show that the
      // match is exact.
      const bool expected = auth == 1 && (n == 10 || n == 17 || n == 20 || n == 33);
      EXPECT_EQ(t.rt().instanceCount(OBJ_RACCOLTA_PUNTI::kName) - before, expected ? 1 : 0) << n << " " << auth;
    }
  }
  t.frames(1);
  EXPECT_TRUE(t.hasText("Earn UP Points"));
  t.tap(100, t.g().Altezza - 30.0f);
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_PRIMA_RACCOLTA_PUNTI);
}

TEST(CoachPictures, OnePerCoachAtOnePlaceEachLoadingItsOwnPicture) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.g().ListaCoach = {"31", "32"};
  t.rt().create<OBJ_ELENCO_COACH>();
  auto pictures = all<OBJ_COACH_PROFILE>(t);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[1]->IdCoach, "32");
  EXPECT_EQ(pictures[1]->x, 15);
  EXPECT_EQ(pictures[1]->y, 71);
  // The first picture fails, and the second must still be requested and loaded: one failure does
  // not hold up the other.
  t.fakes().images->failing.insert("https://graph.vivakor.example/31/picture");
  t.frames(12);
  EXPECT_EQ(t.fakes().images->requested, (std::vector<std::string>{"https://graph.vivakor.example/31/picture",
                                                                     "https://graph.vivakor.example/32/picture"}));
  EXPECT_TRUE(pictures[0]->picture().empty());
  EXPECT_FALSE(pictures[1]->picture().empty());
  EXPECT_TRUE(t.hasText("32"));
  auto* plain = t.rt().create<OBJ_PICTURE>(10, 10);
  plain->IdMittente = "77";
  auto* label = t.rt().create<OBJ_LOADING_POINT>();
  (void)label;
  t.frames(1);
  EXPECT_TRUE(t.hasText("77"));
  EXPECT_TRUE(t.hasText("Checking for new messages..."));
}
