// Drag scrolling, the tall-screen rule and the view setters, driven as a user meets them.
#include <gtest/gtest.h>

#include "kit/test/list_test_screens.h"
#include "kit/scrollers.h"
#include "core/screen_table.h"
#include "kit/view_setters.h"
#include "kit_nav_support.h"

namespace {

constexpr float kListHeight = kProvaPrimaRiga + kProvaRighe * kProvaRigaH + 100;  // 4250
// 4250 - 1024 = 3226, the largest camera y that still fills the view.
constexpr float kListLimit = kListHeight - 1024;                                   // camera y at the bottom

float camY(TestApp& t) { return t.rt().camera().y; }
OBJ_SCROLL_MAIN* scroller(TestApp& t) { return t.rt().find<OBJ_SCROLL_MAIN>(); }

// A page of content height `h` that counts its builds.
ScreenDef page(ScreenId n, const char* name, double h, int* builds, const char* scrollerName = "OBJ_SCROLL_MAIN") {
  // Captures the counter's pointer, not its value, so the int must outlive the app; the tests
  // declare it before their TestApp. A build that the tall-screen rule discards is counted too.
  return ScreenDef{n, name, [=](TestScreen& s) {
                     ++*builds;
                     s.runtime().create<OBJ_SCRIPT_VIEW_SX>();
                     s.runtime().camera().y = static_cast<float>(s.g().GlobalYview);
                     applyTallScreenRule(s, h, scrollerName);
                   }};
}

TEST(Scroll, DragFollowsTheFingerThenCoastsWithHalfTheLastMove) {
  TestApp t(kitOptions(ROOM_PROVA_LISTA));
  t.frames(2);
  ASSERT_EQ(t.rt().roomHeight(), static_cast<int>(kListHeight));
  ASSERT_NE(scroller(t), nullptr);

  // Ten moves of 40 bring the camera to 400. Momentum is half the last move with the finger's
  // sign, -20 here, and coasting begins in the frame after the lift: 420 first, then 610 once all
  // 210 have been added.
  t.press(300, 800);
  for (int i = 1; i <= 10; ++i) {
    t.move(300, 800 - 40.0f * i);
    EXPECT_FLOAT_EQ(camY(t), 40.0f * i) << "the content follows the finger one to one";
    EXPECT_EQ(t.g().PulsantiAttivi, 0) << "taps are suspended while the list moves";
  }
  EXPECT_EQ(scroller(t)->momentum, -20);
  t.release(300, 400);
  EXPECT_FLOAT_EQ(camY(t), 400);
  EXPECT_EQ(t.g().PulsantiAttivi, 1) << "the lift opens the gate again";
  t.frames(1);
  EXPECT_FLOAT_EQ(camY(t), 420);
  t.frames(19);
  EXPECT_FLOAT_EQ(camY(t), 400 + 210) << "a momentum of 20 coasts 20 + 19 + ... + 1";
  EXPECT_EQ(scroller(t)->momentum, 0);
  t.frames(5);
  EXPECT_FLOAT_EQ(camY(t), 610);
  EXPECT_EQ(t.room(), ROOM_PROVA_LISTA) << "the release that ended a moving drag is no tap";
}

TEST(Scroll, FlingsStopExactlyAtBothEdges) {
  TestApp t(kitOptions(ROOM_PROVA_LISTA));
  t.frames(2);
  // Towards the bottom, many fast flings.
  for (int k = 0; k < 8; ++k) {
    // Each fling drags 700, so eight of them cover 5600 and pass the limit of 3226 even without
    // coasting. Checking inside the loop catches an overshoot that a later frame would correct.
    t.drag(300, 900, 300, 200, 3);
    for (int f = 0; f < 40; ++f) {
      t.frames(1);
      ASSERT_LE(camY(t), kListLimit) << "never past the bottom";
    }
  }
  EXPECT_FLOAT_EQ(camY(t), kListLimit);
  EXPECT_EQ(scroller(t)->momentum, 0);
  // Towards the top.
  for (int k = 0; k < 8; ++k) {
    t.drag(300, 200, 300, 900, 3);
    for (int f = 0; f < 40; ++f) {
      t.frames(1);
      ASSERT_GE(camY(t), 0) << "never past the top";
    }
  }
  EXPECT_FLOAT_EQ(camY(t), 0);
  EXPECT_EQ(scroller(t)->momentum, 0);
}

TEST(Scroll, TapSuspensionFollowsTheLastFramesMove) {
  struct Case {
    float move;
    int momentum;
    int gate;
  };
  // Momentum is half the move, cut towards zero: 5 gives 2, not 3. A move of 6 shuts the gate and
  // one of 5 leaves it open, the same in both directions.
  const Case cases[] = {{-6, 3, 0}, {-5, 2, 1}, {-4, 2, 1}, {6, -3, 0}, {5, -2, 1}};
  for (const Case& c : cases) {
    TestApp t(kitOptions(ROOM_PROVA_LISTA));
    // The app has already started, so the value takes effect only through the second entry below.
    // At the top edge a move upwards would be clamped.
    t.g().GlobalYview = 500;  // room to move both ways
    t.rt().gotoRoom(ROOM_PROVA_LISTA);
    t.frames(2);
    t.press(300, 500);
    t.move(300, 500 - c.move);
    EXPECT_EQ(scroller(t)->momentum, c.momentum) << "move " << c.move;
    EXPECT_EQ(t.g().PulsantiAttivi, c.gate) << "move " << c.move;
  }
}

TEST(Scroll, FastDragHeldStillIsNoTapAndDoesNotCoast) {
  TestApp t(kitOptions(ROOM_PROVA_LISTA));
  t.frames(2);
  t.press(300, 600);
  t.move(300, 560);
  // A move of zero replaces the momentum of the fast move before it, but must not open the gate
  // again: otherwise the lift would count as a tap on the row below the finger.
  t.move(300, 560);  // the finger stops before lifting
  EXPECT_EQ(scroller(t)->momentum, 0);
  EXPECT_EQ(t.g().PulsantiAttivi, 0) << "still suspended until the lift";
  t.release(300, 560);
  t.frames(12);
  EXPECT_FLOAT_EQ(camY(t), 40) << "no coasting";
  EXPECT_EQ(t.room(), ROOM_PROVA_LISTA) << "the lift on a row is not a tap";
}

TEST(Scroll, TouchDuringCoastingTakesOneMoreStepThenAStillFingerStopsIt) {
  TestApp t(kitOptions(ROOM_PROVA_LISTA));
  t.frames(2);
  t.drag(300, 800, 300, 700, 2);  // last move 50: momentum -25
  t.frames(3);                     // coasts 25 + 24 + 23
  const float before = camY(t);
  EXPECT_FLOAT_EQ(before, 100 + 72);
  // Momentum is 22 after the three coasting frames, and the touch does not cancel it at once. Only
  // the still moves that follow bring it to zero, so the later release has nothing left to coast
  // with.
  t.press(300, 500);
  EXPECT_FLOAT_EQ(camY(t), before + 22) << "one more coasting step in the frame the touch goes down";
  t.move(300, 500);
  t.move(300, 500);
  EXPECT_FLOAT_EQ(camY(t), before + 22) << "a still finger holds the list";
  t.release(300, 500);
  t.frames(5);
  EXPECT_FLOAT_EQ(camY(t), before + 22);
}

TEST(Scroll, TapOnARowOpensItAndBackReturnsToTheSameScroll) {
  TestApp t(kitOptions(ROOM_PROVA_LISTA));
  t.frames(2);
  t.drag(300, 700, 300, 500, 20);  // slow: 10 a frame, momentum 5
  // Momentum 5 adds 5 + 4 + 3 + 2 + 1 = 15 to the 200 dragged. The list has to come to rest first,
  // so that the position noted is the one to which back must return.
  t.frames(20);
  const float scrolled = camY(t);
  ASSERT_GT(scrolled, 200);
  t.tap(300, 400);
  EXPECT_EQ(t.room(), ROOM_PROVA_LISTA);
  EXPECT_TRUE(t.runUntilRoom(ROOM_PROVA_DETTAGLIO, 15));
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_PROVA_LISTA) << "the list recorded itself when it ended";
  t.frames(2);
  t.back();
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_PROVA_LISTA);
  EXPECT_FLOAT_EQ(camY(t), scrolled) << "the remembered scroll position";
}

