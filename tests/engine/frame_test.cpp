// One frame's phases: their order, timers, objects made or removed mid-phase, the animation
// clock and the drawing order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_world.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// All input flags are set in a single frame, so one log shows the full order: timers, input, step,
// draw, drawGui. "index 1" inside the step shows that the animation clock moved before it.
TEST(Frame, PhasesRunInOrderWithCameraForContentOnly) {
  World w;
  w.room(1, "R", "A");
  w.on("A", "create", [](Probe& p) {
    p.setTimer(0, 1);
    p.hitWidth = p.hitHeight = 100;
    p.sprite = "s";
    p.imageDirection = 1;
    p.runtime().camera().y = 50;  // a controller may restore a scroll position while building
  });
  w.on("A", "step", [](Probe& p) { p.w().log.push_back("index " + std::to_string(int(p.imageIndex))); });
  w.rt.start(1);
  // Both events belong to start(), before any frame has run.
  EXPECT_THAT(w.take(), ElementsAre("A.create", "A.roomStart"));

  InputFrame in = pressAt(10, 10);
  in.released = in.rightReleased = in.backPressed = in.backReleased = true;
  w.frame(in);
  EXPECT_THAT(w.take(), ElementsAre("A.timer0", "A.globalPress", "A.press", "A.globalRelease", "A.release",
                                    "A.rightRelease", "A.backPress", "A.backRelease", "A.step", "index 1", "A.draw",
                                    "A.drawGui"));
  ASSERT_EQ(w.r.calls.size(), 2u);
  // The camera set in create already applies to the first draw, at 50, while the GUI pass is drawn
  // from origin 0.
  EXPECT_EQ(w.r.calls[0].originY, 50);
  EXPECT_EQ(w.r.calls[1].originY, 0);
  EXPECT_EQ(w.r.background, (Color{1, 0, 0}));
}

struct TimerCase {
  const char* name;
  std::function<void(World&, std::vector<long>&)> setup;  // hooks on controller A and timer object T
  std::vector<long> fires;                                // frames in which T's timer 0 ran
};

// Each case runs eight frames and lists those in which T's timer 0 fired. A count of n set before
// the first frame fires in frame n; set in the step of frame f, it fires in frame f + n, because
// that frame's timers have already run.
TEST(Frame, Timers) {
  const TimerCase cases[] = {
      {"1 in create fires in the first frame", [](World& w, auto&) { w.on("T", "create", [](Probe& p) { p.setTimer(0, 1); }); },
       {1}},
      {"3 in create", [](World& w, auto&) { w.on("T", "create", [](Probe& p) { p.setTimer(0, 3); }); }, {3}},
      {"2 armed in step of frame 2",
       [](World& w, auto&) {
         w.on("T", "step", [](Probe& p) {
           if (p.runtime().frameCount() == 2) p.setTimer(0, 2);
         });
       },
       {4}},
      {"re-armed in its own handler",
       [](World& w, auto& fired) {
         w.on("T", "create", [](Probe& p) { p.setTimer(0, 2); });
         w.on("T", "timer0", [&fired](Probe& p) {
           fired.push_back(p.runtime().frameCount());
           // By the time the handler runs the timer has expired, so it can be set again at once:
           // 2, 4, 6, 8.
           p.setTimer(0, 2);
         });
       },
       {2, 4, 6, 8}},
      {"re-arming replaces the count",
       [](World& w, auto&) {
         w.on("T", "create", [](Probe& p) { p.setTimer(0, 5); });
         w.on("T", "step", [](Probe& p) {
           // The 5 is down to 4 by this step; setting 2 discards the rest, so it fires in frame 3
           // and not again in frame 5.
           if (p.runtime().frameCount() == 1) p.setTimer(0, 2);
         });
       },
       {3}},
      {"cancelled",
       [](World& w, auto&) {
         w.on("T", "create", [](Probe& p) { p.setTimer(0, 3); });
         w.on("T", "step", [](Probe& p) { p.cancelTimer(0); });
       },
       {}},
      {"stands still while deactivated (frames 2 to 4)",
       [](World& w, auto&) {
         w.on("T", "create", [](Probe& p) { p.setTimer(0, 3); });
         w.on("A", "step", [](Probe& p) {
           // instances() must also list sleeping objects, or T could not be found again in frame 4
           // to be woken.
           auto* t = p.runtime().instances("T").front();
           if (p.runtime().frameCount() == 1) p.runtime().setActive(t, false);
           // Frame 1 takes the count from 3 to 2 and the step then puts T to sleep. It wakes in
           // the step of frame 4, after that frame's timers, so it reaches 1 in frame 5 and fires
           // in frame 6.
           if (p.runtime().frameCount() == 4) p.runtime().setActive(t, true);
         });
       },
       {6}},
      {"armed by an earlier object's timer waits a whole frame",
       [](World& w, auto&) {
         // This replaces the common create hook set below, so it has to make T itself.
         w.on("A", "create", [](Probe& p) {
           p.make("T");
           p.setTimer(1, 2);
         });
         // A's timer fires in frame 2, before T's turn in the same phase. T's new count of 1 must
         // not be used up in that pass, hence frame 3.
         w.on("A", "timer1", [](Probe& p) { p.runtime().instances("T").front()->setTimer(0, 1); });
       },
       {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    std::vector<long> fired;
    w.room(1, "R", "A");
    w.kind("T");
    w.on("A", "create", [](Probe& p) { p.make("T"); });
    w.on("T", "timer0", [&fired](Probe& p) { fired.push_back(p.runtime().frameCount()); });
    // Has to come after the common hooks, so that a case can replace them; the re-arming case does
    // so and records its frames itself.
    c.setup(w, fired);
    w.rt.start(1);
    w.frames(8);
    EXPECT_EQ(fired, c.fires);
  }
}

TEST(Frame, TimerLeftCountsDownAndHoldsWhileAsleep) {
  World w;
  w.room(1, "R", "A");
  w.on("A", "create", [](Probe& p) { p.setTimer(4, 3); });
  w.rt.start(1);
  Instance* a = w.rt.instances().front();
  EXPECT_EQ(a->timerLeft(4), 3);
  // -1 stands for a timer that is not running, whether it was never set or, as at the end of this
  // test, has fired.
  EXPECT_EQ(a->timerLeft(5), -1);
  w.frame();
  EXPECT_EQ(a->timerLeft(4), 2);
  w.rt.setActive(a, false);
  w.frames(5);
  // Five frames asleep change nothing; two awake frames then use up the remaining 2.
  EXPECT_EQ(a->timerLeft(4), 2);
  w.rt.setActive(a, true);
  w.frames(2);
  EXPECT_EQ(a->timerLeft(4), -1);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "A.timer4"), 1);
}

