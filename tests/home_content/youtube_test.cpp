/*
 * Drives the screen that opens a video channel, with fakes recording opened links and analytics
 * events. The tests enter it with a chosen previous screen, advance it frame by frame and check
 * how it leaves: by itself, by a tap or by the back key. Link and event counts run over the whole
 * life of one app, so a second visit adds to the first.
 */
#include <gtest/gtest.h>

#include "content_app.h"
#include "core/screen_table.h"

namespace {

std::unique_ptr<TestApp> opener(ScreenId previous = ROOM_MAIN_RISORSE) {
  return openScreen(ROOM_YOUTUBE, {}, [previous](TestApp& t) { t.g().StanzaPrecedente = previous; });
}

int channelEvents(TestApp& t) {
  int n = 0;
  for (const auto& r : t.fakes().analytics->records) n += r.kind == "event" && r.action == "ApertoCanaleYoutube";
  return n;
}

TEST(VideoOpener, OpensTheChannelOnceAndReturnsByItselfAfterTwoSeconds) {
  auto t = opener();
  t->frames(1);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://video.vivakor.example/en");
  EXPECT_EQ(t->fakes().urls->opened[0].target, "_top");
  EXPECT_EQ(channelEvents(*t), 1);
  EXPECT_TRUE(t->hasText("Loading..."));
  t->frames(57);
  EXPECT_EQ(t->room(), ROOM_YOUTUBE);
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_RISORSE, 5));
  EXPECT_EQ(t->fakes().urls->opened.size(), 1u);
}

TEST(VideoOpener, ATapCountsOnlyAfterTheFirstSecond) {
  auto t = opener();
  t->frames(10);
  t->tap(300, 500);
  t->frames(2);
  EXPECT_EQ(t->room(), ROOM_YOUTUBE);
  t->frames(20);
  t->tap(300, 500);
  t->frames(1);
  EXPECT_EQ(t->room(), ROOM_MAIN_RISORSE);
}

TEST(VideoOpener, TheBackKeyLeavesAtOnceAndNeverReentersItself) {
  // The previous screen is the opener itself, so going back there would loop; home is expected
  // instead.
  auto t = opener(ROOM_YOUTUBE);
  t->frames(3);
  t->back();
  t->frames(1);
  EXPECT_EQ(t->room(), ROOM_MAIN_HOME);
  EXPECT_EQ(channelEvents(*t), 1);
}

TEST(VideoOpener, EveryEntryOpensTheLinkAgain) {
  auto t = opener(ROOM_MAIN_HOME);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_HOME, 80));
  t->rt().gotoRoom(ROOM_YOUTUBE);
  t->frames(2);
  EXPECT_EQ(t->fakes().urls->opened.size(), 2u);
  EXPECT_EQ(channelEvents(*t), 2);
}

}  // namespace
