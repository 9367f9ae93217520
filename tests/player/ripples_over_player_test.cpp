// The ripples into and between the player's screens draw over everything of both screens: the
// get-ready screen's command bar and figure never show through START's ripple or an exercise change.
#include <gtest/gtest.h>

#include "player_support.h"
#include "transition_watch.h"

using namespace player_test;

// Draw order decides what covers what: calls are compared by their index in the change frame, so a
// lower index lies underneath.
TEST(PlayerRipples, StartsRippleCoversTheGetReadyScreenForItsWholeLife) {
  Player p(Day{{{1, 10, 20}}});
  p.g().GlobalProgrammaCorrente = kProgram;
  p.t().rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
  p.t().frames(15);
  ASSERT_EQ(p.t().room(), ROOM_MAIN_GIORNO_SINGOLO);
  p.tapStartBar();
  ASSERT_EQ(p.t().rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName), 1);

  const CircleLife life = followCircle<OBJ_ANIMA_RIPPLE_START>(p.t());
  EXPECT_EQ(life.changedTo, ROOM_PREPARATI);
  // Ten frames of growth plus five of fading make 15, so the bound of 12 leaves three frames of
  // slack.
  EXPECT_GE(life.frames, 12) << "it grows for ten frames and fades over five";
  EXPECT_EQ(life.framesNotLast, 0) << "drawn after the ripple: " << life.drawnAfter;
  const int ripple = lastCircle(life.changeFrame, life.colour);
  // A negative index means nothing was found; without this stop, the comparison below would run on
  // a meaningless position.
  ASSERT_GE(ripple, 0);
  const int bar = lastText(life.changeFrame, "PAUSE");
  ASSERT_GE(bar, 0) << "the get-ready screen is drawn in the change frame";
  EXPECT_LT(bar, ripple) << "the command bar lies under the ripple";
}

TEST(PlayerRipples, AnExerciseChangesRippleCoversTheExecutionScreensCommandBar) {
  Player p(Day{{{1, 2, 20}}});
  p.start();
  ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
  // START's ripple can outlive the room change. It has to be gone first, or the next loop would
  // end at once on it and the test would follow the wrong ripple.
  for (int f = 0; f < 30 && p.t().rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName) > 0; ++f) p.frame();
  // The 2-second rest runs out after about 60 frames, well within the 200 allowed.
  for (int f = 0; f < 200 && p.t().rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName) == 0; ++f) p.frame();
  ASSERT_EQ(p.t().rt().instanceCount(OBJ_ANIMA_RIPPLE_START::kName), 1);

  const CircleLife life = followCircle<OBJ_ANIMA_RIPPLE_START>(p.t());
  EXPECT_EQ(life.changedTo, ROOM_ESECUZIONE);
  EXPECT_EQ(life.framesNotLast, 0) << "drawn after the ripple: " << life.drawnAfter;
  const int ripple = lastCircle(life.changeFrame, life.colour);
  const int bar = lastText(life.changeFrame, "PAUSE");
  ASSERT_GE(ripple, 0);
  ASSERT_GE(bar, 0) << "the execution screen is drawn in the change frame";
  EXPECT_LT(bar, ripple);
}
