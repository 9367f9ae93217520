/*
 * Checks the resources screen, with its grid of app cards and its list of videos, and the same app
 * cards at the end of the home screen. Expected titles and links are read from the shipped ini
 * files in the order the app's own order functions give, so the tests follow the data. Taps go
 * through tapContent(), which moves the camera first, and the fake link opener records what a tap
 * led to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content_app.h"
#include "core/screen_table.h"
#include "home/content_rooms.h"
#include "debug/obj_debug_go_resetta.h"
#include "home/resource_rows.h"
#include "platform/ini_file.h"

namespace {

// Sorted by y and then by x, so in the two-column grid index i is row i / 2 and column i % 2.
template <class T>
std::vector<T*> all(TestApp& t) {
  std::vector<T*> out;
  for (Instance* i : t.rt().instances(T::kName)) out.push_back(dynamic_cast<T*>(i));
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  return out;
}

std::unique_ptr<TestApp> resources(TestOptions o = {}) {
  auto t = openScreen(ROOM_MAIN_RISORSE, std::move(o));
  t->frames(3);
  return t;
}

// The "?" default stands out in a failed comparison when a key is missing from the file.
std::string shipped(const char* file, const std::string& key) {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(TestApp::shippedData() / file);
  return ini.readText("en", key, "?");
}

// Puts the camera so that content y `y` is at screen y 500 and taps there.
void tapContent(TestApp& t, float x, float y) {
  // The camera is kept within the room, so near its ends the content does not reach screen y 500
  // and the tap follows the real camera position. For y 390 the camera stays at 0 and the tap
  // lands at 390.
  const float maxY = static_cast<float>(t.rt().roomHeight()) - t.rt().camera().height;
  t.rt().camera().y = std::clamp(y - 500, 0.0f, maxY);
  t.tap(x, y - t.rt().camera().y);
}

TEST(Resources, BuildsTheAppGridAndTheVideoListAtTheirPlaces) {
  auto t = resources();
  auto apps = all<OBJ_ITEM_HOME_MEZZI_GOLINK>(*t);
  auto videos = all<OBJ_ITEM_HOME_VIDEO_GOLINK>(*t);
  ASSERT_EQ(apps.size(), 8u);
  ASSERT_EQ(videos.size(), 8u);
  const auto order = SCR_MOD_ORDINE_APP();
  for (int i = 0; i < 8; ++i) {
    // Card 3, for example, stands in the right column of the second row, at x 237.5 and y 240 +
    // 325 = 565.
    EXPECT_FLOAT_EQ(apps[i]->x, i % 2 == 0 ? 25.0f : 237.5f) << i;
    EXPECT_FLOAT_EQ(apps[i]->y, 240 + (i / 2) * 325.0f) << i;
    EXPECT_EQ(apps[i]->SpriteIcona, "SPR_ICONA_" + std::string(order.App_[i]));
    EXPECT_EQ(apps[i]->TestoPrincipale, shipped("EXTRA/INI_LISTA_APP.ini", "Titolo" + std::string(order.App_[i])));
    EXPECT_DOUBLE_EQ(apps[i]->width, 187.5);
  }
  const auto vorder = SCR_MOD_ORDINE_VIDEO();
  for (int i = 0; i < 8; ++i) {
    // The videos start below four card rows of 325 (1300) and a gap of 60, at y 1600; video 2 is
    // then at 1950.
    EXPECT_FLOAT_EQ(videos[i]->y, 240 + 1300 + 60 + i * 175.0f) << i;
    EXPECT_EQ(videos[i]->TestoPrincipale, shipped("EXTRA/INI_LISTA_VIDEO.ini", std::string(vorder.Video_[i])));
    EXPECT_EQ(videos[i]->LinkGoTo, shipped("EXTRA/INI_LISTA_VIDEO.ini", "Link" + std::string(vorder.Video_[i])));
  }
  // Adds up to 3035: the start of the grid at 240, four card rows, the gap, eight videos of 175
  // and the space at the end.
  EXPECT_EQ(t->rt().roomHeight(), 180 + 60 + 4 * 325 + 60 + 8 * 175 + 25 + 10);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Two for each of the eight app cards.
  EXPECT_EQ(t->rt().instanceCount(OBJ_ITEM_HOME_MEZZI_SPRITE::kName), 16);
  EXPECT_TRUE(t->hasText("Utilities:"));
  EXPECT_TRUE(t->hasText("More Taverix Apps"));
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);
}

TEST(Resources, EachCardOpensThisPlatformsLink) {
  struct Case {
    PlatformKind platform;
    const char* key;
  };
  for (const Case& c : {Case{PlatformKind::Desktop, "LinkSitoApp_A"}, Case{PlatformKind::Android, "LinkAndroidApp_A"},
                        Case{PlatformKind::Ios, "LinkIOSApp_A"}}) {
    SCOPED_TRACE(c.key);
    TestOptions o;
    o.platform = c.platform;
    auto t = resources(o);
    auto apps = all<OBJ_ITEM_HOME_MEZZI_GOLINK>(*t);
    ASSERT_EQ(apps.size(), 8u);
    // Desktop shares the Android badge although its link is a different one.
    EXPECT_EQ(apps[0]->SpritePlayStore, c.platform == PlatformKind::Ios ? "SPR_BADGE_IOS" : "SPR_BADGE_ANDROID");
    tapContent(*t, 100, apps[0]->y + 150);
    ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
    EXPECT_EQ(t->fakes().urls->opened[0].url, shipped("EXTRA/INI_LISTA_APP.ini", c.key));
    EXPECT_EQ(t->fakes().urls->opened[0].target, "_top");
    // The card still shows as pressed right after the tap and has let go three frames later.
    EXPECT_TRUE(apps[0]->pressed());
    t->frames(3);
    EXPECT_FALSE(apps[0]->pressed());
  }
}

TEST(Resources, CardsIgnoreTapsUnderDialogsDragsAndTheHeader) {
  auto t = resources();
  auto videos = all<OBJ_ITEM_HOME_VIDEO_GOLINK>(*t);
  ASSERT_EQ(videos.size(), 8u);
  auto* v = videos[0];
  // Switched back right after the tap, so that the later taps are stopped by their own cause and
  // not by this flag.
  t->g().Disattivato = 1;
  tapContent(*t, 200, v->y + 75);
  t->g().Disattivato = 0;
  // Under the top bar and the header.
  t->rt().camera().y = v->y - 60;
  // Screen y 100 is 40 into the row, so the tap is on the card and is ignored for its place on the
  // screen.
  t->tap(200, 100);
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  // A drag over the row moves the list; its release opens nothing.
  t->rt().camera().y = v->y - 300;
  t->drag(200, 500, 200, 380, 6);
  t->frames(40);  // until the list stops coasting
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  // An empty link is never handed to the system.
  v->LinkGoTo.clear();
  tapContent(*t, 200, v->y + 75);
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  EXPECT_TRUE(t->fakes().urls->refused.empty());
  // A tap on the next video still works, so the quiet taps before it were not caused by a screen
  // that had stopped reacting.
  tapContent(*t, 200, videos[1]->y + 75);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, videos[1]->LinkGoTo);
}

TEST(Resources, BackKeyLeadsHome) {
  auto t = resources();
  t->back();
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_HOME, 10));
}

TEST(Resources, TheAppRowOpensItsLinkWithAnEvent) {
  // On the gift's checking page, which has no other controls.
  auto t = openScreen(ROOM_FAN_SIONO);
  // Built by hand with its fields set afterwards, so frames have to run before its height is
  // checked.
  auto* row = t->rt().create<OBJ_ITEM_APP>(25, 300);
  row->TestoApp = "Vivakor Pro";
  row->LinkApp = "https://vivakor.example/pro";
  row->SpriteApp = "SPR_ICONA_App_A";
  row->Prezzo = "2,99";
  row->AltezzaTesto = 35;
  t->rt().camera().y = 0;
  t->frames(2);
  EXPECT_DOUBLE_EQ(row->height, 205);
  t->tap(200, 350);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://vivakor.example/pro");
  EXPECT_EQ(t->fakes().analytics->records.back().action, "ApertaRisorsa");
  // The word "none" counts as no link: the number of opened links stays at 1.
  row->LinkApp = "none";
  t->tap(200, 350);
  EXPECT_EQ(t->fakes().urls->opened.size(), 1u);
}

TEST(HomeGrid, HomeEndsWithTheAppCards) {
  auto t = openScreen(ROOM_MAIN_HOME);
  t->frames(3);
  auto apps = all<OBJ_ITEM_HOME_MEZZI_GOLINK>(*t);
  ASSERT_EQ(apps.size(), 8u);
  // The same columns and row distance as on the resources screen.
  EXPECT_FLOAT_EQ(apps[1]->x, 237.5f);
  EXPECT_FLOAT_EQ(apps[2]->y, apps[0]->y + 325);
}

}  // namespace
