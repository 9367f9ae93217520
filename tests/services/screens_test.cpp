// The exit screen, the login-required page and the social-problem screen.
#include <tuple>

#include <gtest/gtest.h>

#include "kit/list_rows.h"
#include "kit/navigation.h"
#include "settings/obj_uscita.h"
#include "social/obj_problemi_facebook.h"
#include "social/obj_richiede_facebook_login.h"
#include "services_support.h"

namespace {

// Opens three screens in an app backed by fakes, taps at points read from their own objects, and
// checks the room reached and what the fakes recorded: links, dialogs and messages. The fixture
// starts an English app for each test, and that start has to succeed before a screen can be
// opened. openOver plants the room that lies below, which closing or going back later leads to,
// and row finds a list entry by its exact shown text, giving null when there is none. Tests in
// other languages start their own app, since the language is a launch option.
struct ScreensTest : ::testing::Test {
  TestApp t{servicesOptions()};
  void SetUp() override { ASSERT_TRUE(t.startUp()); }

  // Opens `room` from under the settings screen: StanzaPrecedente 72 when it builds.
  void openOver(ScreenId room, ScreenId previous = ROOM_SETTING) {
    openRoom(t, ROOM_CRITICA);  // a screen that does not record itself
    // Written between the two room changes: a screen that records itself on the way would replace
    // this value before the target builds and reads it.
    t.g().StanzaPrecedente = previous;
    openRoom(t, room);
  }
  OBJ_ITEM_SOCIAL* row(std::string_view text) {
    for (Instance* i : t.rt().instances("OBJ_ITEM_SOCIAL")) {
      auto* r = static_cast<OBJ_ITEM_SOCIAL*>(i);
      if (r->TestoItem == text) return r;
    }
    return nullptr;
  }
};

// ---- exit screen ----

TEST_F(ScreensTest, ExitScreenListsShareInviteAndTheFourPagesOnATallScrollingPage) {
  openOver(ROOM_USCITA);
  EXPECT_EQ(t.rt().roomHeight(), 1340);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Rows step by 100, with 60 more before the first link: 510 + 100 would be 610, but Youtube sits
  // at 670.
  const struct {
    const char* text;
    const char* kind;
    float y;
  } rows[] = {{"Share With Friends", "SHARE", 410}, {"Invite Friends", "SCRIPT", 510}, {"Youtube", "LINK", 670},
              {"Facebook", "LINK", 770},          {"Google+", "LINK", 870},          {"Twitter", "LINK", 970}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    auto* item = row(r.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TipoItem, r.kind);
    EXPECT_FLOAT_EQ(item->y, r.y);
    EXPECT_EQ(item->SAFE_AREA, 61);
  }
  EXPECT_EQ(row("Invite Friends")->Script, 175);
  EXPECT_EQ(row("Youtube")->LinkItem, "https://video.vivakor.example/en");
  EXPECT_EQ(row("Twitter")->LinkItem, "https://short.vivakor.example/vivakor");
  EXPECT_TRUE(t.hasText("If you like the app..."));
  EXPECT_TRUE(t.hasText("Follow us on..."));
  EXPECT_TRUE(t.hasText("CLOSE"));
  EXPECT_TRUE(t.hasText("DON'T CLOSE"));
}

TEST_F(ScreensTest, ExitCloseEndsTheAppAndShowsTheEnglishMessage) {
  openOver(ROOM_USCITA);
  auto* u = t.rt().find<OBJ_USCITA>();
  // The tap lands 20 inside the button's left edge and 90 above the bottom of the screen, so it
  // follows the layout when the screen size changes.
  t.tap(u->closeLeft() + 20, static_cast<float>(t.g().Altezza - 90));
  EXPECT_TRUE(t.app().ended());
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"Press the Home Button to exit the app"});
}

TEST(ExitScreenItalian, CloseShowsTheMessageInEnglishAndTheButtonsInItalian) {
  TestApp t(servicesOptions("it"));
  ASSERT_TRUE(t.startUp());
  // No room is planted below, because the close button ends the app instead of returning anywhere.
  openRoom(t, ROOM_USCITA);
  EXPECT_TRUE(t.hasText("NON CHIUDERE"));
  EXPECT_TRUE(t.hasText("Consiglia l'app"));
  auto* u = t.rt().find<OBJ_USCITA>();
  t.tap(u->closeLeft() + 20, static_cast<float>(t.g().Altezza - 90));
  EXPECT_TRUE(t.app().ended());
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"Press the Home Button to exit the app"});
}

