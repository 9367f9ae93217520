/*
 * Drives the START bars, the circle buttons and the loaders through TestApp, and checks their
 * state, the instances they create and what they draw. A kitScreen() build creates the widget when
 * its room starts; the test then runs a known number of frames, since slides and segments move by
 * a fixed step per frame, and sends touches. A screen change is mostly recognised by the
 * transition instance a touch leaves behind. Routine numbers 990 and 991 serve as recorders where
 * a button has to call a routine.
 */
#include <gtest/gtest.h>

#include "kit/circle_button.h"
#include "kit/loaders.h"
#include "core/screen_table.h"
#include "kit/start_bar.h"
#include "kit/transitions.h"
#include "kit_screen.h"

namespace {

// ---- START bars ----

template <class Bar>
TestOptions barScreen() {
  return kitScreen([](KitScreen& s) { s.runtime().create<Bar>(0, 0); });
}

// The slide is counted in frames: 100 falls by 10 a frame, so 3 frames leave 70, and 13 frames
// would give -30 if the value did not stop at 0.
TEST(StartBar, SlidesInAndStartsTheWorkoutOnThePress) {
  TestApp t(barScreen<OBJ_BARRA_START>());
  auto* bar = t.rt().find<OBJ_BARRA_START>();
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->AnimaStart, 100);
  t.frames(3);
  EXPECT_DOUBLE_EQ(bar->AnimaStart, 70);
  t.frames(10);
  EXPECT_DOUBLE_EQ(bar->AnimaStart, 0);
  t.g().GlobalNumeroEsercizio = 7;
  t.press(200, 1000);
  // On the press, before any release.
  EXPECT_EQ(bar->Hover, 1);
  EXPECT_EQ(t.g().GlobalNumeroEsercizio, 1);
  auto ripples = t.rt().instances(OBJ_ANIMA_RIPPLE_START::kName);
  ASSERT_EQ(ripples.size(), 1u);
  auto* ripple = static_cast<OBJ_ANIMA_RIPPLE_START*>(ripples[0]);
  EXPECT_EQ(ripple->Stanza, ROOM_PREPARATI);
  EXPECT_EQ(ripple->ColoreCerchio, (Color{146, 217, 97}));
  t.release(200, 1000);
  EXPECT_EQ(bar->Hover, 0);
  // The ripple changes screen once it covers the content.
  bool changed = false;
  // Twenty frames bound the wait, so a ripple that never switches fails the test instead of
  // hanging it. Instances are looked up again on each pass because `ripple` would dangle if the
  // room change destroyed it.
  for (int f = 0; f < 20 && !changed; ++f) {
    t.frames(1);
    for (Instance* i : t.rt().instances(OBJ_ANIMA_RIPPLE_START::kName))
      changed = changed || static_cast<OBJ_ANIMA_RIPPLE_START*>(i)->Passato == 1;
  }
  EXPECT_TRUE(changed);
  EXPECT_NE(t.room(), kKitRoom);
}

TEST(StartBar, BigBarIsTallerAndSlidesFaster) {
  TestApp t(barScreen<OBJ_BARRA_START_BIG>());
  auto* bar = t.rt().find<OBJ_BARRA_START_BIG>();
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->AltezzaPulsante, 140);
  t.frames(2);
  EXPECT_DOUBLE_EQ(bar->AnimaStart, 110);
  // 894 is inside the 140-high band, which starts at 884, but above the normal bar's 100-high
  // band, which starts at 924.
  t.press(200, 1024 - 130);  // inside its 140-high band
  EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName), 1);
}

