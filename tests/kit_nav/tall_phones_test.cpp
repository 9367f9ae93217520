// Tall phones: the logical screen keeps the width every screen is laid out at and grows in
// height, so the content column, the side menu and the bottom bars all fit the display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/screen_table.h"
#include "harness.h"
#include "kit/transitions.h"
#include "settings/obj_setting.h"
#include "transition_watch.h"

namespace {

struct Phone {
  int w, h;
  double larghezza, altezza;
};

const Phone kPhones[] = {
    {1080, 1920, 576, 1024},             // 16:9, as before
    {1440, 2560, 576, 1024},             // 16:9 at a higher density
    {1080, 2340, 576, 1248},             // 19.5:9
    {1080, 2520, 576, 1344},             // 21:9
    {1200, 1920, 640, 1024},             // 16:10, wider: as before
    {1600, 1200, 1024.0 * 4 / 3, 1024},  // landscape tablet
};

TestOptions phone(const Phone& p) {
  TestOptions o;
  o.platform = PlatformKind::Android;
  o.displayWidth = p.w;
  o.displayHeight = p.h;
  return o;
}

}  // namespace

TEST(TallPhones, TheLogicalScreenIsNeverNarrowerThan576AndGrowsInHeight) {
  for (const Phone& p : kPhones) {
    SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
    TestApp t(phone(p));
    ASSERT_TRUE(t.startUp());
    t.frames(3);
    EXPECT_NEAR(t.g().Larghezza, p.larghezza, 1e-6);
    EXPECT_NEAR(t.g().Altezza, p.altezza, 1e-6);
    EXPECT_NEAR(t.g().GlobalOverlayW, p.larghezza - 100, 1e-6);
    EXPECT_FLOAT_EQ(t.rt().camera().height, static_cast<float>(p.altezza)) << "the whole display is used";
    EXPECT_FLOAT_EQ(t.rt().camera().width, static_cast<float>(p.larghezza));
    EXPECT_FLOAT_EQ(t.rt().displayScale(), static_cast<float>(p.h / p.altezza)) << "square units";
  }
}

// Every side-menu entry shows its label inside the menu, and a press on it opens its screen.
TEST(TallPhones, TheSideMenuKeepsItsWidthAndLabels) {
  for (const Phone& p : kPhones) {
    SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
    TestApp t(phone(p));
    ASSERT_TRUE(t.startUp());
    t.rt().gotoRoom(ROOM_MAIN_HOME);
    t.frames(10);
    const AppGlobals& g = t.g();
    const float left = static_cast<float>(g.AreaSinistra), right = static_cast<float>(g.Larghezza);
    const float entry = static_cast<float>((g.Altezza - 79) / 7);
    const char* labels[] = {"HOME", "TIPS", "SOCIAL", "DIET", "STATISTICS", "RESOURCES", "VIDEO"};
    for (int n = 0; n < 7; ++n) {
      const DrawCall* label = t.text(labels[n]);
      ASSERT_NE(label, nullptr) << labels[n];
      const TextBox box = t.renderer().box(*label);
      EXPECT_GE(box.left, left) << labels[n];
      EXPECT_LE(box.right, right) << labels[n];
      EXPECT_NEAR((box.top + box.bottom) / 2, 79 + entry * (n + 0.5f), 2) << labels[n];
    }
    EXPECT_GE(right - left, 126) << "the 16:9 menu width";
    t.press((left + right) / 2, 79 + entry * 2.5f);  // SOCIAL
    auto circles = t.rt().instances(OBJ_ANIMA_MENU::kName);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(static_cast<OBJ_ANIMA_MENU*>(circles[0])->Stanza, ROOM_MAIN_SOCIAL);
  }
}

// The overlay card and its bottom band stand at the foot of the display.
TEST(TallPhones, BottomBarsStandAtTheBottom) {
  for (const Phone& p : kPhones) {
    SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
    TestApp t(phone(p));
    ASSERT_TRUE(t.startUp());
    t.g().StanzaPrecedente = ROOM_MAIN_HOME;
    t.rt().gotoRoom(ROOM_SETTING);
    t.frames(10);
    const auto* s = t.rt().find<OBJ_SETTING>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->buttonBottom(), static_cast<float>(p.altezza - 55));
    const DrawCall* close = t.text("CLOSE");
    ASSERT_NE(close, nullptr);
    EXPECT_NEAR(close->screenY, p.altezza - 90, 2);
    t.tap(static_cast<float>(p.larghezza / 2), static_cast<float>(p.altezza - 90));
    EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
  }
}

