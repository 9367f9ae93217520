// Home starts at most one screen change for a tap: quick taps on two cards, or a tap while a
// card's expansion runs, open the first card's screen and nothing after it.
#include <gtest/gtest.h>

#include <vector>

#include "kit/transitions.h"
#include "home_app.h"

namespace {

// The screens built from now on, frame by frame (a screen counted once per entry).
std::vector<ScreenId> screensBuilt(HomeApp& h, int frames) {
  std::vector<ScreenId> seen;
  ScreenId last = h.room();
  for (int i = 0; i < frames; ++i) {
    h.t().frames(1);
    if (h.room() != last) seen.push_back(h.room());
    last = h.room();
  }
  return seen;
}

}  // namespace

TEST(OneChangePerTap, QuickTapsOnTwoCardsOpenOnlyTheFirstCardsScreen) {
  struct Case {
    const char* what;
    int first, second;  // cards of the column
    int framesBetween;
  };
  const Case cases[] = {
      {"big then small, next frame", 5, 3, 1},
      {"small then big, same expansion's third frame", 3, 5, 3},
      {"two small cards", 1, 3, 2},
      {"diet then tips", 7, 8, 1},
      {"tips then diet", 8, 7, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HomeApp h([](TestApp& t) {
      t.g().GlobalDebug = 0;
      t.g().GlobalLingua = "en";
      t.g().Auth = 1;  // the tips list shows itself instead of handing over to the login
    });
    h.t().frames(2);
    HomeCard* a = h.cards().at(c.first);
    HomeCard* b = h.cards().at(c.second);
    auto target = [](HomeCard* card) {
      auto* room = dynamic_cast<HomeRoomCard*>(card);
      return room ? room->IdRoom : card->StanzaTarget;
    };
    // A new install has no body profile: the diet hub hands over to the calculator within its
    // own build, so the calculator is the first screen seen.
    auto seen = [&](HomeCard* card) { return target(card) == 49 ? 54 : target(card); };
    const ScreenId firstTarget = seen(a), secondTarget = seen(b);
    // Both cards on the screen at once.
    h.rt().camera().y = std::min(a->y, b->y) - 150;
    const float camY = h.rt().camera().y;
    h.t().tap(200, a->y + 75 - camY);
    const std::string program = h.g().GlobalProgrammaCorrente;
    h.t().frames(c.framesBetween);
    h.t().tap(200, b->y + 75 - camY);
    EXPECT_EQ(h.g().GlobalProgrammaCorrente, program) << "the second tap changed nothing";
    EXPECT_EQ(h.rt().instanceCount(OBJ_ANIMA_AREA_SINISTRA::kName) +
                  h.rt().instanceCount(OBJ_ANIMA_AREA_SINISTRA_SMALL::kName),
              1);
    // The first card's screen opens, and stays: the second card's never follows it (a screen
    // may still go on by itself, as the diet does to the calculator).
    const std::vector<ScreenId> built = screensBuilt(h, 60);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built[0], firstTarget);
    for (ScreenId s : built) EXPECT_NE(s, secondTarget);
  }
}

TEST(OneChangePerTap, ASecondReleaseOnTheSameCardStartsNoSecondExpansion) {
  HomeApp h([](TestApp& t) {
    t.g().GlobalDebug = 0;
    t.g().GlobalLingua = "en";
  });
  h.t().frames(2);
  HomeCard* big = h.cards().at(5);
  h.rt().camera().y = big->y - 200;
  h.t().tap(200, 300);
  h.t().tap(200, 300);
  EXPECT_EQ(h.rt().instanceCount(OBJ_ANIMA_AREA_SINISTRA::kName), 1);
  const std::vector<ScreenId> built = screensBuilt(h, 60);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0], 12);
}
