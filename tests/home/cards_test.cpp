#include <gtest/gtest.h>

#include <string>

#include "kit/transitions.h"
#include "home_app.h"

namespace {

HomeApp* plainHome(std::unique_ptr<HomeApp>& keep) {
  keep = std::make_unique<HomeApp>([](TestApp& t) {
    t.g().GlobalDebug = 0;
    t.g().GlobalLingua = "en";
  });
  keep->t().frames(2);
  return keep.get();
}

struct TapCase {
  int card;  // index in the column
  ScreenId target;
  std::string programAfter;  // GlobalProgrammaCorrente after the tap
  bool small;                // the small expansion
  int targetHeight;          // 0 = not checked
};

class CardTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(CardTapTest, OpensItsScreenThroughTheExpansion) {
  const TapCase tc = GetParam();
  std::unique_ptr<HomeApp> keep;
  HomeApp& h = *plainHome(keep);
  HomeCard* c = h.cards().at(tc.card);
  const Color colour = c->ColoreRettangolo;
  const std::string title = c->TestoPrincipale;
  const float top = c->y;
  h.g().GlobalProgrammaCorrente = "before";
  h.g().GlobalYview = 640;  // a scroll a preview left behind

  h.tapContent(200, top + (tc.small ? 75 : 200));

  EXPECT_EQ(h.g().GlobalProgrammaCorrente, tc.programAfter);
  // Programs, days and the catalogue open at their top.
  if (tc.target == 11 || tc.target == 12 || tc.target == 15) {
    EXPECT_EQ(h.g().GlobalYview, 0);
  }
  OBJ_ANIMA_AREA_SINISTRA* t = h.rt().find<OBJ_ANIMA_AREA_SINISTRA>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(dynamic_cast<OBJ_ANIMA_AREA_SINISTRA_SMALL*>(t) != nullptr, tc.small);
  EXPECT_EQ(t->Stanza, tc.target);
  EXPECT_EQ(t->ColoreRettangoloA, colour);
  EXPECT_EQ(t->TestoPrincipale, title);
  // Born where the card's 150-high top ends on the screen.
  EXPECT_FLOAT_EQ(t->x, 25);
  EXPECT_FLOAT_EQ(t->y, top + 150 - h.rt().camera().y);
  if (tc.targetHeight > 0) {
    EXPECT_EQ(h.rt().roomHeight(tc.target), tc.targetHeight);
  }

