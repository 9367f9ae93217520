// The social hub and its first visit, as a user meets them from the side menu.
#include <algorithm>

#include <unistd.h>

#include "core/stores.h"
#include "kit/scrollers.h"
#include "social/obj_primo_social.h"
#include "social/obj_problemi_facebook.h"
#include "social_app.h"

namespace {

// Walks through the social hub as taps on the side menu reach it: the first-visit page, the places
// and actions of the rows, and the ways home. PrimoSocialFit decides where the hub leads: 1 sends
// it on to the first-visit page, 0 lets it stay. A screen can come and go within a few frames, so
// the tests also read the history kept by BuiltRooms, which startOnHome creates before the app
// starts. Tests that need stored state or their own settings use a TempSave folder.
int timesBuilt(TestApp& t, ScreenId room) {
  const auto& rooms = t.rt().find<BuiltRooms>()->rooms;
  return static_cast<int>(std::count(rooms.begin(), rooms.end(), room));
}

bool built(TestApp& t, ScreenId room) { return timesBuilt(t, room) > 0; }

// Takes the middle of the button from the card's own layout, so a moved card does not break the
// tests. The first-visit page must be open, as the object found is used unchecked.
void tapPromptButton(TestApp& t, PromptCard::Button which) {
  const PromptCard& c = t.rt().find<OBJ_PRIMO_SOCIAL>()->cardLayout();
  const float y = which == PromptCard::kFirst ? (c.firstTop + c.firstBottom) / 2 : (c.secondTop + c.secondBottom) / 2;
  t.tap(c.X + c.W / 2, y);
  t.frames(2);
}

// A save folder that lives as long as the test. It starts empty, even after a run that ended
// early, and must be declared before the apps that use it, so that they are destroyed first.
struct TempSave {
  std::filesystem::path path;
  explicit TempSave(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("vivakor-social-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
  }
  ~TempSave() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

TEST(FirstVisit, TheHubRestartsAtItsHeightThenTheFirstVisitPageOpensAndIsStoredAsShown) {
  TempSave save("first");
  TestOptions o;
  o.saveDir = save.path;
  {
    auto app = startOnHome(o);
    TestApp& t = *app;
    tapSocialEntry(t);
    ASSERT_TRUE(t.runUntilRoom(ROOM_PRIMO_SOCIAL, 40));
    EXPECT_EQ(timesBuilt(t, ROOM_MAIN_SOCIAL), 2) << "built, restarted at its height, built again";
    EXPECT_EQ(t.rt().roomHeight(ROOM_MAIN_SOCIAL), 1060);
    // Stored before any answer: closing the app here never shows the page again.
    EXPECT_EQ(std::stod(t.ini("Data_1.ini", "InfoBase", "PrimoSocialFit").value_or("1")), 0);
    EXPECT_TRUE(t.hasText("Discover the world of Redevo Dar!"));
  }
  // A second start on the same folder: the first app ended with the page open and unanswered.
  auto again = startOnHome(o);
  tapSocialEntry(*again);
  ASSERT_TRUE(again->runUntilRoom(ROOM_MAIN_SOCIAL, 40));
  again->frames(5);
  EXPECT_EQ(again->room(), ROOM_MAIN_SOCIAL);
  // The history is checked too, since a page that opened and closed again would not show in
  // room().
  EXPECT_FALSE(built(*again, ROOM_PRIMO_SOCIAL));
}

TEST(FirstVisit, NotNowLandsOnTheHubAndGoodIdeaOpensTheInviteScreen) {
  auto app = startOnHome();
  TestApp& t = *app;
  tapSocialEntry(t);
  ASSERT_TRUE(t.runUntilRoom(ROOM_PRIMO_SOCIAL, 40));
  t.frames(2);
  tapPromptButton(t, PromptCard::kSecond);
  EXPECT_EQ(t.room(), ROOM_MAIN_SOCIAL);
  t.frames(5);
  EXPECT_EQ(t.room(), ROOM_MAIN_SOCIAL) << "the hub no longer redirects";

  t.g().PrimoSocialFit = 1;  // the page once more, for its other button
  t.rt().gotoRoom(ROOM_PRIMO_SOCIAL);
  t.frames(2);
  tapPromptButton(t, PromptCard::kFirst);
  // The invite screen hands over to the login within the two frames of the tap, so only the
  // history can show that it was built.
  EXPECT_TRUE(built(t, ROOM_INVITA_AMICI));
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK) << "no session yet: the login first";
  EXPECT_EQ(t.g().RoomRitorno, ROOM_INVITA_AMICI);
}

TEST(Hub, RowsFillTheColumnFrom150To1030TheSameWithOrWithoutASession) {
  for (int auth : {0, 1}) {
    SCOPED_TRACE(auth);
    auto app = startOnHome();
    TestApp& t = *app;
    t.g().Auth = auth;
    openHub(t);
    struct Row {
      const char* text;
      float y;
    };
    for (const Row& r : {Row{"Recommend App", 210}, Row{"Invite Friends", 370}, Row{"Received Messages", 470},
                         Row{"Youtube", 630}, Row{"Google+", 730}, Row{"Facebook", 830}, Row{"Twitter", 930}}) {
      OBJ_ITEM_SOCIAL* row = rowNamed(t, r.text);
      ASSERT_NE(row, nullptr) << r.text;
      EXPECT_EQ(row->y, r.y) << r.text;
      EXPECT_EQ(row->x, 25);
    }
    std::vector<float> titles;
    for (auto* title : all<OBJ_ITEM_TITOLO_SOCIAL>(t)) titles.push_back(title->y);
    EXPECT_EQ(titles, (std::vector<float>{150, 310, 570}));
    // A title takes 60 and a row 100: title 150, row 210, title 310, rows 370 and 470, title 570,
    // rows from 630. The last row ends at 930 + 100 = 1030, and 30 more make 1060.
    EXPECT_EQ(t.rt().roomHeight(), 1060);
    EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
    EXPECT_EQ(t.g().ColoreHeader, (Color{46, 46, 46}));
    EXPECT_TRUE(t.hasText("Redevo Dar:"));
  }
}

TEST(Hub, ShareLinkAndRoomRowsAct) {
  auto app = startOnHome();
  TestApp& t = *app;
  openHub(t);
  // SHARE: the veil and the feed dialog.
  t.tap(200, 260);
  t.frames(2);
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u);
  EXPECT_EQ(t.fakes().social->dialogs[0].kind, "feed");
  t.frames(1);
  EXPECT_TRUE(t.hasText("loading..."));
  t.frames(30);
  // The dialog is still unanswered here; the buttons must work all the same, or the next steps
  // could not tap.
  EXPECT_EQ(t.g().PulsantiAttivi, 1);