// The band is the lowest 100 of the 450-wide column, whatever the look draws: 1024 - 99 = 925
// starts, 1024 - 101 = 923 does not, and x = 460 is outside the column. Look 1's strip begins at
// 964, yet a press at 934 still starts.
TEST(StartBar, HitBandIsTheBottomOfTheColumnInEveryLook) {
  struct Case {
    const char* what;
    int look;
    float x, y;
    int pulsanti, disattivato;
    bool starts;
  };
  const Case cases[] = {
      {"look 3 on the bar", 3, 100, 980, 1, 0, true},
      {"look 1 above its 60-high strip", 1, 100, 1024 - 90, 1, 0, true},
      {"look 2 near the top of the band", 2, 100, 1024 - 99, 1, 0, true},
      {"above the band", 3, 100, 1024 - 101, 1, 0, false},
      {"under the side menu", 3, 460, 1000, 1, 0, false},
      {"while the list coasts (taps open)", 3, 100, 1000, 1, 0, true},
      {"while a drag locks taps", 3, 100, 1000, 0, 0, false},
      {"under a dialog", 3, 100, 1000, 1, 1, false},
  };
  for (const Case& c : cases) {
    TestApp t(barScreen<OBJ_BARRA_START>());
    // One frame leaves the slide at 90 of 100, so these presses also show that the band is in
    // force before the bar comes to rest.
    t.frames(1);
    t.g().GlobalQualeBarraStart = c.look;
    t.g().PulsantiAttivi = c.pulsanti;
    t.g().Disattivato = c.disattivato;
    t.press(c.x, c.y);
    EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName) == 1, c.starts) << c.what;
  }
}

TEST(StartBar, EachLookDrawsItsLabelInsideTheColumn) {
  for (int look : {1, 2, 3}) {
    TestApp t(barScreen<OBJ_BARRA_START>());
    t.g().GlobalQualeBarraStart = look;
    t.frames(12);
    const DrawCall* label = t.text("START");
    ASSERT_NE(label, nullptr) << look;
    EXPECT_EQ(label->color, kWhite) << look;
    EXPECT_EQ(label->font, "OpenSans14bold") << look;
    EXPECT_GT(label->screenY, 1024 - 100) << look;
    EXPECT_LT(label->screenX, 450) << look;
    EXPECT_NE(t.renderer().findSprite("SPR_ICO_PLAY"), nullptr) << look;
  }
}

// ---- circle buttons ----

constexpr Color kAccent{20, 30, 200};

// The press point is a corner of the zone: 29 across and 29 up is about 41 from the centre, so a
// round hit test of radius 30 would miss it. The overlay must start from the touched point (438,
// 121), not from the button's centre.
TEST(CircleButton, FlashesOnThePressAndOpensProgramInformationOnTheRelease) {
  TestApp t(kitScreen([](KitScreen& s) {
    s.g().ColoreHeader = kAccent;
    s.runtime().create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0);
  }));
  auto* b = t.rt().find<OBJ_CERCHIO_BUTTON_ROOM>();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->CerchioX, 409);
  EXPECT_DOUBLE_EQ(b->CerchioY, 150);
  EXPECT_EQ(b->ColoreIcona, kAccent);
  t.frames(5);
  EXPECT_FLOAT_EQ(b->scale(), 1);
  t.press(409 + 29, 150 - 29);
  t.frames(2);
  EXPECT_GT(b->flash(), 0);
  t.release(409 + 29, 150 - 29);
  auto overlays = t.rt().instances(OBJ_ANIMA_OVERLAY::kName);
  ASSERT_EQ(overlays.size(), 1u);
  auto* o = static_cast<OBJ_ANIMA_OVERLAY*>(overlays[0]);
  EXPECT_EQ(o->Stanza, ROOM_INFO_NEW);
  EXPECT_EQ(o->ColoreOverlay, kAccent);
  EXPECT_FLOAT_EQ(o->x, 438);
  EXPECT_FLOAT_EQ(o->y, 121);
}

TEST(CircleButton, SquareAndGates) {
  struct Case {
    const char* what;
    float x, y;
    int disattivato;
    bool opens;
  };
  const Case cases[] = {
      {"centre", 409, 150, 0, true},
      {"just outside the square", 409 + 30, 150, 0, false},
      {"under a dialog", 409, 150, 1, false},
  };
  for (const Case& c : cases) {
    TestApp t(kitScreen([](KitScreen& s) { s.runtime().create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0); }));
    t.frames(1);
    t.g().Disattivato = c.disattivato;
    t.tap(c.x, c.y);
    EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_OVERLAY::kName) == 1, c.opens) << c.what;
  }
}