struct BirthCase {
  const char* event;  // the event of A's in which B is made, in frame 1
  std::vector<std::string> bInFrame1;
};

// B joins from the phase after the one it was made in. The input events count as one phase here: a
// B made in globalPress gets no release in that frame either, while one made by a timer gets all
// of them.
TEST(Frame, ObjectsMadeDuringAPhaseJoinTheLaterPhases) {
  const BirthCase cases[] = {
      {"timer0",
       {"B.create", "B.globalPress", "B.press", "B.globalRelease", "B.release", "B.step", "B.draw", "B.drawGui"}},
      {"globalPress", {"B.create", "B.step", "B.draw", "B.drawGui"}},
      {"globalRelease", {"B.create", "B.step", "B.draw", "B.drawGui"}},
      {"step", {"B.create", "B.draw", "B.drawGui"}},
      {"draw", {"B.create", "B.drawGui"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    World w;
    w.room(1, "R", "A");
    w.kind("B");
    w.on("A", "create", [](Probe& p) { p.setTimer(0, 1); });
    w.on("A", c.event, [](Probe& p) {
      // Keeps it to one B, so B's log lines belong to a single object.
      if (p.runtime().instanceCount("B") == 0) p.make("B");
    });
    // The box covers the point pressed, so a missing press is due to when B was made and not to
    // where it is.
    w.on("B", "create", [](Probe& p) { p.hitWidth = p.hitHeight = 2000; });
    w.rt.start(1);
    InputFrame in = pressAt(10, 10);
    in.released = true;
    w.frame(in);
    EXPECT_EQ(w.of("B"), c.bInFrame1);
  }
}

struct RemovalCase {
  const char* name;
  Hook aStep;  // A's step, before B's in creation order
  std::vector<std::string> bInFrame1;
  // A deactivated object still counts as an instance, giving 1; a destroyed one gives 0.
  int bAfter;
};

// A comes before B in creation order, so B is removed while its own step is still due. It must
// then get no step and no drawing, in either the destroyed or the deactivated case.
TEST(Frame, ObjectsRemovedDuringADispatchGetNothingMore) {
  const RemovalCase cases[] = {
      {"destroyed", [](Probe& p) { p.runtime().instances("B").front()->destroy(); }, {"B.destroyed"}, 0},
      {"deactivated", [](Probe& p) { p.runtime().setActive(p.runtime().instances("B").front(), false); }, {}, 1},
      {"destroying itself twice runs destroyed once",
       [](Probe& p) {
         auto* b = p.runtime().instances("B").front();
         b->destroy();
         b->destroy();
       },
       {"B.destroyed"},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.room(1, "R", "A");
    w.kind("B");
    w.on("A", "create", [](Probe& p) { p.make("B"); });
    w.on("A", "step", c.aStep);
    w.rt.start(1);
    // Drops the create and roomStart lines, so that B's log covers the frame alone.
    w.take();
    w.frame();
    EXPECT_EQ(w.of("B"), c.bInFrame1);
    EXPECT_EQ(w.rt.instanceCount("B"), c.bAfter);
  }
}

struct ClockCase {
  int direction;
  std::string sprite;  // "s3" has 3 frames; others are unknown to the sprite table
  float start;
  std::vector<int> indices;  // read in step, frames 1-4
};

// The index moves by the direction before each step and wraps at the frame count: with 3 frames,
// -1 from 0 gives 2, 1, 0, 2. A named sprite the table does not know has no count to wrap at, so
// it runs on as 1, 2, 3, 4.
TEST(Frame, AnimationClockMovesBeforeStepAndWraps) {
  const ClockCase cases[] = {
      {+1, "s3", 0, {1, 2, 0, 1}},
      {-1, "s3", 0, {2, 1, 0, 2}},
      {0, "s3", 1, {1, 1, 1, 1}},
      {+1, "unknown", 0, {1, 2, 3, 4}},
      {+1, "", 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite + " " + std::to_string(c.direction));
    World w;
    w.rt.setSpriteInfo([](std::string_view s) { return s == "s3" ? SpriteBox{0, 0, 10, 10, 3} : SpriteBox{}; });
    w.room(1, "R", "A");
    std::vector<int> seen;
    w.on("A", "create", [&c](Probe& p) {
      p.sprite = c.sprite;
      p.imageDirection = c.direction;
      p.imageIndex = c.start;
    });
    w.on("A", "step", [&seen](Probe& p) { seen.push_back(int(p.imageIndex)); });
    w.rt.start(1);
    w.frames(4);
    EXPECT_EQ(seen, c.indices);
  }
}

struct Plain : Instance {};  // the default draw: its sprite at its frame

TEST(Frame, DefaultDrawShowsTheSpriteFrame) {
  World w;
  w.rt.setSpriteInfo([](std::string_view) { return SpriteBox{0, 0, 10, 10, 4}; });
  w.room(1, "R", "A");
  w.rt.start(1);
  // Created by type and not by name, so it is no Probe and writes nothing to the log.
  auto* p = w.rt.create<Plain>();
  p->sprite = "pic";
  p->imageDirection = 1;
  w.frame();
  // The clock has moved from 0 to 1 before drawing. The plain object adds nothing to the GUI pass.
  EXPECT_THAT(w.r.names(), ElementsAre("A.draw", "pic#1", "A.gui"));
}

// Higher depths are drawn first, so C at -11 ends up on top. A and D share depth 0 and follow
// creation order, A being the controller that made D.
TEST(Frame, LowerDepthIsDrawnInFrontTiesInCreationOrder) {
  World w;
  w.room(1, "R", "A");
  for (auto k : {"B", "C", "D", "E"}) w.kind(k);
  w.on("A", "create", [](Probe& p) {
    p.make("B", 0, 0, 5);
    p.make("C", 0, 0, -11);
    p.make("D", 0, 0, 0);
    // An invisible object is left out of both passes, so E appears in neither list.
    p.make("E", 0, 0, 3)->visible = false;
  });
  w.rt.start(1);
  w.frame();
  EXPECT_THAT(w.r.names(), ElementsAre("B.draw", "A.draw", "D.draw", "C.draw", "B.gui", "A.gui", "D.gui", "C.gui"));

  // A new depth takes effect in the next frame without any further call: at 10, C moves from last
  // to first in both passes.
  w.rt.instances("C").front()->depth = 10;
  w.frame();
  EXPECT_THAT(w.r.names(), ElementsAre("C.draw", "B.draw", "A.draw", "D.draw", "C.gui", "B.gui", "A.gui", "D.gui"));
}

}  // namespace
