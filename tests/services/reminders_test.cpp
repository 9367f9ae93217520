// The reminders prompt, the series of six reminders, their renewal and the settings switches.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/routine_table.h"
#include "kit/transitions.h"
#include "settings/reminders_prompt.h"
#include "services_support.h"

namespace {

// The word the app puts in the data of its own reminders. It is what separates them from other
// pending notifications, both in these tests and when reminders are cancelled.
const std::string kTag(kReminderTag);

// Runs one frame so that the prompt exists and is laid out before it is tapped. The pointer is
// borrowed: the prompt destroys itself once it has slid out after an answer.
OBJ_PUSH_NOTIFICATION* openPrompt(TestApp& t) {
  openRemindersPrompt(t.app());
  t.frames(1);
  return t.rt().find<OBJ_PUSH_NOTIFICATION>();
}

// Taps the middle of button k, counted from the top: 0 to 3 are the hours in kHours, 4 is the
// refusal.
void tapButton(TestApp& t, const OBJ_PUSH_NOTIFICATION& p, int k) {
  t.tap(static_cast<float>(t.g().Larghezza / 2), p.buttonTop(k) + p.PulsantiH / 2);
}

// Keeps the notifier's own order, on which expectSeries relies when it compares entry by entry.
std::vector<PendingNotification> pendingTagged(TestApp& t) {
  std::vector<PendingNotification> out;
  for (auto& n : t.fakes().notifier->pending())
    if (n.data == kTag) out.push_back(n);
  return out;
}

struct Expected {
  DateTime when;
  const char* title;
};

// The size is checked first, so the loop cannot read past the end. A failed ASSERT leaves only
// this helper; the calling test goes on.
void expectSeries(TestApp& t, const std::vector<Expected>& want) {
  const auto got = pendingTagged(t);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(formatDateTime(got[i].when), formatDateTime(want[i].when));
    EXPECT_EQ(got[i].title, want[i].title);
  }
}

// Fixes the app's current date, from which the days of a series are counted.
TestOptions on(DateTime date, std::string language = "en") {
  TestOptions o = servicesOptions(std::move(language));
  o.date = date;
  return o;
}

// The series falls 1, 2, 7, 11, 17 and 33 days after the day of the answer. From 28 January 2027
// the last one would be "30 February", which has to roll over to 2 March because that February has
// 28 days. Button 2 stands for 13:00, and that hour applies to every reminder and is stored for
// later renewals.
TEST(RemindersPrompt, RemindAt13On28JanuarySchedulesTheSeriesIntoMarchAndStoresTheHour) {
  TestApp t(on({2027, 1, 28, 9, 30, 0}));
  ASSERT_TRUE(t.startUp());
  t.fakes().analytics->records.clear();
  auto* p = openPrompt(t);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(t.hasText("Can I Send you Notifications"));
  tapButton(t, *p, 2);
  // Stops two frames short of the answer delay, when nothing may be scheduled yet; the two frames
  // that follow complete it.
  t.frames(OBJ_PUSH_NOTIFICATION::kAnswerFrames - 2);
  EXPECT_TRUE(pendingTagged(t).empty()) << "the answer waits for its 4-frame timer";
  t.frames(2);
  expectSeries(t, {{{2027, 1, 29, 13, 0, 0}, "Come on!"},
                   {{2027, 1, 30, 13, 0, 0}, "Don’t forget!"},
                   {{2027, 2, 4, 13, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 2, 8, 13, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 2, 14, 13, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 3, 2, 13, 0, 0}, "You’ve been missing for quite some time!"}});
  const auto all = pendingTagged(t);
  EXPECT_EQ(all[0].text, "Don’t be lazy, Train!");
  EXPECT_EQ(all[1].text, "Train, being constant helps you get results!");
  EXPECT_EQ(all[5].text, "Why not try  training? You only need a little to improve your health and fitness.");
  EXPECT_EQ(t.g().GlobalStatoNotifiche, 1);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "1");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "OrarioNotifiche"), "13");
  ASSERT_EQ(eventActions(t), std::vector<std::string>{"SiNotifiche"});
  EXPECT_EQ(t.fakes().analytics->records.back().label, t.g().GlobalInfoTra);
  EXPECT_TRUE(t.diag().contains("Notifica Push B Settata:"));
  EXPECT_TRUE(t.diag().contains("Notifica Push Manchi Settata:"));
}