TEST(CircleButton, ADrawnButtonOnAScrolledListReactsWhereItIsDrawn) {
  int runs = 0;
  TestApp t(kitScreen(
      [](KitScreen& s) {
        // The build runs while the room is already starting, so the test restarts the room
        // afterwards to bring it up with the height of 3000 in place before the camera is moved.
        s.runtime().setRoomSize(s.runtime().currentRoom(), 576, 3000);
        auto* b = s.runtime().create<OBJ_CERCHIO_BUTTON_SCRIPT>(0, 0);
        b->Script = 990;
        b->TipoDraw = "DRAW";
        b->CerchioX = 300;
        b->CerchioY = 700;  // content coordinates
      },
      kKitRoom, [&runs](App& app) { app.routines().add(990, "SCR_PROVA", [&runs](App&, Instance*) { ++runs; }); }));
  t.rt().restartRoom();
  t.frames(1);
  // Taps are in screen coordinates: with the camera at 500, content y 700 shows at 200, and a tap
  // at 700 means content 1200 and must miss.
  t.rt().camera().y = 500;
  t.tap(300, 700);  // where it would be at scroll 0
  EXPECT_EQ(runs, 0);
  t.tap(300, 200);  // where it is drawn now
  EXPECT_EQ(runs, 1);
}

// With Transizione set, the button calls that routine and hands Script over as an argument instead
// of running it. The recorder for 991 only stores what argsOf() reads from the caller, so `script`
// stays 0.
TEST(CircleButton, ScriptButtonRunsItsTransitionWithItsArguments) {
  int script = 0;
  RoutineArgs seen;
  TestApp t(kitScreen(
      [](KitScreen& s) {
        auto* b = s.runtime().create<OBJ_CERCHIO_BUTTON_SCRIPT>(0, 0);
        b->Script = 990;
        b->Transizione = 991;
        b->Colore = Color{1, 2, 3};
        b->QuandoScripto = "POI";
      },
      kKitRoom, [&](App& app) {
        app.routines().add(990, "SCR_PROVA", [&script](App&, Instance*) { ++script; });
        app.routines().add(991, "SCR_PROVA_TRANS",
                           [&seen](App&, Instance* caller) { seen = argsOf(caller, 991); });
      }));
  t.frames(1);
  t.tap(409, 150);
  EXPECT_EQ(script, 0);
  EXPECT_EQ(seen.script, 990);
  EXPECT_EQ(seen.colour, (Color{1, 2, 3}));
  EXPECT_EQ(seen.when, "POI");
}

// ---- loaders ----

TEST(Loaders, SurviveARestartOfTheirScreenAndEndWithAChange) {
  TestApp t(kitScreen([](KitScreen& s) {
    // The build runs again on restartRoom() while the loaders outlive it; without the count check
    // a second line would be created beside the first.
    if (s.runtime().instanceCount(OBJ_LOADER_LINE::kName) == 0) {
      auto* l = s.runtime().create<OBJ_LOADER_LINE>(0, 0);
      l->LoaderY = 150;
      l->LoaderW = 450;
    }
    if (s.runtime().instanceCount(OBJ_LOADER_SPINNER::kName) == 0) s.runtime().create<OBJ_LOADER_SPINNER>(0, 0);
  }));
  auto* line = t.rt().find<OBJ_LOADER_LINE>();
  ASSERT_NE(line, nullptr);
  const int id = line->id();
  t.frames(3);
  const double before = line->segmentX();
  // The segment starts a quarter of the width to the left and moves 10 a frame: -112.5 + 30 =
  // -82.5. One frame after the restart it must be at -72.5, while a recreated loader would be back
  // at -102.5.
  EXPECT_DOUBLE_EQ(before, -450.0 / 4 + 30);
  t.rt().restartRoom();
  t.frames(1);
  ASSERT_EQ(t.rt().instanceCount(OBJ_LOADER_LINE::kName), 1);
  EXPECT_EQ(t.rt().find<OBJ_LOADER_LINE>()->id(), id);
  EXPECT_DOUBLE_EQ(line->segmentX(), before + 10);  // still moving
  EXPECT_EQ(t.rt().instanceCount(OBJ_LOADER_SPINNER::kName), 1);
  t.rt().gotoRoom(ROOM_MAIN_HOME);
  t.frames(1);
  EXPECT_EQ(t.rt().instanceCount(OBJ_LOADER_LINE::kName), 0);
  EXPECT_EQ(t.rt().instanceCount(OBJ_LOADER_SPINNER::kName), 0);
}

