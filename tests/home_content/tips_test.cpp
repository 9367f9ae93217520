/*
 * Checks the tips list, the gift page that shows the same tips, and the page with its three
 * buttons for those who are not fans. loggedIn() opens a room with the login flag already set,
 * tipCards() returns the cards from top to bottom, and shippedTips() reads the expected texts from
 * the data file. Taps on a share bar are followed into the social and analytics fakes and into the
 * global lock that holds other bars back for a while.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content_app.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "home/content_rooms.h"
#include "home/obj_no_regalo.h"
#include "home/obj_tips.h"
#include "platform/ini_file.h"

namespace {

// Sorted by y, so the index matches the tip's place in the file, counted from 0.
std::vector<OBJ_ITEM_CONSIGLIO*> tipCards(TestApp& t) {
  std::vector<OBJ_ITEM_CONSIGLIO*> out;
  for (Instance* i : t.rt().instances(OBJ_ITEM_CONSIGLIO::kName)) out.push_back(dynamic_cast<OBJ_ITEM_CONSIGLIO*>(i));
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y < b->y; });
  return out;
}

std::vector<std::string> shippedTips() {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(TestApp::shippedData() / "EXTRA/INI_CONSIGLI.ini");
  std::vector<std::string> out;
  // The file gives the number of tips, and their keys run from 1 to that number. A missing text
  // becomes an empty entry, which keeps the later ones at their index.
  const int n = static_cast<int>(ini.readNumber("generali", "TotaleConsigli", 0));
  for (int i = 1; i <= n; ++i) out.push_back(ini.readText("en", std::to_string(i), ""));
  return out;
}

std::unique_ptr<TestApp> loggedIn(ScreenId room = ROOM_TIPS) {
  // The flag is set before the app starts, because the tips room turns to the login screen when it
  // is missing.
  auto t = openScreen(room, {}, [](TestApp& a) { a.g().Auth = 1; });
  t->frames(3);
  return t;
}

// Puts the camera so that content y `y` is at screen y 500 and taps there.
void tapContent(TestApp& t, float x, float y) {
  // Stops at the top of the room: y 300 leaves the camera at 0 and taps at 300, while y 1200 moves
  // it to 700 and taps at 500.
  t.rt().camera().y = std::max(0.0f, y - 500);
  t.tap(x, y - t.rt().camera().y);
}

TEST(TipsList, WithoutASocialLoginHandsOverToTheLoginScreenOnce) {
  auto t = openScreen(ROOM_TIPS);
  t->frames(3);
  // The room to come back to after the login is stored before the screen changes.
  EXPECT_EQ(t->g().RoomRitorno, ROOM_TIPS);
  // The list is taller than the screen: the rebuilt screen starts the one transition.
  EXPECT_EQ(t->rt().instanceCount(OBJ_ANIMA_OVERLAY::kName), 1);
  EXPECT_TRUE(t->runUntilRoom(ROOM_RICHIEDE_FACEBOOK_LOGIN, 120));
}

TEST(TipsList, ShowsEveryTipNumberedInFileOrder) {
  auto t = loggedIn();
  const auto tips = shippedTips();
  ASSERT_FALSE(tips.empty());
  auto cards = tipCards(*t);
  ASSERT_EQ(cards.size(), tips.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->ConsiglioNumero, static_cast<int>(i + 1));
    EXPECT_EQ(cards[i]->TestoConsiglio, tips[i]);
  }
  // The first card starts at 175, and each further one 140 below the end of the text above it.
  EXPECT_FLOAT_EQ(cards[0]->y, 79 + 71 + 25);
  EXPECT_FLOAT_EQ(cards[1]->y, cards[0]->y + cards[0]->AltezzaConsiglio + 140);
  EXPECT_GT(t->rt().roomHeight(), 1024);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_EQ(t->rt().instanceCount(OBJ_ANIMA_OVERLAY::kName), 0);
  EXPECT_TRUE(t->hasText("Tips"));
  EXPECT_TRUE(t->hasText("TIP 1"));
  EXPECT_TRUE(t->hasText("SHARE"));
  // This title belongs to the gift page, where the same cards are shown.
  EXPECT_FALSE(t->hasText("Weight loss tips"));
}

TEST(TipsList, TheShareBarsIconAndLabelSitNearItsTop) {
  auto t = loggedIn();
  // at() throws when there is no card, instead of reading past the end of an empty list.
  OBJ_ITEM_CONSIGLIO* first = tipCards(*t).at(0);
  const float bar = static_cast<float>(first->shareBarTop());
  const float w = static_cast<float>(first->width);
  t->frames(1);
  const DrawCall* icon = t->renderer().findSprite("SPR_FACEBOOK_ICO");
  ASSERT_NE(icon, nullptr);
  EXPECT_FLOAT_EQ(icon->y, bar + 15) << "centred 15 below the bar's top";
  EXPECT_FLOAT_EQ(icon->x, first->x + w - 50);
  bool circle = false;
  // The coloured circle has to share the icon's centre line, 15 below the bar's top.
  for (const DrawCall& d : t->renderer().lastFrame())
    if (d.kind == DrawCall::Kind::Circle && d.color == Color{58, 87, 149} && d.y == bar + 15) circle = true;
  EXPECT_TRUE(circle);
  const DrawCall* label = t->text("SHARE");
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->y, bar + 7) << "its top 7 below the bar's top";
  EXPECT_EQ(label->style.valign, VAlign::Top);
  // Centred in what is left of the card beside the 80 at its right end, where the icon stands: a
  // width of 400 gives an offset of 160.
  EXPECT_FLOAT_EQ(label->x, first->x + (w - 80) / 2);
}

TEST(TipsList, TheShareBarPostsTheTipAndLocksTapsForThirtyFrames) {
  auto t = loggedIn();
  auto cards = tipCards(*t);
  ASSERT_GE(cards.size(), 2u);
  auto* first = cards[0];
  auto* second = cards[1];

  // Outside the share bar nothing happens.
  tapContent(*t, 200, first->y + 30);
  EXPECT_TRUE(t->fakes().social->dialogs.empty());

  tapContent(*t, 200, static_cast<float>(first->shareBarTop() + 25));
  ASSERT_EQ(t->fakes().social->dialogs.size(), 1u);
  const auto& d = t->fakes().social->dialogs[0];
  EXPECT_EQ(d.kind, "feed");
  EXPECT_EQ(d.params.at("description"), "Tip >>> " + first->TestoConsiglio);
  EXPECT_EQ(d.params.at("name"), "Vivakor");
  EXPECT_EQ(d.params.at("link"), "https://vivakor.example/en/app");
  ASSERT_FALSE(t->fakes().analytics->records.empty());
  EXPECT_EQ(t->fakes().analytics->records.back().action, "CondivisoConsiglioTip");
  EXPECT_EQ(t->fakes().analytics->records.back().category, "STRATEGICI");
  // The veil belongs to the tapped card alone, while PulsantiAttivi below is global and stops the
  // other cards too.
  EXPECT_EQ(first->CreaVelo, 1);
  EXPECT_TRUE(t->hasText("loading..."));

  // Another share bar during the veil does nothing.
  tapContent(*t, 200, static_cast<float>(second->shareBarTop() + 25));
  EXPECT_EQ(t->fakes().social->dialogs.size(), 1u);
  EXPECT_EQ(second->CreaVelo, 0);
  t->frames(1);
  EXPECT_EQ(t->g().PulsantiAttivi, 0);

  // The thirty frames began with the share tap, so the frames spent since then count and 27 more
  // are enough.
  t->frames(27);
  EXPECT_EQ(first->CreaVelo, 0);
  EXPECT_EQ(t->g().PulsantiAttivi, 1);
  EXPECT_FALSE(t->hasText("loading..."));
  tapContent(*t, 200, static_cast<float>(second->shareBarTop() + 25));
  EXPECT_EQ(t->fakes().social->dialogs.size(), 2u);
}

TEST(GiftPage, ListsEveryTipMeasuredNarrowerUnderTheFilesTitle) {
  auto t = loggedIn(ROOM_SI_REGALO);
  auto cards = tipCards(*t);
  ASSERT_EQ(cards.size(), shippedTips().size());
  EXPECT_TRUE(t->hasText("Weight loss tips"));
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Measured at 250 while the text wraps at the card width - 50: room to spare under each.
  auto list = loggedIn(ROOM_TIPS);
  // Comes from a second app running beside the first, so the cards of both pages can be compared
  // index by index.
  auto listCards = tipCards(*list);
  ASSERT_EQ(listCards.size(), cards.size());
  // Short tips may need the same number of lines at both widths, so a single card may be equal. At
  // least one has to be taller, or the test would also pass if both pages measured alike.
  int taller = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_GE(cards[i]->AltezzaConsiglio, listCards[i]->AltezzaConsiglio);
    taller += cards[i]->AltezzaConsiglio > listCards[i]->AltezzaConsiglio;
  }
  EXPECT_GT(taller, 0);
}

TEST(GiftPage, TheHeaderArrowReturnsToThePreviousScreen) {
  auto t = loggedIn(ROOM_SI_REGALO);
  // Set after the page has opened, so the arrow has to use the value it finds when it is tapped.
  t->g().StanzaPrecedente = ROOM_MAIN_RISORSE;
  t->tap(500, 400);  // beside the cards, not on the arrow
  t->frames(5);
  EXPECT_EQ(t->room(), ROOM_SI_REGALO);
  // y 114 is the middle of the 71 that lie between 79 and the start of the content.
  t->tap(30, 79 + 35);
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_RISORSE, 120));
}

TEST(NonFanPage, ButtonsActByTheirBandsShortOfTheirRightEnd) {
  auto t = openScreen(ROOM_NO_REGALO);
  t->frames(2);
  EXPECT_TRUE(t->hasText("Questo contenuto"));  // English shows the Italian texts
  EXPECT_TRUE(t->hasText("2. Contolla di nuovo"));

  // The buttons are drawn from x 20 to 337, but they react on a shorter band, so 310 is on the
  // picture and still does nothing.
  t->tap(310, 496);  // over the first button's right end
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  t->tap(100, 496);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://social.vivakor.example/pages/vivakor");
  EXPECT_EQ(t->fakes().urls->opened[0].target, "_blank");

  // The room stays the same after the second button, so a new instance id is the one visible sign
  // of the rebuild. The number is copied because the old object is gone by then.
  const int before = t->rt().instances("OBJ_NO_REGALO")[0]->id();
  t->tap(100, 586);
  t->frames(1);
  ASSERT_EQ(t->room(), ROOM_NO_REGALO);
  EXPECT_NE(t->rt().instances("OBJ_NO_REGALO")[0]->id(), before);  // rebuilt

  t->tap(100, 676);
  t->frames(1);
  EXPECT_EQ(t->room(), ROOM_MAIN_HOME);
}

TEST(NonFanPage, SpeaksSpanish) {
  auto t = openScreen(ROOM_NO_REGALO, {}, [](TestApp& a) { a.g().GlobalLingua = "es"; });
  t->frames(2);
  EXPECT_TRUE(t->hasText("No me interesa"));
  EXPECT_TRUE(t->hasText("2. Compruebalo de nuevo"));
  // Every label stays inside its button, the long first one by shrinking.
  for (const char* label : {"1. Abre la página de Facebook", "2. Compruebalo de nuevo", "No me interesa"}) {
    const DrawCall* d = t->text(label);
    ASSERT_NE(d, nullptr) << label;
    // The label's x is its centre, so half its width is taken off and added to find both ends,
    // which have to stay between 20 and 337. The width is measured with the drawn style, shrinking
    // included.
    const float half = t->renderer().textWidth(label, d->style) / 2;
    EXPECT_GE(d->x - half, 20) << label;
    EXPECT_LE(d->x + half, 20 + 317) << label;
  }
  // The shrinking applies label by label: the long one is scaled below 1, the short one keeps its
  // full size.
  EXPECT_LT(t->text("1. Abre la página de Facebook")->style.scale, 1);
  EXPECT_EQ(t->text("No me interesa")->style.scale, 1);
}

}  // namespace
