// The older exit page: the maker's pages and the app share, CLOSE and DON'T CLOSE, taps that
// ignore the input gates.
#include <gtest/gtest.h>

#include "kit/list_rows.h"
#include "settings/obj_ads_end.h"
#include "services_support.h"

namespace {

std::unique_ptr<TestApp> adsEnd(std::string language = "en") {
  auto t = std::make_unique<TestApp>(servicesOptions(std::move(language)));
  // EXPECT is used because gtest's ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(t->startUp());
  // A scroll offset left over from another page; the first test checks that opening this room sets
  // it back to 0.
  t->g().GlobalYview = 400;
  openRoom(*t, ROOM_ADS_END);
  EXPECT_EQ(t->room(), ROOM_ADS_END);
  return t;
}

std::vector<OBJ_ITEM_SOCIAL*> rows(TestApp& t) {
  std::vector<OBJ_ITEM_SOCIAL*> out;
  // The cast is unchecked and relies on the lookup by kName giving only this type. The tests index
  // the result, so they also depend on the order of the instances.
  for (Instance* i : t.rt().instances(OBJ_ITEM_SOCIAL::kName)) out.push_back(static_cast<OBJ_ITEM_SOCIAL*>(i));
  return out;
}

}  // namespace

TEST(OlderExitPage, ListsThePortalTheFourPagesAndTheShareAtTheirPlaces) {
  auto t = adsEnd();
  EXPECT_EQ(t->g().GlobalYview, 0);
  EXPECT_TRUE(t->hasText("Thanks for choosing us..."));
  const DrawCall* thanks = t->text("Thanks for choosing us...");
  ASSERT_NE(thanks, nullptr);
  EXPECT_FLOAT_EQ(thanks->x, 25);
  EXPECT_FLOAT_EQ(thanks->y, 17);
  EXPECT_TRUE(t->hasText("Follow us on..."));
  EXPECT_TRUE(t->hasText("If you like the app..."));
  EXPECT_TRUE(t->hasText("CLOSE"));
  EXPECT_TRUE(t->hasText("DON'T CLOSE"));
  const auto r = rows(*t);
  ASSERT_EQ(r.size(), 6u);
  // The links stand 71 apart, a row of 60 and a gap of 11: 125, 196, 267, 338, 409. The share row
  // is at 551, not the next step of 480, which leaves room above it.
  const std::vector<std::pair<float, std::string>> want = {{125, "LINK"}, {196, "LINK"}, {267, "LINK"},
                                                           {338, "LINK"}, {409, "LINK"}, {551, "SHARE"}};
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(r[i]->x, 25);
    EXPECT_FLOAT_EQ(r[i]->y, want[i].first);
    EXPECT_EQ(r[i]->TipoItem, want[i].second);
    EXPECT_DOUBLE_EQ(r[i]->AltezzaItem, 60);
    EXPECT_EQ(r[i]->ColoreCerchio, kWhite);
  }
  EXPECT_EQ(r[0]->TestoItem, "Taverix");
  EXPECT_EQ(r[0]->LinkItem, "https://taverix.vivakor.example/");
  EXPECT_EQ(r[1]->TestoItem, "Youtube");
  EXPECT_EQ(r[5]->TestoItem, "Share With Friends");
  // Counts cannot be negative, so a sum of 0 means that neither object is in the room.
  EXPECT_EQ(t->rt().instanceCount("OBJ_CHIUDI") + t->rt().instanceCount("OBJ_BACK"), 0);
}

TEST(OlderExitPage, ALinkOpensInPlaceAndTheShareVeilsTheScreen) {
  auto t = adsEnd("it");
  EXPECT_TRUE(t->hasText("Grazie per averci scelto..."));
  EXPECT_TRUE(t->hasText("Orvalda"));
  // Adding 30 hits the middle of a row 60 high, here the first link.
  t->tap(100, 125 + 30);
  t->frames(3);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://orvalda.vivakor.example/");
  EXPECT_EQ(t->fakes().urls->opened[0].target, "_top");
  t->tap(100, 551 + 30);
  t->frames(3);
  ASSERT_EQ(t->fakes().social->dialogs.size(), 1u);
  EXPECT_TRUE(t->hasText("loading..."));
  EXPECT_EQ(t->room(), ROOM_ADS_END);
}

TEST(OlderExitPage, CloseEndsTheAppWithoutAMessageAndDontCloseGoesHomeWhateverTheGates) {
  struct Case {
    const char* what;
    float x, y;
    bool ends;
    bool home;
  };
  // The screen's height and width. Taps at y 974 reach the buttons, while those at 923 and 1015
  // must miss them above and below.
  const float a = 1024, w = 576;
  const Case cases[] = {
      {"close", 100, a - 50, true, false},
      {"don't close", w - 100, a - 50, false, true},
      {"between the buttons", w / 2, a - 50, false, false},
      {"above the buttons", 100, a - 101, false, false},
      {"below the buttons", w - 100, a - 9, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh app for each case, since a tap may request the end or leave the room and would spoil
    // the next one.
    auto t = adsEnd();
    t->g().Disattivato = 1;  // the page's buttons do not ask
    t->g().PulsantiAttivi = 0;
    t->tap(c.x, c.y);
    t->frames(1);
    EXPECT_EQ(t->rt().endRequested(), c.ends);
    EXPECT_EQ(t->room() == ROOM_MAIN_HOME, c.home);
    // Closing must request the end directly, with no message box shown first.
    EXPECT_TRUE(t->fakes().messages->shown.empty());
  }
}

TEST(OlderExitPage, TheBackKeyDoesNothing) {
  auto t = adsEnd();
  t->back();
  // Runs two frames so that a room change or an end request caused by the key has time to show.
  t->frames(2);
  EXPECT_EQ(t->room(), ROOM_ADS_END);
  EXPECT_FALSE(t->rt().endRequested());
}