TEST(Scroll, RememberedScrollIsClampedToThePage) {
  int builds = 0;
  TestOptions o = kitOptions(ROOM_PROVA_LISTA, {page(910, "ROOM_T_CORTA", 700, &builds)});
  // Held back so that GlobalYview is already set when the first screen is built. The oversized
  // 99999 must end at 3226, the list's bottom.
  o.start = false;
  TestApp t(o);
  t.g().GlobalYview = 99999;
  t.app().start();
  t.frames(1);
  EXPECT_FLOAT_EQ(camY(t), kListLimit);
  t.g().GlobalYview = 500;
  t.rt().gotoRoom(910);
  t.frames(1);
  EXPECT_FLOAT_EQ(camY(t), 0) << "a page without scroller opens at its top";
}

TEST(Scroll, TallScreenRuleRestartsOnlyWhenTheHeightDiffers) {
  int tall = 0, exact = 0, set = 0;
  TestApp t(kitOptions(911, {page(911, "ROOM_T_ALTA", 2000, &tall), page(912, "ROOM_T_ESATTA", 1024, &exact),
                             page(913, "ROOM_T_IMPOSTATA", 900, &set)}));
  // Both builds fit in one frame. The first finds a height other than 2000, sets it and restarts
  // the room; the second finds it equal and stays, which is what ends the loop.
  t.frames(1);
  EXPECT_EQ(tall, 2) << "the first build restarts once for the height";
  EXPECT_EQ(t.rt().roomHeight(), 2000);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCRIPT_VIEW_SX"), 1) << "the first pass left nothing behind";

  t.rt().gotoRoom(912);
  t.frames(1);
  EXPECT_EQ(exact, 1);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0) << "content exactly Altezza high gets no scroller";
  t.drag(300, 800, 300, 300, 5);
  EXPECT_FLOAT_EQ(camY(t), 0);

  t.rt().gotoRoom(911);
  t.frames(1);
  EXPECT_EQ(tall, 3) << "entering again with the same content: no restart";

  // The stored height differs from the content again, so this entry costs two builds and the
  // counter goes from 3 to 5.
  t.rt().setRoomSize(911, 0, 1024);  // an opener resets it
  t.rt().gotoRoom(911);
  t.frames(1);
  EXPECT_EQ(tall, 5) << "one restart again";

  t.rt().setRoomSize(913, 0, 1500);  // an opener made it taller than its content
  t.rt().gotoRoom(913);
  t.frames(1);
  EXPECT_EQ(set, 1);
  EXPECT_EQ(t.rt().roomHeight(), 1500) << "a controller never lowers its height";
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
  t.drag(300, 800, 300, 300, 5);
  EXPECT_FLOAT_EQ(camY(t), 0) << "only its top shows";
}