TEST_F(ScreensTest, ExitDontCloseGoesHomeAndTheXToTheScreenBelow) {
  openOver(ROOM_USCITA);
  auto* u = t.rt().find<OBJ_USCITA>();
  t.tap(u->stayLeft() + 20, static_cast<float>(t.g().Altezza - 90));
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 3));
  EXPECT_FALSE(t.app().ended());

  openOver(ROOM_USCITA);
  t.frames(2);
  auto* close = t.rt().find<OBJ_CHIUDI>();
  ASSERT_NE(close, nullptr);
  // Taps are in screen space and instances in room space, so the camera offset comes off: a centre
  // at 260 with the camera at 200 is tapped at 60.
  t.tap(close->centreX(), close->centreY() - t.rt().camera().y);
  EXPECT_TRUE(t.runUntilRoom(ROOM_SETTING, 3));
  EXPECT_FALSE(t.app().ended());
}

TEST_F(ScreensTest, ExitBackKeyEndsTheAppWithoutAMessage) {
  openOver(ROOM_USCITA);
  t.back();
  t.frames(1);
  EXPECT_TRUE(t.app().ended());
  EXPECT_TRUE(t.fakes().messages->shown.empty());
  // Ending the app does not change the room, so the exit screen is still the current one.
  EXPECT_EQ(t.room(), ROOM_USCITA);
}

TEST_F(ScreensTest, ExitRowsUnderTheBottomBandDoNotActButTheButtonsDo) {
  openOver(ROOM_USCITA);
  auto* u = t.rt().find<OBJ_USCITA>();
  const float bandY = static_cast<float>(t.g().Altezza - 90);  // the Google+ row lies under it
  // Keeps the next tap meaningful: Google+ starts at 870 and reaches 970, so on a screen 1060 high
  // or more the tap would miss the row and prove nothing about the band.
  ASSERT_GT(row("Google+")->y + 100, bandY);
  t.tap(static_cast<float>(t.g().Larghezza / 2), bandY);  // between the two buttons
  t.frames(5);
  EXPECT_TRUE(openedLinks(t).empty());
  EXPECT_EQ(t.room(), ROOM_USCITA);
  t.tap(u->closeLeft() + 20, bandY);
  EXPECT_TRUE(t.app().ended());
  EXPECT_TRUE(openedLinks(t).empty());
}

TEST_F(ScreensTest, ExitLinkRowOpensItsPageInPlaceAndTheShareRowVeilsTapsFor30Frames) {
  openOver(ROOM_USCITA);
  // The row's room position serves as a screen position without a camera offset, which holds while
  // the list is not scrolled.
  t.tap(100, row("Youtube")->y + 50);
  t.frames(3);
  ASSERT_EQ(t.fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t.fakes().urls->opened[0].url, "https://video.vivakor.example/en");
  EXPECT_EQ(t.fakes().urls->opened[0].target, "_top");

  t.tap(100, row("Share With Friends")->y + 50);
  t.frames(3);
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u);
  EXPECT_EQ(t.fakes().social->dialogs[0].kind, "feed");
  EXPECT_EQ(t.g().PulsantiAttivi, 0);
  t.frames(1);
  EXPECT_TRUE(t.hasText("loading..."));
  t.tap(100, row("Facebook")->y + 50);  // behind the veil
  t.frames(3);
  // Still the one link from the Youtube tap; a second would mean that the tap on Facebook got
  // through the veil.
  EXPECT_EQ(t.fakes().urls->opened.size(), 1u);
  // At least 7 frames have already run since the share tap (3 + 1 + 3), so 30 more are sure to
  // pass the end of the veil.
  t.frames(30);
  EXPECT_EQ(t.g().PulsantiAttivi, 1);
  EXPECT_EQ(t.room(), ROOM_USCITA);
}

// ---- login-required page ----

TEST_F(ScreensTest, LoginRequiredLoginLeadsToTheLoginScreenWhichReturnsToTheScreenThatSentTheUser) {
  t.g().RoomRitorno = ROOM_MAIN_STATISTICHE;
  openOver(ROOM_RICHIEDE_FACEBOOK_LOGIN, ROOM_MAIN_STATISTICHE);
  EXPECT_TRUE(t.hasText("Login to access this content."));
  EXPECT_TRUE(t.hasText("LOGIN WITH FACEBOOK"));
  auto* page = t.rt().find<OBJ_RICHIEDE_FACEBOOK_LOGIN>();
  const auto b = page->loginButton();
  // The fake's answer has to be ready before the tap, because the login then runs on to the return
  // screen with no further input.
  t.fakes().social->script("me", {{"id", "4242"}, {"email", "a@b.example"}});
  t.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  EXPECT_TRUE(t.runUntilRoom(ROOM_CONNETTI_FACEBOOK, 3));
  EXPECT_EQ(t.g().RoomRitorno, ROOM_MAIN_STATISTICHE);
  // 300 is an upper limit for the whole login, not a fixed wait.
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_STATISTICHE, 300));
}