  // LINK: the last row, once the list is dragged up to its end.
  t.drag(200, 800, 200, 500, 10);
  t.frames(30);
  const float camY = t.rt().camera().y;
  // The drag of 300 is cut to what there is to scroll: 1060 - 1024 = 36.
  EXPECT_EQ(camY, 36);
  // The middle of the last row, 980 in the room, shows at 944.
  t.tap(200, 930 + 50 - camY);
  t.frames(3);
  ASSERT_EQ(t.fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t.fakes().urls->opened[0].url, "https://short.vivakor.example/vivakor");

  // ROOM: the choose-friends loader and the requests loader.
  for (auto [y, target] : {std::pair{370.0f, ROOM_SCEGLI_AMICI_LOAD}, std::pair{470.0f, ROOM_RICHIESTE_LOAD}}) {
    t.rt().gotoRoom(ROOM_MAIN_SOCIAL);
    t.frames(3);
    t.tap(200, y + 50 - t.rt().camera().y);
    t.frames(3);
    // The loader may have moved on by now, so the history is asked and not the current room.
    EXPECT_TRUE(built(t, target)) << target;
  }
}

TEST(Hub, AnEmptyCommunityLinkDropsItsRowAndTheRowsBelowMoveUp) {
  TempSave dir("links");
  TestOptions o;
  o.settingsFile = settingsWithout(dir.path, "links_en", "google_page");
  auto app = startOnHome(o);
  TestApp& t = *app;
  openHub(t);
  EXPECT_EQ(rowNamed(t, "Google+"), nullptr);
  ASSERT_NE(rowNamed(t, "Facebook"), nullptr);
  // Facebook takes the 730 that Google+ has in the full list, and Twitter moves from 930 to 830.
  EXPECT_EQ(rowNamed(t, "Facebook")->y, 730);
  EXPECT_EQ(rowNamed(t, "Twitter")->y, 830);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0) << "930 + 30 fits the display";
}

TEST(Hub, BackAndTheHomeEntryLeadHome) {
  for (bool viaBack : {true, false}) {
    auto app = startOnHome();
    TestApp& t = *app;
    openHub(t);
    if (viaBack) t.back();
    else t.tap(510, 146);
    ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 30)) << viaBack;
  }
}

// A phone user whose stored login fails at start-up reaches the app through the hub.
TEST(Hub, AFailedReloginIsNeverATrap) {
  TempSave save("relogin");
  TestOptions o;
  o.platform = PlatformKind::Android;
  o.saveDir = save.path;
  for (const char* status : {"FAILED", "DENIED"}) {
    for (bool viaBack : {true, false}) {
      SCOPED_TRACE(std::string(status) + (viaBack ? " back" : " home entry"));
      // The last argument is false because this start leads to the problems screen, so there is no
      // home to wait for.
      auto app = startOnHome(o, [&](TestApp& t) {
        t.writeIni("Data_1.ini", "InfoBase", "FACEBOOK_id", "1234567890");
        t.fakes().social->statusOnLogin = "";
        t.fakes().social->statusScript = {status};
      }, false);
      TestApp& t = *app;
      ASSERT_TRUE(t.runUntilRoom(ROOM_PROBLEMI_FACEBOOK, 100));
      t.frames(2);
      const PromptCard& c = t.rt().find<OBJ_PROBLEMI_FACEBOOK>()->cardLayout();
      t.tap(c.X + c.W / 2, (c.secondTop + c.secondBottom) / 2);
      t.frames(3);
      EXPECT_TRUE(built(t, ROOM_MAIN_SOCIAL));
      // The four passes share one save folder, so the page stored as shown in the first pass stays
      // away in the later ones.
      if (t.room() == ROOM_PRIMO_SOCIAL) tapPromptButton(t, PromptCard::kSecond);  // the first visit comes once
      ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 5));
      t.frames(2);
      if (viaBack) t.back();
      else t.tap(510, 146);
      ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 30));
      t.frames(30);
      EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
      const auto& rooms = t.rt().find<BuiltRooms>()->rooms;
      // The search starts at the first hub, because the start-up's own login try comes before it
      // and is allowed.
      auto hub = std::find(rooms.begin(), rooms.end(), ROOM_MAIN_SOCIAL);
      EXPECT_EQ(std::find(hub, rooms.end(), ROOM_INI_FACEBOOK), rooms.end()) << "no new re-login after the hub";
    }
  }
}
