// Touch and key dispatch, polled input state, and deactivation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_world.h"

using ::testing::ElementsAre;

namespace {

// Feeds made-up input frames to a World and checks which handlers run, with what coordinates, and
// what the polled touch state says. A test registers screens and classes, attaches hooks, starts
// the runtime and then plays frames; handler calls collect in a log that is read afterwards.
// Points are given in screen space, so the camera offset is added before they meet an instance.
// The last test freezes and wakes instances inside handlers, so its results depend on the exact
// frame and on the order of work within it.
struct HitCase {
  const char* name;
  Hook shape;  // gives B its hit area; B sits at content (100, 300), the camera at y 200
  float pressX, pressY, releaseX, releaseY;  // screen-space points
  bool pressOn, releaseOn;
};

TEST(Input, PressAndReleaseOnAnInstance) {
  // The area is relative to B's position: content x 100 to 150 and y 300 to 350, which is y 100 to
  // 150 on the screen.
  auto box = [](Probe& p) { p.hitLeft = 0, p.hitTop = 0, p.hitWidth = 50, p.hitHeight = 50; };
  auto spriteBox = [](Probe& p) {  // 50x50 centred on the origin, doubled across
    p.sprite = "btn";
    // Scaling turns the sprite's -25 to 25 into -50 to 50, so B covers x 50 to 150: 145 and 55
    // hit, 155 and 45 miss. On the screen y still runs from 75 to 125.
    p.xscale = 2;
  };
  auto mirrored = [](Probe& p) {
    p.sprite = "btn";
    // A negative scale swaps the sides, 25 on the left and -25 on the right. Unless they are put
    // back in order, no point could lie between them and (80, 80) would miss.
    p.xscale = -1;
  };
  const HitCase cases[] = {
      {"press and release inside", box, 110, 110, 120, 120, true, true},
      {"release inside, press elsewhere", box, 10, 10, 120, 120, false, true},
      {"press inside, release elsewhere", box, 120, 120, 10, 10, true, false},
      {"right and bottom edges are outside", box, 150, 120, 120, 150, false, false},
      {"sprite box scaled", spriteBox, 145, 100, 55, 120, true, true},
      {"sprite box beyond its scale", spriteBox, 155, 100, 45, 100, false, false},
      {"mirrored sprite box", mirrored, 80, 80, 120, 120, true, true},
      {"no box, no sprite", [](Probe&) {}, 100, 100, 100, 100, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.rt.setSpriteInfo([](std::string_view s) { return s == "btn" ? SpriteBox{-25, -25, 50, 50, 1} : SpriteBox{}; });
    w.room(1, "R", "A");
    w.kind("B");
    w.on("A", "create", [](Probe& p) {
      p.runtime().camera().y = 200;
      p.make("B", 100, 300);
    });
    // The shape is set in B's create, so it is in place before the press frame arrives.
    w.on("B", "create", c.shape);
    w.rt.start(1);
    w.frame(pressAt(c.pressX, c.pressY));
    w.frame(releaseAt(c.releaseX, c.releaseY));
    auto b = w.of("B");
    // The global handlers run once whether or not the point hits B; the two checks below are the
    // ones that depend on the shape.
    EXPECT_EQ(std::count(b.begin(), b.end(), "B.globalPress"), 1);
    EXPECT_EQ(std::count(b.begin(), b.end(), "B.globalRelease"), 1);
    EXPECT_EQ(std::count(b.begin(), b.end(), "B.press"), c.pressOn ? 1 : 0);
    // A release needs no earlier press on the same instance: the second case presses at (10, 10),
    // releases inside, and B.release still runs.
    EXPECT_EQ(std::count(b.begin(), b.end(), "B.release"), c.releaseOn ? 1 : 0);
  }
}

TEST(Input, HandlersGetContentCoordinates) {
  World w;
  w.room(1, "R", "A");
  w.rt.start(1);
  w.rt.camera().x = 7;
  w.rt.camera().y = 200;
  struct Seen : Instance {
    // A handler that was not called leaves its -1 behind, which no expected value equals.
    float gx = -1, gy = -1, rx = -1, ry = -1;
    void globalRelease(float x, float y) override { gx = x, gy = y; }
    void rightRelease(float x, float y) override { rx = x, ry = y; }
  };
  auto* s = w.rt.create<Seen>();
  w.frame(releaseAt(10, 20));
  InputFrame right;
  right.rightReleased = true;
  right.x = 30;
  right.y = 40;
  w.frame(right);
  // The camera is added on both axes: 10 + 7 = 17 and 20 + 200 = 220, then 30 + 7 = 37 and 40 +
  // 200 = 240 for the right button.
  EXPECT_EQ(s->gx, 17);
  EXPECT_EQ(s->gy, 220);
  EXPECT_EQ(s->rx, 37);
  EXPECT_EQ(s->ry, 240);
}

TEST(Input, PolledStateAndTheLastTouchPoint) {
  World w;
  w.room(1, "R1", "A");
  w.room(2, "R2", "B");
  w.rt.setDisplayScale(2);
  // Holds a copy of the state per step, so entry 0 is frame 1 and later frames cannot overwrite
  // it.
  std::vector<TouchState> inStep;
  for (auto cls : {"A", "B"})
    w.on(cls, "step", [&inStep](Probe& p) { inStep.push_back(p.runtime().touch()); });
  w.rt.start(1);
  w.rt.camera().y = 100;

  InputFrame held;
  held.down = true;
  held.x = 30;
  held.y = 40;
  InputFrame backDown;
  backDown.backPressed = true;
  InputFrame backUp;
  backUp.backReleased = true;

  w.frame(pressAt(10, 20));
  w.frame(held);
  w.frame(releaseAt(50, 60));
  w.frame();
  w.frame(backDown);
  w.frame();
  w.frame(backUp);
  ASSERT_EQ(inStep.size(), 7u);

  // These references point into inStep, and B's step may make the vector grow, so they are read
  // before the change to screen 2.
  const TouchState& p = inStep[0];
  EXPECT_TRUE(p.pressed && p.held && !p.released);
  EXPECT_EQ(p.x, 10);
  // One press in three spaces: guiY is the plain screen 20, y adds the camera's 100, and rawY
  // multiplies 20 by the display scale of 2.
  EXPECT_EQ(p.y, 120);
  EXPECT_EQ(p.guiY, 20);
  EXPECT_EQ(p.rawX, 20);
  EXPECT_EQ(p.rawY, 40);
  EXPECT_TRUE(!inStep[1].pressed && inStep[1].held);
  EXPECT_EQ(inStep[1].rawY, 80);
  const TouchState& r = inStep[2];
  EXPECT_TRUE(r.released && !r.held);
  EXPECT_EQ(r.lastX, 50);
  EXPECT_EQ(r.lastY, 160);
  const TouchState& after = inStep[3];
  EXPECT_TRUE(!after.released && !after.held && !after.pressed);
  EXPECT_EQ(after.lastY, 160);

  EXPECT_TRUE(inStep[4].backPressed && inStep[4].backHeld);
  // The sixth frame carries no back input, yet backHeld stays true: it lasts from backPressed
  // until backReleased.
  EXPECT_TRUE(!inStep[5].backPressed && inStep[5].backHeld);
  EXPECT_TRUE(inStep[6].backReleased && !inStep[6].backHeld);

  // Kept across screens, although the camera is reset.
  w.rt.gotoRoom(2);
  w.frame();
  EXPECT_EQ(w.rt.touch().lastX, 50);
  // 160 was worked out with the camera at y 100. Recomputed from the screen point with the reset
  // camera it would be 60.
  EXPECT_EQ(w.rt.touch().lastY, 160);
}

TEST(Deactivation, FrozenInstancesGetNothingUntilWoken) {
  World w;
  w.rt.setSpriteInfo([](std::string_view) { return SpriteBox{0, 0, 1000, 1000, 100}; });
  w.room(1, "R", "A");
  w.kind("B");
  w.kind("C");
  w.on("A", "create", [](Probe& p) {
    p.make("B");
    p.make("C");
  });
  w.on("B", "create", [](Probe& p) {
    p.sprite = "s";
    // The picture index and the timer both move on while B is awake, so together they show which
    // frames it slept through.
    p.imageDirection = 1;
    p.setTimer(0, 3);
  });
  w.on("A", "step", [](Probe& p) {
    Runtime& rt = p.runtime();
    if (rt.frameCount() == 1) rt.deactivateAllExcept({&p});
    if (rt.frameCount() == 4) rt.activateClass("B");
  });
  // The release that wakes everything is not also delivered to what it woke.
  w.on("A", "globalRelease", [](Probe& p) { p.runtime().activateAll(); });
  w.rt.start(1);
  // Taken before the freeze; freezing does not destroy the instances, so the pointers stay usable.
  Instance* b = w.rt.instances("B").front();
  Instance* c = w.rt.instances("C").front();
  w.frame();
  EXPECT_FALSE(b->active());
  EXPECT_FALSE(c->active());
  w.take();
  // This press falls in frame 2 and the next frame is empty, so the list below covers both. B and
  // C would show up in it if frozen instances still got input, steps or drawing.
  w.frame(pressAt(1, 1));
  w.frame();
  EXPECT_THAT(w.take(),
              ElementsAre("A.globalPress", "A.step", "A.draw", "A.drawGui", "A.step", "A.draw", "A.drawGui"));
  EXPECT_EQ(b->imageIndex, 1);  // moved in frame 1 only
  EXPECT_EQ(b->timerLeft(0), 2);

  w.frame();  // frame 4: B woken during A's step: it misses that step but is drawn
  EXPECT_THAT(w.take(), ElementsAre("A.step", "A.draw", "B.draw", "A.drawGui", "B.drawGui"));
  EXPECT_TRUE(b->active());
  EXPECT_FALSE(c->active());

  w.frame(releaseAt(1, 1));  // frame 5
  EXPECT_THAT(w.of("C"), ElementsAre("C.step", "C.draw", "C.drawGui"));
  // Over frames 4 and 5 the picture moved one step, from 1 to 2: being woken during a step is too
  // late for that frame's move.
  EXPECT_EQ(b->imageIndex, 2);
  w.frame();  // frame 6: B's timer, due in 3 and asleep for frames 2 to 4
  // Two were left after frame 1; frame 5 takes one and frame 6 the last, so the timer fires here
  // and not in frame 3.
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "B.timer0"), 1);
  EXPECT_TRUE(c->active());

  w.rt.setActive(c, false);
  w.take();
  w.frame();
  EXPECT_TRUE(w.of("C").empty());
}

}  // namespace
