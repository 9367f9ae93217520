// Circle transitions of the running app draw over everything of the old and the new screen for
// their whole life: the new screen's top bar, header and side menu never show through them.
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "harness.h"
#include "transition_watch.h"

namespace {

constexpr float kAgreeY = 1024 - 90;         // the welcome screen's green button
constexpr float kMenuEntry = (1024 - 79) / 7.0f;

float menuEntryY(int n) { return 79 + (n - 0.5f) * kMenuEntry; }

void expectOver(const CircleLife& life, ScreenId target, std::initializer_list<const char*> newScreenTexts) {
  EXPECT_EQ(life.changedTo, target);
  EXPECT_GE(life.frames, 12);
  EXPECT_EQ(life.framesNotLast, 0) << "drawn after the circle: " << life.drawnAfter;
  const int circle = lastCircle(life.changeFrame, life.colour);
  ASSERT_GE(circle, 0) << "the circle is drawn in the change frame";
  // What the new screen draws in that frame already has its layout (no text wrapped at no width).
  for (const DrawCall& d : life.changeFrame)
    if (d.kind == DrawCall::Kind::Text) { EXPECT_NE(d.style.wrapWidth, 0) << d.name; }
  for (const char* text : newScreenTexts) {
    const int at = lastText(life.changeFrame, text);
    EXPECT_GE(at, 0) << text << " of the new screen is drawn in the change frame";
    EXPECT_LT(at, circle) << text << " lies under the circle";
  }
}

}  // namespace

TEST(CirclesOverScreens, AgreeAndAMenuTapCoverTheNewScreensBars) {
  for (const char* lingua : {"en", "es"}) {
    SCOPED_TRACE(lingua);
    TestOptions o;
    o.language = lingua;
    TestApp t(o);
    ASSERT_TRUE(t.startUp());
    ASSERT_EQ(t.room(), ROOM_BENVENUTO);
    t.frames(2);
    t.tap(288, kAgreeY);
    ASSERT_EQ(t.rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName), 1);
    const bool en = std::string_view(lingua) == "en";
    expectOver(followCircle<OBJ_ANIMA_RIPPLE_START>(t), ROOM_MAIN_HOME, {en ? "Vivakor" : "Dolmaro"});

    t.frames(30);  // home's own jobs settle
    ASSERT_EQ(t.room(), ROOM_MAIN_HOME);
    t.tap(500, menuEntryY(6));  // RESOURCES
    ASSERT_EQ(t.rt().instanceCount(OBJ_ANIMA_MENU::kName), 1);
    expectOver(followCircle<OBJ_ANIMA_MENU>(t), ROOM_MAIN_RISORSE,
               {en ? "Vivakor" : "Dolmaro", en ? "RESOURCES" : "RECURSOS", en ? "HOME" : "INICIO"});
  }
}