  // The coloured part reaches the header line: the header takes the card's colour.
  bool recoloured = false;
  for (int i = 0; i < 60 && !recoloured; ++i) {
    h.t().frames(1);
    auto* now = h.rt().find<OBJ_ANIMA_AREA_SINISTRA>();
    if (now && now->headerRecoloured()) {
      recoloured = true;
      EXPECT_EQ(h.g().ColoreHeader, colour);
    }
  }
  EXPECT_TRUE(recoloured);
  // A new install has no body profile yet: the diet hub sends the user on to the calculator.
  EXPECT_TRUE(h.t().runUntilRoom(tc.target == 49 ? 54 : tc.target));
}

INSTANTIATE_TEST_SUITE_P(EveryCard, CardTapTest,
                         ::testing::Values(TapCase{1, 12, "P73", true, 0}, TapCase{2, 12, "P74", true, 0},
                                           TapCase{3, 11, "P75", true, 0}, TapCase{5, 12, "P93", false, 0},
                                           TapCase{6, 12, "P76", false, 0},
                                           TapCase{7, 49, "ProgDietaNormale", false, 1030},
                                           TapCase{8, 62, "before", false, 1024},
                                           TapCase{9, 19, "before", false, 1024},
                                           TapCase{10, 15, "before", false, 1024}),
                         [](const auto& info) { return "card" + std::to_string(info.param.card); });

// While a card expands, the side column under the top bar turns white, but the top bar itself,
// its right end and the settings icon included, stays as it is.
TEST(Cards, ExpansionLeavesTheTopBarWhole) {
  for (int card : {1, 5}) {  // a small and a big card
    std::unique_ptr<HomeApp> keep;
    HomeApp& h = *plainHome(keep);
    HomeCard* c = h.cards().at(card);
    h.tapContent(200, c->y + (card == 1 ? 75 : 200));
    const float area = static_cast<float>(h.g().AreaSinistra), w = static_cast<float>(h.g().Larghezza);
    int frames = 0;
    while (h.rt().find<OBJ_ANIMA_AREA_SINISTRA>() && frames < 60) {
      h.t().frames(1);
      ++frames;
      bool sideWhite = false;
      for (const DrawCall& d : h.t().renderer().lastFrame()) {
        if (d.kind != DrawCall::Kind::Rect || d.color != kWhite || d.alpha < 1) continue;
        if (d.screenX <= area && d.x2 >= w && d.y2 > 79) sideWhite = true;
        // The top bar's own white marks lie inside it; a paint from above it down the column does not.
        EXPECT_FALSE(d.screenX < w && d.x2 > area && d.screenY < 79 && d.y2 > 79)
            << "card " << card << " frame " << frames << ": white over the top bar from y " << d.screenY;
      }
      if (h.rt().find<OBJ_ANIMA_AREA_SINISTRA>()) {
        EXPECT_TRUE(sideWhite) << "card " << card << " frame " << frames;
      }
    }
    EXPECT_GT(frames, 3) << card;
  }
}

TEST(Cards, DietCardSetsTheHeaderColourAtTheTap) {
  std::unique_ptr<HomeApp> keep;
  HomeApp& h = *plainHome(keep);
  HomeCard* diet = h.cards().at(7);
  h.rt().camera().y = diet->y - 20;  // its top ends high on the screen: the expansion will not recolour
  h.t().tap(200, 130);
  EXPECT_EQ(h.g().ColoreHeader, (Color{170, 71, 187}));
  EXPECT_TRUE(h.t().runUntilRoom(54));  // the hub's redirect of a new install
}

TEST(Cards, ExpansionStartingHighOpensWithoutRecolouring) {
  std::unique_ptr<HomeApp> keep;
  HomeApp& h = *plainHome(keep);
  HomeCard* big = h.cards().at(5);
  h.rt().camera().y = big->y + 30;  // the coloured top ends 120 from the screen top
  h.t().tap(200, 200);
  ASSERT_NE(h.rt().find<OBJ_ANIMA_AREA_SINISTRA>(), nullptr);
  for (int i = 0; i < 60 && h.room() != 12; ++i) {
    auto* t = h.rt().find<OBJ_ANIMA_AREA_SINISTRA>();
    if (t) {
      EXPECT_FALSE(t->headerRecoloured());
    }
    h.t().frames(1);
  }
  EXPECT_EQ(h.room(), 12);
}

// Where and when a release counts as a tap.
TEST(Cards, TapRule) {
  struct Case {
    const char* what;
    float screenY;  // release, with the big P93 card's top at screen y 0
    bool dialog;
    bool opens;
  };
  const Case cases[] = {
      {"under the top bar", 110, false, false},
      {"on the band's edge", 119, false, false},
      {"just inside the band", 121, false, true},
      {"in the middle", 200, false, true},
      {"under a dialog", 200, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<HomeApp> keep;
    HomeApp& h = *plainHome(keep);
    HomeCard* big = h.cards().at(5);
    h.rt().camera().y = big->y;
    h.g().Disattivato = c.dialog ? 1 : 0;
    h.t().tap(200, c.screenY);
    EXPECT_EQ(h.rt().find<OBJ_ANIMA_AREA_SINISTRA>() != nullptr, c.opens);
    EXPECT_EQ(h.g().GlobalProgrammaCorrente == "P93", c.opens);
  }
}

TEST(Cards, ReleaseAfterADragOpensNothing) {
  std::unique_ptr<HomeApp> keep;
  HomeApp& h = *plainHome(keep);
  h.rt().camera().y = h.cards().at(5)->y - 300;
  h.t().drag(200, 700, 200, 500, 10);
  h.t().frames(1);
  EXPECT_EQ(h.rt().find<OBJ_ANIMA_AREA_SINISTRA>(), nullptr);
  EXPECT_EQ(h.room(), 6);
}

TEST(Cards, NoTapOnHeaderOrCloser) {
  std::unique_ptr<HomeApp> keep;
  HomeApp& h = *plainHome(keep);
  h.tapContent(200, h.cards().at(0)->y + 100);
  h.tapContent(200, h.cards().at(4)->y);
  h.t().frames(2);
  EXPECT_EQ(h.rt().find<OBJ_ANIMA_AREA_SINISTRA>(), nullptr);
}

}  // namespace