TEST(RemindersPrompt, EachHourButtonStoresItsHour) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    TestApp t(servicesOptions());
    ASSERT_TRUE(t.startUp());
    // Eight frames are well past the answer delay, so the tap has been carried out when the
    // results are read.
    tapButton(t, *openPrompt(t), k);
    t.frames(8);
    const int hour = OBJ_PUSH_NOTIFICATION::kHours[k];
    EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "OrarioNotifiche"), std::to_string(hour));
    const auto series = pendingTagged(t);
    ASSERT_EQ(series.size(), 6u);
    for (const auto& n : series) EXPECT_EQ(n.when.hour, hour);
  }
}

// Refusing stores the state 0 but leaves the hour key absent. Nothing is scheduled, and nothing is
// cancelled either: unlike the settings switch, this answer does not touch the notifier.
TEST(RemindersPrompt, NoStoresStateZeroWithoutAnHourAndSchedulesNothing) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  t.fakes().analytics->records.clear();
  tapButton(t, *openPrompt(t), 4);
  t.frames(8);
  EXPECT_EQ(t.g().GlobalStatoNotifiche, 0);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "0");
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "OrarioNotifiche").has_value());
  EXPECT_TRUE(t.fakes().notifier->pending().empty());
  EXPECT_TRUE(t.fakes().notifier->cancelled.empty());
  EXPECT_EQ(eventActions(t), std::vector<std::string>{"NoNotifiche"});
}

TEST(RemindersPrompt, FreezesTheScreenUntilAnsweredThenSlidesOutAndEnds) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  // A scrolled view checks that opening the prompt brings the camera back to the top.
  t.rt().camera().y = 200;
  auto* p = openPrompt(t);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(t.rt().camera().y, 0);
  for (Instance* i : t.rt().instances()) {
    if (i == p) continue;
    // The two view scripts must go on running while the rest is frozen, so they are checked by
    // class name. The count below then makes sure that something really was frozen.
    const bool view = i->className() == "OBJ_SCRIPT_VIEW_SX" || i->className() == "OBJ_SCRIPT_VIEW_CENTRATA";
    if (view) { EXPECT_TRUE(i->active()) << i->className(); }
  }
  int frozen = 0;
  for (Instance* i : t.rt().instances())
    if (!i->active()) ++frozen;
  EXPECT_GT(frozen, 0);

  // A release between buttons or beside them does nothing; the prompt stays.
  t.tap(10, p->buttonTop(1) + 5);
  t.tap(static_cast<float>(t.g().Larghezza / 2), p->buttonTop(0) - 5);
  t.frames(10);
  EXPECT_EQ(t.rt().find<OBJ_PUSH_NOTIFICATION>(), p);
  // Zero means that the slide out has not begun, so the misses above did not count as an answer.
  EXPECT_EQ(p->ParteAnimazione, 0);

  tapButton(t, *p, 0);
  // After the delay the frozen instances are active again, and the prompt is still there, only
  // starting to slide.
  t.frames(OBJ_PUSH_NOTIFICATION::kAnswerFrames);
  for (Instance* i : t.rt().instances()) EXPECT_TRUE(i->active()) << i->className();
  EXPECT_EQ(p->ParteAnimazione, 1);
  // The time allowed grows with the screen width: a width of 640 would give 9 + 2 = 11 frames, the
  // division being rounded down. The prompt must be gone one frame after that.
  const int slideFrames = static_cast<int>(t.g().Larghezza / 71) + 2;
  t.frames(slideFrames + 1);
  EXPECT_EQ(t.rt().find<OBJ_PUSH_NOTIFICATION>(), nullptr);
}