TEST(Loaders, EndedLoadersLeaveInTheThirtyFourthFrameUnchanged) {
  TestApp t(kitScreen([](KitScreen& s) {
    s.runtime().create<OBJ_LOADER_LINE>(0, 0);
    s.runtime().create<OBJ_LOADER_SPINNER>(0, 0);
    s.runtime().create<OBJ_LOADER_SPINNER_GUI>(0, 0);
  }));
  t.frames(2);
  endLoaders(t.rt());
  for (int f = 1; f <= 33; ++f) {
    t.frames(1);
    ASSERT_EQ(t.rt().instanceCount(OBJ_LOADER_LINE::kName), 1) << f;
    ASSERT_EQ(t.rt().instanceCount(OBJ_LOADER_SPINNER_GUI::kName), 1) << f;
    auto track = calls(t, [](const DrawCall& d) { return d.kind == DrawCall::Kind::Rect && d.alpha == 0.3f; });
    ASSERT_EQ(track.size(), 1u) << f;  // the look does not change while it ends
  }
  t.frames(1);
  EXPECT_EQ(t.rt().instanceCount(OBJ_LOADER_LINE::kName), 0);
  EXPECT_EQ(t.rt().instanceCount(OBJ_LOADER_SPINNER::kName), 0);
  EXPECT_EQ(t.rt().instanceCount(OBJ_LOADER_SPINNER_GUI::kName), 0);
}

TEST(Loaders, SegmentWrapsAndANarrowLineStaysInTheColumn) {
  TestApp t(kitScreen([](KitScreen& s) {
    auto* l = s.runtime().create<OBJ_LOADER_LINE>(0, 0);
    // The width is assigned after create<>() has returned; the -90 below is -400 / 4 + 10, so the
    // start position follows the assigned value.
    l->LoaderW = 400;
  }));
  auto* line = t.rt().find<OBJ_LOADER_LINE>();
  t.frames(1);
  EXPECT_DOUBLE_EQ(line->segmentX(), -90);
  t.frames(49);  // -90 + 490 = 400: back to the start
  EXPECT_DOUBLE_EQ(line->segmentX(), -100);
  // White paint from 450 to 576 hides whatever part of the segment runs past the column's right
  // edge; the exact x limits pick out that rectangle.
  auto white = calls(t, [](const DrawCall& d) {
    return d.kind == DrawCall::Kind::Rect && d.color == kWhite && d.x == 450 && d.x2 == 576;
  });
  EXPECT_EQ(white.size(), 1u);
}

TEST(Loaders, SpinnerTurnsClockwiseUnderTheHeader) {
  TestApp t(kitScreen([](KitScreen& s) { s.runtime().create<OBJ_LOADER_SPINNER>(0, 0); }));
  auto* sp = t.rt().find<OBJ_LOADER_SPINNER>();
  t.frames(2);
  EXPECT_DOUBLE_EQ(sp->angle(), -34);
  const DrawCall* img = t.renderer().findSprite("SPR_SPINNER");
  ASSERT_NE(img, nullptr);
  EXPECT_FLOAT_EQ(img->rotation, -34);
  auto circles = calls(t, [](const DrawCall& d) { return d.kind == DrawCall::Kind::Circle; });
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_FLOAT_EQ(circles[0]->x, 225);
  // 79 of top bar, 71 of header and 80 more put the centre at 230; x = 225 is the middle of the
  // 450-wide column.
  EXPECT_FLOAT_EQ(circles[0]->y, 79 + 71 + 80);
}

}  // namespace