TEST(Scroll, DiscardedPassRecordsNoPreviousScreen) {
  int builds = 0;
  ScreenDef tall{914, "ROOM_T_REGISTRA", [&builds](TestScreen& s) {
                   ++builds;
                   s.runtime().create<OBJ_SCRIPT_VIEW_SX>();
                   // The recorder writes when its screen ends. If the discarded first pass counted
                   // as an end, the previous screen would become 914, the screen itself, instead
                   // of staying at 1.
                   s.runtime().createByName("OBJ_STANZA_PRECEDENTE");
                   applyTallScreenRule(s, 3000);
                 }};
  TestApp t(kitOptions(914, {tall}));
  t.frames(1);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(t.g().StanzaPrecedente, 1) << "the restart for the height is no screen end";
}

TEST(Scroll, DelayedScrollerGivesTapsBackTwoFramesAfterTheLift) {
  int builds = 0;
  TestApp t(kitOptions(915, {page(915, "ROOM_T_RITARDO", 3000, &builds, "OBJ_SCROLL_MAIN_DELAY")}));
  t.frames(1);
  ASSERT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN_DELAY"), 1);
  // Each step moves 100, which shuts the gate. The plain scroller opens it in the frame of the
  // lift; this one keeps it shut for that frame and the next, so a tap needs two frames after the
  // lift.
  t.drag(300, 800, 300, 500, 3);
  EXPECT_EQ(t.g().PulsantiAttivi, 0) << "still closed in the frame of the lift";
  t.frames(1);
  EXPECT_EQ(t.g().PulsantiAttivi, 0);
  t.frames(1);
  EXPECT_EQ(t.g().PulsantiAttivi, 1);
}