// The overlay outlives the room change it carries out and goes on fading over the new screen. If
// the prompt froze it too, it would stay half visible under the prompt and come back when the
// instances are released. So it has to stay active, end by itself, and still be gone after the
// answer.
TEST(RemindersPrompt, TheTransitionThatBroughtTheScreenFinishesItsFadeUnderThePrompt) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  auto* fade = t.rt().create<OBJ_ANIMA_OVERLAY>();
  fade->Stanza = ROOM_MAIN_RISORSE;
  ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_RISORSE, 60));
  // Makes sure the fade is unfinished when the prompt opens; otherwise the test would prove
  // nothing.
  ASSERT_EQ(t.rt().find<OBJ_ANIMA_OVERLAY>(), fade);  // still fading over the new screen
  auto* p = openPrompt(t);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(fade->active());
  t.frames(60);
  EXPECT_EQ(t.rt().find<OBJ_ANIMA_OVERLAY>(), nullptr);  // faded out while the prompt was up
  tapButton(t, *p, 0);
  t.frames(OBJ_PUSH_NOTIFICATION::kAnswerFrames + 1);
  EXPECT_EQ(t.rt().find<OBJ_ANIMA_OVERLAY>(), nullptr);  // nothing comes back when it lets go
}

TEST(RemindersPrompt, APressDimsItsButtonWhichComesBackBySteps) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  auto* p = openPrompt(t);
  // A press without a release only dims the button; it gives no answer, so the prompt stays up.
  t.press(static_cast<float>(t.g().Larghezza / 2), p->buttonTop(3) + 10);
  t.frames(1);
  // The wide tolerance leaves room for a step of the return made in the frame that has just run.
  EXPECT_NEAR(p->opacity(3), 0.4f, 0.11f);
  EXPECT_FLOAT_EQ(p->opacity(2), 1);
  t.frames(8);
  EXPECT_FLOAT_EQ(p->opacity(3), 1);
}

// Both taps arrive before the answer delay has passed. The first one wins: button 1 stores 10, and
// one series of six is scheduled, not twelve.
TEST(RemindersPrompt, ASecondTapDoesNotScheduleASecondSeries) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  auto* p = openPrompt(t);
  tapButton(t, *p, 1);
  tapButton(t, *p, 3);
  t.frames(8);
  EXPECT_EQ(pendingTagged(t).size(), 6u);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "OrarioNotifiche"), "10");
}