// A circle changes the screen when it covers it: on a taller screen it is drawn larger, so the
// new screen never shows at a corner the circle has not reached. Taps at the top (the menu's
// HOME entry) and at the foot (a day's START bar) of each portrait display.
TEST(TallPhones, CirclesCoverTheWholeScreenWhenTheyChangeIt) {
  for (const Phone& p : kPhones) {
    if (p.w > p.h) continue;
    for (const bool start : {false, true}) {
      SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h) + (start ? " START" : " HOME"));
      TestApp t(phone(p));
      ASSERT_TRUE(t.startUp());
      const float w = static_cast<float>(p.larghezza), h = static_cast<float>(p.altezza);
      CircleLife life;
      if (start) {
        t.g().GlobalProgrammaCorrente = "P74";
        t.rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
        t.frames(15);
        t.tap(static_cast<float>(t.g().AreaSinistra / 2), h - 49);
        life = followCircle<OBJ_ANIMA_RIPPLE_START>(t);
        EXPECT_EQ(life.changedTo, ROOM_PREPARATI);
      } else {
        t.rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
        t.frames(15);
        const float entry = static_cast<float>((t.g().Altezza - 79) / 7);
        t.tap((static_cast<float>(t.g().AreaSinistra) + w) / 2, 79 + entry / 2);
        life = followCircle<OBJ_ANIMA_MENU>(t);
        EXPECT_EQ(life.changedTo, ROOM_MAIN_HOME);
      }
      const int at = lastCircle(life.changeFrame, life.colour);
      ASSERT_GE(at, 0);
      const DrawCall& c = life.changeFrame[at];
      for (const auto& [cx, cy] : {std::pair{0.0f, 0.0f}, std::pair{w, 0.0f}, std::pair{0.0f, h}, std::pair{w, h}})
        EXPECT_LE(std::hypot(cx - c.screenX, cy - c.screenY), c.radius) << "the corner " << cx << "," << cy << " shows through";
    }
  }
}

// Openers that size their target (the English statistics entry 1071, the diet entry 1030, the
// goals header 1071) never leave it shorter than the display on a tall phone.
TEST(TallPhones, AnOpenedScreenIsNeverShorterThanTheDisplay) {
  struct Opener {
    const char* what;
    ScreenId from;
    int label;  // side-menu entry, or -1: the goals header's right half
    ScreenId target;
    int asked;
  };
  const Opener openers[] = {{"STATISTICS", ROOM_MAIN_HOME, 4, ROOM_MAIN_STATISTICHE, 1071},
                            {"DIET", ROOM_MAIN_HOME, 3, ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 1030},
                            {"goals header", ROOM_MAIN_OBIETTIVI, -1, ROOM_MAIN_STATISTICHE, 1071}};
  for (const Phone& p : kPhones) {
    if (p.w > p.h) continue;
    for (const Opener& o : openers) {
      SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h) + " " + o.what);
      TestApp t(phone(p));  // in English
      ASSERT_TRUE(t.startUp());
      t.g().Auth = 1;
      t.rt().gotoRoom(o.from);
      t.frames(10);
      const AppGlobals& g = t.g();
      const float entry = static_cast<float>((g.Altezza - 79) / 7);
      if (o.label >= 0) t.tap((static_cast<float>(g.AreaSinistra) + static_cast<float>(g.Larghezza)) / 2,
                              79 + entry * (o.label + 0.5f));
      else t.tap(static_cast<float>(g.AreaSinistra) * 0.75f, 79 + static_cast<float>(g.HeaderH) / 2);
      EXPECT_EQ(t.rt().roomHeight(o.target), std::max(o.asked, static_cast<int>(p.altezza)));
    }
  }
}

namespace {

// Taps the text as the last frame drew it (the whole text first, else one holding it), after
// checking that it stands whole on the display.
void tapText(TestApp& t, std::string_view text) {
  const DrawCall* d = nullptr;
  for (const DrawCall* c : t.renderer().texts())
    if (!d && c->name == text) d = c;
  if (!d) d = t.text(text);
  ASSERT_NE(d, nullptr) << "no \"" << text << "\" on " << t.roomName();
  const TextBox b = t.renderer().box(*d);
  EXPECT_GE(b.top, 0) << text;
  EXPECT_LE(b.bottom, static_cast<float>(t.g().Altezza)) << text << " runs below the display";
  t.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

}  // namespace

// A day played to its end and the screens after it, by taps on what the screens show.
TEST(TallPhones, AWorkoutAndTheScreensAfterItByTaps) {
  for (const Phone& p : kPhones) {
    if (p.h <= 1920 || p.w > p.h) continue;
    SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
    TestApp t(phone(p));
    ASSERT_TRUE(t.startUp());
    t.g().GlobalProgrammaCorrente = "ProgrammaDebug";
    t.rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
    t.frames(15);
    tapText(t, "START");
    ASSERT_TRUE(t.runUntilRoom(ROOM_FINALE, 1200)) << "on " << t.roomName();
    t.frames(15);
    struct Step {
      const char* text;
      ScreenId next;
    };
    for (const Step& s : {Step{"OK", ROOM_RIPETI_ALLENAMENTO}, Step{"STOP FOR NOW", ROOM_POST_ALLENAMENTO},
                          Step{"I do not want", ROOM_POST_ALLENAMENTO}, Step{"NOT NOW", ROOM_FRASI_DA_CONDIVIDERE},
                          Step{"NO THANKS", ROOM_MAIN_RISORSE}}) {
      tapText(t, s.text);
      EXPECT_TRUE(t.runUntilRoom(s.next, 60)) << s.text;
      t.frames(30);
    }
  }
}