TEST(Scroll, HorizontalTwinMovesCameraXWithinTheWidth) {
  ScreenDef wide{916, "ROOM_T_LARGA", [](TestScreen& s) {
                   s.runtime().create<OBJ_SCRIPT_VIEW_SX>();
                   applyWideScreenRule(s, 1500);
                 }};
  TestApp t(kitOptions(916, {wide}));
  t.frames(1);
  EXPECT_EQ(t.rt().roomWidth(), 1500);
  ASSERT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN_ORIZZONTALE"), 1);
  t.drag(500, 500, 300, 500, 4);
  EXPECT_FLOAT_EQ(t.rt().camera().x, 200);
  EXPECT_FLOAT_EQ(camY(t), 0);
  // 1500 - 576 leaves 924 to travel. Six drags of 500 exceed that, so the camera has to stop
  // exactly at the right edge.
  for (int k = 0; k < 6; ++k) {
    t.drag(550, 500, 50, 500, 2);
    t.frames(30);
  }
  EXPECT_FLOAT_EQ(t.rt().camera().x, 1500 - 576);
}

TEST(ViewSetters, CameraSizeAndCentringByPlatform) {
  struct Case {
    PlatformKind platform;
    double larghezza;
    const char* setter;
    float camX, camH;
  };
  // The centred setter shifts the camera only in the Android and iOS rows, where the values fit
  // (768 - larghezza) / 2: 96 for 576 and 64 for 640. The left-aligned setter stays at 0 on both
  // platforms tried.
  const Case cases[] = {
      {PlatformKind::Desktop, 576, "OBJ_SCRIPT_VIEW_SX", 0, 1024},
      {PlatformKind::Android, 576, "OBJ_SCRIPT_VIEW_SX", 0, 1024},
      {PlatformKind::Desktop, 576, "OBJ_SCRIPT_VIEW_CENTRATA", 0, 1024},
      {PlatformKind::Android, 576, "OBJ_SCRIPT_VIEW_CENTRATA", 96, 1024},
      {PlatformKind::Ios, 640, "OBJ_SCRIPT_VIEW_CENTRATA", 64, 1024},
  };
  for (const Case& c : cases) {
    std::string setter = c.setter;
    ScreenDef s{917, "ROOM_T_VISTA", [setter](TestScreen& scr) { scr.runtime().createByName(setter); }};
    TestOptions o = kitOptions(917, {s});
    o.platform = c.platform;
    // Larghezza must be in place before the first screen is built, because the view setter is
    // created in that build.
    o.start = false;
    TestApp t(o);
    t.g().Larghezza = c.larghezza;
    t.app().start();
    t.frames(1);
    EXPECT_FLOAT_EQ(t.rt().camera().x, c.camX) << c.setter;
    EXPECT_FLOAT_EQ(t.rt().camera().width, static_cast<float>(c.larghezza)) << c.setter;
    EXPECT_FLOAT_EQ(t.rt().camera().height, c.camH) << c.setter;
  }
}

}  // namespace