// The question, the refusal and the title of the first reminder all follow the app's language.
TEST(RemindersPrompt, SpeaksItalianAndSpanish) {
  const struct {
    const char* lingua;
    const char* question;
    const char* no;
    const char* title;
  } cases[] = {{"it", "Posso Inviarti delle Notifiche", "No grazie", "Forza!"},
               {"es", "¿Puedo enviarte notificaciones", "No gracias", "¡Ánimo!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lingua);
    TestApp t(servicesOptions(c.lingua));
    ASSERT_TRUE(t.startUp());
    auto* p = openPrompt(t);
    EXPECT_TRUE(t.hasText(c.question));
    EXPECT_TRUE(t.hasText(c.no));
    tapButton(t, *p, 0);
    t.frames(8);
    ASSERT_FALSE(pendingTagged(t).empty());
    EXPECT_EQ(pendingTagged(t)[0].title, c.title);
  }
}

// ---- the renewal home runs at its first build of a run ----

TEST(RemindersRenewal, ReplacesTheAppsRemindersWithASeriesFromTodayAcrossTheYearEnd) {
  TestApp t(on({2026, 12, 26, 9, 0, 0}));
  ASSERT_TRUE(t.startUp());
  // The stored hour differs from the older series' 8, so the expected 17:00 shows that the renewal
  // reads the ini file.
  t.writeIni("Data_1.ini", "InfoBase", "OrarioNotifiche", "17");
  // An older series and someone else's notification.
  SCR_SETTA_NOTIFICHE(t.app(), SCR_TXT_PUSH_NOTIFICATION("en"), {2026, 12, 1, 0, 0, 0}, 8, GiornoDue::B);
  // Carries another word as its data, so the renewal has to leave it alone.
  const int other = t.fakes().notifier->schedule({2027, 1, 1, 10, 0, 0}, "x", "y", "other_word");
  renewReminders(t.app());

  // Exactly the six older reminders are cancelled, neither the other notification nor the new
  // ones.
  EXPECT_EQ(t.fakes().notifier->cancelled.size(), 6u);
  EXPECT_TRUE(t.diag().contains("Cancello: 1"));
  const auto left = t.fakes().notifier->pending();
  EXPECT_TRUE(std::any_of(left.begin(), left.end(), [&](const PendingNotification& n) { return n.id == other; }));
  // Counted from 26 December with the same distances as the prompt's series, so the third date,
  // seven days on, is already 2 January. The second title differs from the prompt's series: here
  // "Come on!" is repeated.
  expectSeries(t, {{{2026, 12, 27, 17, 0, 0}, "Come on!"},
                   {{2026, 12, 28, 17, 0, 0}, "Come on!"},
                   {{2027, 1, 2, 17, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 1, 6, 17, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 1, 12, 17, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 1, 28, 17, 0, 0}, "You’ve been missing for quite some time!"}});
}

// A missing hour is read as 0 and does not stop the renewal. The dates also cross the end of
// February: two days after the 27th is 1 March, and 33 days after it is 1 April.
TEST(RemindersRenewal, WithoutAStoredHourTheSeriesIsAtMidnight) {
  TestApp t(on({2027, 2, 27, 9, 0, 0}));
  ASSERT_TRUE(t.startUp());
  renewReminders(t.app());
  expectSeries(t, {{{2027, 2, 28, 0, 0, 0}, "Come on!"},
                   {{2027, 3, 1, 0, 0, 0}, "Come on!"},
                   {{2027, 3, 6, 0, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 3, 10, 0, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 3, 16, 0, 0, 0}, "You’ve been missing for quite some time!"},
                   {{2027, 4, 1, 0, 0, 0}, "You’ve been missing for quite some time!"}});
}

// ---- the settings switches ----

TEST(RemindersSwitches, OffStoresZeroCancelsOnlyTheAppsRemindersKeepsTheScrollAndRebuilds) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  renewReminders(t.app());
  const int other = t.fakes().notifier->schedule({2027, 1, 1, 10, 0, 0}, "x", "y", "other_word");
  const ScreenId here = t.room();
  // A scroll position other than zero, so that saving it can be told from the default.
  t.rt().camera().y = 120;
  ASSERT_TRUE(t.app().routines().run(routine::SCR_NOTIFICHE_OFF, t.app(), nullptr));
  EXPECT_EQ(t.g().GlobalStatoNotifiche, 0);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "0");
  // The scroll is kept in a global because the room is rebuilt, which would otherwise lose the
  // user's place in the settings list.
  EXPECT_EQ(t.g().GlobalYviewSetting, 120);
  ASSERT_EQ(t.fakes().notifier->pending().size(), 1u);
  EXPECT_EQ(t.fakes().notifier->pending()[0].id, other);
  // Lets the rebuild take place; the user must end up in the same room.
  t.frames(2);
  EXPECT_EQ(t.room(), here);
}

// Switching on only stores the state. The reminders themselves come from the prompt's answer or
// from a renewal, so the notifier stays empty here.
TEST(RemindersSwitches, OnStoresOneAndSchedulesNothing) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  ASSERT_TRUE(t.app().routines().run(routine::SCR_NOTIFICHE_ON, t.app(), nullptr));
  EXPECT_EQ(t.g().GlobalStatoNotifiche, 1);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "1");
  EXPECT_TRUE(t.fakes().notifier->pending().empty());
}

}  // namespace
