// The exit screen's share veil holds every tap for its 30 frames, whatever the user does under it:
// the list's drag scroller opens the tap gate at each release, but never under a veil.
#include <gtest/gtest.h>

#include "kit/list_rows.h"
#include "services_support.h"

namespace {

OBJ_ITEM_SOCIAL* row(TestApp& t, std::string_view text) {
  for (Instance* i : t.rt().instances(OBJ_ITEM_SOCIAL::kName)) {
    auto* r = static_cast<OBJ_ITEM_SOCIAL*>(i);
    if (r->TestoItem == text) return r;
  }
  return nullptr;
}

}  // namespace

TEST(ShareVeil, TapsAndDragsUnderTheExitScreensVeilOpenNothingUntilItLifts) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  openRoom(t, ROOM_USCITA);
  ASSERT_NE(row(t, "Share With Friends"), nullptr);
  const float facebook = row(t, "Facebook")->y + 50, twitter = row(t, "Twitter")->y + 50;

  t.tap(100, row(t, "Share With Friends")->y + 50);
  t.frames(3);
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u);
  int veiled = 3;
  // Taps one after another, and a drag of the list, all inside the veil's 30 frames.
  for (float y : {facebook, twitter, facebook}) {
    t.tap(100, y);
    t.frames(3);
    veiled += 5;
    EXPECT_TRUE(t.hasText("loading...")) << "the veil still shows";
    EXPECT_EQ(t.g().PulsantiAttivi, 0) << "the release did not reopen the gate";
  }
  t.drag(200, 700, 200, 650, 3);
  t.frames(1);
  veiled += 5;
  t.tap(100, row(t, "Youtube")->y - t.rt().camera().y + 50);
  t.frames(3);
  veiled += 5;
  ASSERT_LT(veiled, 30);
  EXPECT_TRUE(t.fakes().urls->opened.empty()) << "no link opened under the veil";
  EXPECT_EQ(t.room(), ROOM_USCITA);

  t.frames(30 - veiled + 2);
  EXPECT_FALSE(t.hasText("loading..."));
  EXPECT_EQ(t.g().PulsantiAttivi, 1);
  t.rt().camera().y = 0;
  t.tap(100, facebook);
  t.frames(3);
  ASSERT_EQ(t.fakes().urls->opened.size(), 1u) << "taps count again once the veil lifts";
}

TEST(ShareVeil, AScreenChangeDropsAVeilsLock) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  openRoom(t, ROOM_USCITA);
  t.tap(100, row(t, "Share With Friends")->y + 50);
  t.frames(3);
  ASSERT_EQ(t.g().PulsantiAttivi, 0);
  openRoom(t, ROOM_MAIN_HOME);
  EXPECT_EQ(t.g().PulsantiAttivi, 1);
  EXPECT_EQ(t.g().TapLocks, 0);
}
