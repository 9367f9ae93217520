/*
 * Drives the diet information screen through a whole test app: its text and scrolling in three
 * languages, its two buttons, and how it looks when no text is found. The first three tests reach
 * it through infoOverHub, which enters the hub with a completed profile and taps a row there, so
 * CLOSE must lead back to the hub. The last test goes straight to the room and sets
 * StanzaPrecedente itself. Expected texts are read from the shipped file, so editing that file
 * needs no change here.
 */
#include <gtest/gtest.h>

#include "diet_support.h"
#include "kit/transitions.h"
#include "tracking_diet/diet_files.h"
#include "tracking_diet/obj_dieta_info.h"
#include "platform/ini_file.h"

namespace {

constexpr ScreenId kInfo = ROOM_DIETA_INFO;
constexpr ScreenId kHub = ROOM_DIETA_PERSONALIZZATA_SETTIMANA;

// The information screen over the hub, as its terms row opens it.
std::unique_ptr<TestApp> infoOverHub(const std::string& lingua = "en", TestOptions o = {}) {
  auto t = dietApp(lingua, o);
  setProfile(*t, completeProfile());
  enterHub(*t);
  tapContent(*t, 200, 711 + 35);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this helper
  // has to return the app.
  EXPECT_TRUE(t->runUntilRoom(kInfo, 60));
  t->frames(10);
  return t;
}

OBJ_DIETA_INFO* info(TestApp& t) { return t.rt().find<OBJ_DIETA_INFO>(); }

// The default is empty while the screen falls back to "NessunaDescrizione", so a missing shipped
// text makes the comparison fail instead of matching by accident.
std::string shippedInfo(const std::string& lingua) {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(TestApp::shippedData() / kDietInfoFile);
  return ini.readText(lingua, "Info", "");
}

void tapBox(TestApp& t, const HitRect& b) { t.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2); }

}  // namespace

TEST(DietInfo, ShowsTheTextOfTheLanguageScrollableUnderItsFixedParts) {
  struct Case {
    std::string lingua, title, terms, close;
  } cases[] = {
      {"en", "INFORMATIONS AND CONDITIONS", "Terms of Service", "CLOSE"},
      {"it", "INFORMAZIONI ED AVVERTENZE", "Termini del Servizio", "CHIUDI"},
      {"es", "INFORMACIÓN Y ADVERTENCIAS", "Condiciones de Servicio", "CIERRA"},
  };
  for (const Case& c : cases) {
    auto t = infoOverHub(c.lingua);
    auto* s = info(*t);
    // Fatal, because the lines below dereference s; a failure here also ends the test for the
    // remaining languages.
    ASSERT_NE(s, nullptr) << c.lingua;
    EXPECT_EQ(s->info(), shippedInfo(c.lingua)) << c.lingua;
    for (const auto& text : {c.title, c.terms, c.close}) EXPECT_NE(exactText(*t, text), nullptr) << text;
    EXPECT_GT(s->measuredHeight(), 1024) << c.lingua << ": the text is longer than a screen";
    EXPECT_EQ(t->rt().roomHeight(), static_cast<int>(s->measuredHeight()));
    EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN_DELAY"), 1);
    EXPECT_EQ(t->renderer().lastBackground(), (Color{229, 229, 229}));
    // Scrolled to its end, the last line rests just above the bottom panel.
    t->rt().camera().y = static_cast<float>(t->rt().roomHeight() - 1024);
    // Turns the end of the text into a screen position: its top in the room, plus its height in
    // the style it was really drawn with, minus the camera.
    const float textBottom = s->textTop() + t->renderer().textHeight(s->info(), exactText(*t, s->info())->style) -
                             t->rt().camera().y;
    EXPECT_LT(textBottom, 1024 - 215) << c.lingua;
    // With the check above this leaves a band of 40: the text must end between 769 and 809 on a
    // screen 1024 high, neither under the panel nor far above it.
    EXPECT_GT(textBottom, 1024 - 215 - 40) << c.lingua;
  }
}

TEST(DietInfo, TermsOpenTheTermsPageAndTheScreenStays) {
  auto t = infoOverHub();
  tapBox(*t, info(*t)->termsButton());
  t->frames(3);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, t->app().settings().termsPage);
  EXPECT_EQ(t->room(), kInfo);
  // A later CLOSE still returns to the week.
  tapBox(*t, info(*t)->closeButton());
  ASSERT_TRUE(t->runUntilRoom(kHub, 5));
}

TEST(DietInfo, AReleaseEndingADragPressesNeitherButton) {
  auto t = infoOverHub();
  // Both boxes are taken before any drag, so the drags and the final tap aim at the same places on
  // the screen.
  const auto terms = info(*t)->termsButton();
  const auto close = info(*t)->closeButton();
  // Fast upward drags that end on each button.
  t->drag(300, 300, 300, (terms.top + terms.bottom) / 2, 4);
  t->frames(2);
  // Back to the top, so the second drag starts there however far the first one scrolled the page.
  t->rt().camera().y = 0;
  t->drag(300, 200, 300, (close.top + close.bottom) / 2, 3);
  t->frames(3);
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  EXPECT_EQ(t->room(), kInfo);
  // Once the page rests, a tap works.
  t->frames(5);
  tapBox(*t, close);
  ASSERT_TRUE(t->runUntilRoom(kHub, 5));
}

TEST(DietInfo, AMissingTextShowsNoDescriptionOnOneScreen) {
  TestOptions o;
  o.dataRoot = TestApp::fixture("diet");  // no information file there
  auto t = dietApp("en", o);
  t->g().ColoreHeader = Color{170, 71, 187};
  // The hub is skipped here, so the test names the room that back() must return to.
  t->g().StanzaPrecedente = ROOM_MAIN_HOME;
  t->rt().gotoRoom(kInfo);
  t->frames(5);
  ASSERT_EQ(t->room(), kInfo);
  EXPECT_EQ(info(*t)->info(), "NessunaDescrizione");
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN_DELAY"), 0);
  // Without a text the room is exactly one screen high and gets no scroll object.
  EXPECT_EQ(t->rt().roomHeight(), 1024);
  t->back();
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_HOME, 5));
}
