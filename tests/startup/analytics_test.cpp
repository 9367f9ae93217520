// The analytics start, the "ENTER" event and screen views, with the platform rule.
#include <gtest/gtest.h>

#include "core/analytics.h"
#include "startup_support.h"

namespace {

// Gives back copies in the order they were recorded, so a test can index one kind although other
// kinds lie between, and the copies outlast a later clear of the fake's records.
std::vector<AnalyticsRecord> ofKind(TestApp& t, std::string_view kind) {
  std::vector<AnalyticsRecord> out;
  for (const auto& r : t.fakes().analytics->records)
    if (r.kind == kind) out.push_back(r);
  return out;
}

}  // namespace

struct PlatformCase {
  PlatformKind platform;
  const char* trackingId;  // nullptr: the tracker is never started
};

class AnalyticsStart : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(AnalyticsStart, StartsOnPhonesOnlyAndSendsEnterEverywhere) {
  const PlatformCase& c = GetParam();
  // The false makes the phone offline, and the tracker start and the ENTER event are expected all
  // the same.
  TestApp t(startupOptions(c.platform, false));
  ASSERT_TRUE(t.runUntilRoom(ROOM_INI, 10));
  auto starts = ofKind(t, "start");
  if (c.trackingId) {
    // ASSERT rather than EXPECT, because reading starts[0] from an empty vector would be undefined
    // behaviour.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].category, c.trackingId);
    EXPECT_TRUE(t.diag().contains("Analytics INI"));
  } else {
    EXPECT_TRUE(starts.empty());
  }
  EXPECT_TRUE(ofKind(t, "event").empty()) << "ENTER leaves 3 frames after ROOM_INI opens";
  // Together with the checks before and after, this pins the delay to the frame: nothing after 0
  // frames, nothing after 2, exactly one event after the third.
  t.frames(2);
  EXPECT_TRUE(ofKind(t, "event").empty());
  t.frames(1);
  auto events = ofKind(t, "event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].category, "STRATEGICI");
  EXPECT_EQ(events[0].action, "ENTER");
  EXPECT_EQ(events[0].label, t.g().GlobalInfoTra);
  EXPECT_EQ(events[0].value, 1);
  EXPECT_TRUE(ofKind(t, "screen").empty()) << "start-up and welcome screens send no screen view";
}

INSTANTIATE_TEST_SUITE_P(Platforms, AnalyticsStart,
                         ::testing::Values(PlatformCase{PlatformKind::Desktop, nullptr},
                                           PlatformCase{PlatformKind::Android, "UA-00000000-1"},
                                           PlatformCase{PlatformKind::Ios, "UA-00000000-2"}));

TEST(Analytics, ScreenViewsNameTheCurrentScreenOnPhonesOnly) {
  TestApp phone(startupOptions(PlatformKind::Android, false));
  ASSERT_TRUE(phone.startUp());
  phone.rt().gotoRoom(ROOM_MAIN_TRACK_PESO);
  phone.frames(1);
  // Drops what start-up and the room change recorded, so the single screen view counted below
  // comes from the explicit call.
  phone.fakes().analytics->records.clear();
  SCR_ANALYTICS_SCREEN_VIEW(phone.app());
  auto views = ofKind(phone, "screen");
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].category, "ROOM_MAIN_TRACK_PESO");
  EXPECT_TRUE(phone.diag().contains("Send Analytics - 21"));

  TestApp desktop(startupOptions());
  ASSERT_TRUE(desktop.startUp());
  desktop.fakes().analytics->records.clear();
  SCR_ANALYTICS_SCREEN_VIEW(desktop.app());
  // Looks at the whole list and not just at "screen", so a record of another kind on desktop would
  // fail as well.
  EXPECT_TRUE(desktop.fakes().analytics->records.empty());
}

TEST(Analytics, EventsCarryTheInstallTagAndTheirValueOnEveryPlatform) {
  // The two platforms stand for both sides of the tracker rule: desktop starts no tracker, iOS
  // does, and events must reach the fake on either.
  for (PlatformKind p : {PlatformKind::Desktop, PlatformKind::Ios}) {
    TestApp t(startupOptions(p, false));
    ASSERT_TRUE(t.startUp());
    t.fakes().analytics->records.clear();
    analyticsEvent(t.app(), "Amici_Invitati", 3);
    // Passes no value, and the event is expected to arrive with 1.
    analyticsEvent(t.app(), "INVITA");
    auto events = ofKind(t, "event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].action, "Amici_Invitati");
    EXPECT_EQ(events[0].value, 3);
    EXPECT_EQ(events[1].value, 1);
    for (const auto& e : events) {
      EXPECT_EQ(e.category, "STRATEGICI");
      EXPECT_EQ(e.label, t.g().GlobalInfoTra);
    }
  }
}