TEST_F(ScreensTest, LoginRequiredCloseReturnsBelowOrHomeWhenBelowIsThePageItself) {
  const struct {
    // In the second case the room below is the page itself, so going back would just reopen it;
    // home takes its place.
    ScreenId previous, expected;
  } cases[] = {{ROOM_TIPS, ROOM_TIPS}, {ROOM_RICHIEDE_FACEBOOK_LOGIN, ROOM_MAIN_HOME}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.previous);
    openOver(ROOM_RICHIEDE_FACEBOOK_LOGIN, c.previous);
    auto* page = t.rt().find<OBJ_RICHIEDE_FACEBOOK_LOGIN>();
    // The target is already settled once the page has built, before the close button is touched.
    EXPECT_EQ(page->RoomDefinita, c.expected);
    const auto b = page->closeButton();
    t.tap(b.left + 5, b.top + 5);
    EXPECT_TRUE(t.runUntilRoom(c.expected, 3));
  }
}

TEST_F(ScreensTest, LoginRequiredOpensTheDataPolicyAndTermsAndRespectsTheInputGates) {
  openOver(ROOM_RICHIEDE_FACEBOOK_LOGIN);
  auto* page = t.rt().find<OBJ_RICHIEDE_FACEBOOK_LOGIN>();
  const auto privacy = page->privacyButton(), terms = page->termsButton();
  t.g().Disattivato = 1;
  t.tap(privacy.left + 10, privacy.top + 10);
  EXPECT_TRUE(openedLinks(t).empty());
  t.g().Disattivato = 0;
  // The same point that did nothing a moment ago now opens the link, which shows that the gate
  // stopped the first tap and not a wrong position.
  t.tap(privacy.left + 10, privacy.top + 10);
  t.tap(terms.right - 10, terms.bottom - 10);
  EXPECT_EQ(openedLinks(t), (std::vector<std::string>{"https://vivakor.example/privacy", "https://vivakor.example/terms"}));
  EXPECT_EQ(t.room(), ROOM_RICHIEDE_FACEBOOK_LOGIN);
}

TEST(LoginRequiredLanguages, TextsInItalianAndSpanish) {
  // Tuple deduction turns each literal into a const char*, so both entries share the single type
  // that the initializer list needs, whatever their lengths.
  for (auto [lingua, need, close] : {std::tuple{"it", "Effettua il login", "CHIUDI"},
                                     std::tuple{"es", "Inicia sesión para ver este contenido.", "CIERRA"}}) {
    SCOPED_TRACE(lingua);
    TestApp t(servicesOptions(lingua));
    ASSERT_TRUE(t.startUp());
    openRoom(t, ROOM_RICHIEDE_FACEBOOK_LOGIN);
    EXPECT_TRUE(t.hasText(need));
    EXPECT_TRUE(t.hasText(close));
    EXPECT_TRUE(t.hasText("LOGIN CON FACEBOOK"));
  }
}

// ---- social-problem screen ----

TEST_F(ScreensTest, ProblemsScreenTriesAgainOrGoesToTheSocialHubAndTheBackKeyReturns) {
  const struct {
    PromptCard::Button button;
    ScreenId expected;
  } cases[] = {{PromptCard::kFirst, ROOM_CONNETTI_FACEBOOK}, {PromptCard::kSecond, ROOM_MAIN_SOCIAL}};
  t.g().PrimoSocialFit = 0;  // the hub's first visit already seen: NOT NOW shows the hub itself
  for (const auto& c : cases) {
    openOver(ROOM_PROBLEMI_FACEBOOK, ROOM_INI_FACEBOOK);
    EXPECT_TRUE(t.hasText("Problems with Facebook..."));
    // Read after the screen has built, so the later comparison covers just what answering the card
    // does.
    const int ritorno = t.g().RoomRitorno;
    tapCardButton(t, t.rt().find<OBJ_PROBLEMI_FACEBOOK>()->cardLayout(), c.button);
    EXPECT_TRUE(t.runUntilRoom(c.expected, 3));
    EXPECT_EQ(t.g().RoomRitorno, ritorno);
  }
  // Uses a different room below than the loop did, so arriving there shows that the back key
  // follows StanzaPrecedente.
  openOver(ROOM_PROBLEMI_FACEBOOK, ROOM_MAIN_STATISTICHE);
  t.back();
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_STATISTICHE, 3));
}

}  // namespace
