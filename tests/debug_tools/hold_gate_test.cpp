// The hidden entry to the counters screen on the resources and articles screens.
#include <gtest/gtest.h>

#include "debug_support.h"
#include "debug/obj_debug_go_resetta.h"

namespace {

// The threshold in frames. The press lengths below are chosen around it, so changing it means
// checking their sums again.
constexpr int kShortHold = 40;

TestOptions shortHold() {
  return debugOptions("en", PlatformKind::Desktop,
                      settingsWith("gate", {{"hold_frames = 2938405", "hold_frames = " + std::to_string(kShortHold)}}));
}

}  // namespace

TEST(HoldGate, SeparatePressesAddUpUntilTheCountPassesTheThreshold) {
  for (ScreenId room : {ROOM_MAIN_RISORSE, ROOM_MAIN_ARTICOLI}) {
    SCOPED_TRACE(room);
    TestApp t(shortHold());
    ASSERT_TRUE(t.startUp());
    openRoom(t, room);
    auto* gate = t.rt().find<OBJ_DEBUG_GO_RESETTA>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->DurataPressione, kShortHold);
    EXPECT_EQ(gate->count(), 0);
    // Three presses of 40 / 4 = 10 frames come to about 30, still under 40. The fourth press adds
    // 12 and takes the sum past it, though no single press comes near the threshold.
    for (int i = 0; i < 3; ++i) {
      t.press(225, 600);
      t.frames(kShortHold / 4);
      t.release(225, 600);
      t.frames(5);  // frames without a finger add nothing
    }
    EXPECT_EQ(t.room(), room);
    // An upper limit and not an exact 30, so the test does not depend on how the frames of press
    // and release are counted.
    EXPECT_LE(gate->count(), kShortHold);
    t.press(225, 600);
    t.frames(12);
    t.release(225, 600);
    t.frames(2);
    EXPECT_EQ(t.room(), ROOM_DEBUG_RESETTA);
  }
}

TEST(HoldGate, TheCountStartsAgainWithEveryVisitAndTheShippedThresholdIsOutOfReach) {
  TestApp t(shortHold());
  ASSERT_TRUE(t.startUp());
  openRoom(t, ROOM_MAIN_RISORSE);
  t.press(225, 600);
  // 35 frames stay under the threshold on each visit, but the two visits together make 70. A count
  // that survived leaving the room would open the counters screen.
  t.frames(kShortHold - 5);
  t.release(225, 600);
  openRoom(t, ROOM_MAIN_HOME);
  openRoom(t, ROOM_MAIN_RISORSE);
  EXPECT_EQ(t.rt().find<OBJ_DEBUG_GO_RESETTA>()->count(), 0);
  t.press(225, 600);
  t.frames(kShortHold - 5);
  t.release(225, 600);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_MAIN_RISORSE);

  TestApp shipped(debugOptions());
  ASSERT_TRUE(shipped.startUp());
  openRoom(shipped, ROOM_MAIN_RISORSE);
  shipped.press(225, 600);
  // 300 frames are far below the shipped threshold of 2938405.
  shipped.frames(300);  // ten seconds of a resting finger
  shipped.release(225, 600);
  shipped.frames(2);
  EXPECT_EQ(shipped.room(), ROOM_MAIN_RISORSE);
}
