// The road after the final screen: the repeat offer, the cool-down offer and where each leads.
#include <gtest/gtest.h>

#include "after_workout_support.h"
#include "kit/transitions.h"
#include "player/obj_post_allenamento.h"
#include "player/obj_ripeti_allenamento.h"
#include "settings/reminders_prompt.h"

using namespace after_test;

namespace {

// The two-choice card on the 576-wide desktop screen: buttons from x 60 to 496 (the right-most
// 20 px of the drawn button, up to 516, do not count), y 400-682 and 692-974.
constexpr float kInsideX = 200;
constexpr float kFirstY = 540, kSecondY = 830, kGapY = 687;
constexpr float kRightEdgeX = 505;

bool hasPrompt(TestApp& t) { return t.rt().find<OBJ_PUSH_NOTIFICATION>() != nullptr; }

// From the final screen's OK to the next screen.
ScreenId okOnFinalScreen(Road& r) {
  r.t().frames(2);
  r.tapOk();
  return r.next();
}

}  // namespace

TEST(AfterWorkout, FinalScreenLeadsToTheOffersTheProgramProposes) {
  struct Case {
    const char* ripeti;
    const char* post;
    double before;  // NumeroAllenamenti before this workout
    ScreenId next;
    const char* program;  // GlobalProgrammaCorrente on the next screen
  } cases[] = {
      {"1", "0", 0, ROOM_RIPETI_ALLENAMENTO, kProgram},
      {"1", "1", 3, ROOM_RIPETI_ALLENAMENTO, kProgram},  // the repeat offer first, whatever the cool-down says
      {"0", "1", 0, ROOM_POST_ALLENAMENTO, kCoolDown},
      {"0", "0", 0, ROOM_FRASI_DA_CONDIVIDERE, kProgram},  // the very first workout still gets the tip page
      {"2", "1", 0, ROOM_FRASI_DA_CONDIVIDERE, kProgram},  // a value other than 0 and 1: neither offer
      {"", "", 5, ROOM_FRASI_DA_CONDIVIDERE, kProgram},    // keys missing
      {"0", "0", -1, ROOM_MAIN_HOME, kProgram},            // a stored count below 0 ends at home
  };
  for (const Case& c : cases) {
    Road r(Program{.ripeti = c.ripeti, .post = c.post});
    r.g().NumeroAllenamenti = c.before;
    r.finish();
    EXPECT_EQ(okOnFinalScreen(r), c.next) << c.ripeti << "/" << c.post << " after " << c.before;
    EXPECT_EQ(r.g().GlobalProgrammaCorrente, c.program) << c.ripeti << "/" << c.post;
  }
}

TEST(AfterWorkout, StopForNowGoesToTheCoolDownThenTheTipPageExceptAfterTheFirstWorkout) {
  struct Case {
    const char* post;
    double before;
    ScreenId next;
  } cases[] = {
      {"1", 0, ROOM_POST_ALLENAMENTO},
      {"1", 7, ROOM_POST_ALLENAMENTO},
      {"0", 0, ROOM_MAIN_HOME},  // the first workout ever: home, while the final screen would give the tip page
      {"0", 1, ROOM_FRASI_DA_CONDIVIDERE},
  };
  for (const Case& c : cases) {
    Road r(Program{.ripeti = "1", .post = c.post});
    r.g().NumeroAllenamenti = c.before;
    r.g().GlobalStatoNotifiche = 1;
    r.finish();
    ASSERT_EQ(okOnFinalScreen(r), ROOM_RIPETI_ALLENAMENTO);
    r.t().frames(2);
    EXPECT_TRUE(r.t().hasText("STOP FOR NOW!"));
    r.t().tap(kInsideX, kSecondY);
    // Home opens at once (and then offers the rating prompt); the others by a transition.
    const ScreenId next = c.next == ROOM_MAIN_HOME ? r.t().room() : r.next();
    EXPECT_EQ(next, c.next) << c.post << " after " << c.before;
    EXPECT_EQ(r.g().GlobalNumeroEsercizio, 1);
    EXPECT_EQ(r.g().GlobalProgrammaCorrente, c.next == ROOM_POST_ALLENAMENTO ? kCoolDown : kProgram);
  }
}

TEST(AfterWorkout, RepeatOfferPlaysTheSameDayAgainAndItsEndIsRecordedToo) {
  Road r(Program{.ripeti = "1", .post = "1"});
  r.g().GlobalTotaleEsercizi = 1;
  r.g().GlobalStatoNotifiche = 1;
  r.finish();
  ASSERT_EQ(okOnFinalScreen(r), ROOM_RIPETI_ALLENAMENTO);
  r.t().frames(2);
  r.g().GlobalNumeroEsercizio = 5;  // as a leave at exercise 5 would never leave it; the button resets it
  r.t().tap(kInsideX, kFirstY);
  EXPECT_EQ(r.g().GlobalNumeroEsercizio, 1);
  // The start ripple opens the get-ready screen, which hands over at once (no rest).
  const ScreenId next = r.next();
  EXPECT_TRUE(next == ROOM_PREPARATI || next == ROOM_ESECUZIONE) << next;
  EXPECT_EQ(r.t().rt().find<OBJ_ANIMA_RIPPLE_START>() != nullptr, true) << "the green start ripple";
  EXPECT_EQ(r.g().GlobalProgrammaCorrente, kProgram);
  EXPECT_EQ(r.g().GlobalGiornoCorrente, 1);
  ASSERT_TRUE(r.t().runUntilRoom(ROOM_FINALE, 200));
  EXPECT_EQ(r.g().NumeroAllenamenti, 2);
  EXPECT_EQ(r.setting("InfoContatori", "ContatorePFINE"), 2);
  EXPECT_EQ(r.caloriesOn(todayKey(r.t().app())), 200);
  EXPECT_EQ(okOnFinalScreen(r), ROOM_RIPETI_ALLENAMENTO) << "the offers come again";
}

TEST(AfterWorkout, RepeatOfferCountsReleasesOnlyInsideItsButtonsAndIgnoresTheBackKey) {
  Road r(Program{.ripeti = "1", .post = "1"});
  r.finish();
  ASSERT_EQ(okOnFinalScreen(r), ROOM_RIPETI_ALLENAMENTO);
  r.t().frames(2);
  auto* offer = r.t().rt().find<OBJ_RIPETI_ALLENAMENTO>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->TargetRoom, ROOM_PREPARATI);
  EXPECT_EQ(offer->PropongoPostAllenamento, 1);
  EXPECT_EQ(offer->IdPostAllenamento, kCoolDown);
  for (auto [x, y] : {std::pair{kInsideX, kGapY}, {kRightEdgeX, kFirstY}, {kRightEdgeX, kSecondY}, {55.0f, kFirstY}})
    r.t().tap(x, y);
  r.t().back();
  r.t().frames(30);
  EXPECT_EQ(r.t().room(), ROOM_RIPETI_ALLENAMENTO);
  EXPECT_FALSE(offer->chosen());
  EXPECT_TRUE(r.t().hasText("Congratulations! Workout completed."));
  EXPECT_TRUE(r.t().hasText("OK I REPEAT!"));
}

TEST(AfterWorkout, OfferTextsFollowTheLanguage) {
  struct Case {
    const char* lingua;
    const char* repeat[2];
    const char* coolDown[2];
  } cases[] = {
      {"it", {"OK RIPETO!", "PER OGGI BASTA!"}, {"BUONA IDEA", "NON ORA"}},
      {"es", {"OK REPITO!", "SÓLO POR HOY!"}, {"BUENA IDEA", "AHORA NO"}},
      {"fr", {"OK I REPEAT!", "STOP FOR NOW!"}, {"GOOD IDEA", "NOT NOW"}},
  };
  for (const Case& c : cases) {
    TestOptions o;
    o.language = c.lingua;
    Road r(Program{.ripeti = "1", .post = "1"}, o);
    r.g().GlobalStatoNotifiche = 1;
    r.finish();
    ASSERT_EQ(okOnFinalScreen(r), ROOM_RIPETI_ALLENAMENTO);
    r.t().frames(2);
    EXPECT_TRUE(r.t().hasText(c.repeat[0]) && r.t().hasText(c.repeat[1])) << c.lingua;
    r.t().tap(kInsideX, kSecondY);
    ASSERT_EQ(r.next(), ROOM_POST_ALLENAMENTO);
    r.t().frames(2);
    EXPECT_TRUE(r.t().hasText(c.coolDown[0]) && r.t().hasText(c.coolDown[1])) << c.lingua;
  }
}

TEST(AfterWorkout, CoolDownOfferOpensDayOneOfTheCoolDownProgramOrGoesOnToTheTipPage) {
  enum class Way { Good, NotNow, Back };
  struct Case {
    Way way;
    ScreenId next;
  } cases[] = {{Way::Good, ROOM_MAIN_GIORNO_SINGOLO}, {Way::NotNow, ROOM_FRASI_DA_CONDIVIDERE},
               {Way::Back, ROOM_FRASI_DA_CONDIVIDERE}};
  for (const Case& c : cases) {
    Road r(Program{.post = "1"});
    r.g().GlobalStatoNotifiche = 1;
    r.finish(4);
    ASSERT_EQ(okOnFinalScreen(r), ROOM_POST_ALLENAMENTO);
    r.t().frames(2);
    r.g().GlobalNumeroEsercizio = 5;
    const std::size_t heard = r.t().audio().history().size();
    if (c.way == Way::Good) r.t().tap(kInsideX, kFirstY);
    if (c.way == Way::NotNow) r.t().tap(kInsideX, kSecondY);
    if (c.way == Way::Back) r.t().back();
    EXPECT_EQ(r.next(), c.next);
    EXPECT_EQ(r.g().GlobalNumeroEsercizio, 1);
    EXPECT_EQ(r.g().GlobalProgrammaCorrente, kCoolDown);
    if (c.way == Way::Good) { EXPECT_EQ(r.g().GlobalGiornoCorrente, 1) << "day 1 of the cool-down program"; }
    EXPECT_EQ(stoppedAll(r.t(), heard), c.way == Way::Back) << "the back key stops every sound";
  }
}

TEST(AfterWorkout, ReminderPromptComesOverTheCoolDownOfferUntilAnswered) {
  Road r(Program{.post = "1"});
  ASSERT_EQ(r.g().GlobalStatoNotifiche, 2);
  r.finish();
  ASSERT_EQ(okOnFinalScreen(r), ROOM_POST_ALLENAMENTO);
  r.t().frames(2);
  ASSERT_TRUE(hasPrompt(r.t()));
  EXPECT_EQ(r.g().GlobalResetNotifiche, 0);
  EXPECT_FALSE(r.t().hasText("GOOD IDEA")) << "the card is frozen under the prompt";
  auto* prompt = r.t().rt().find<OBJ_PUSH_NOTIFICATION>();
  // "I do not want to be motivated", the prompt's last row.
  r.t().tap(kInsideX, prompt->buttonTop(4) + prompt->PulsantiH / 2);
  EXPECT_EQ(r.t().room(), ROOM_POST_ALLENAMENTO) << "the release went to the prompt, not the card";
  r.t().frames(30);
  EXPECT_FALSE(hasPrompt(r.t()));
  EXPECT_EQ(r.g().GlobalStatoNotifiche, 0);
  EXPECT_TRUE(r.t().hasText("GOOD IDEA"));
  r.t().tap(kInsideX, kSecondY);
  ASSERT_EQ(r.next(), ROOM_FRASI_DA_CONDIVIDERE);
  r.t().frames(2);
  EXPECT_FALSE(hasPrompt(r.t())) << "answered once, never asked again";

  // A later cool-down offer shows no prompt either.
  r.t().rt().gotoRoom(ROOM_POST_ALLENAMENTO);
  r.t().frames(2);
  EXPECT_FALSE(hasPrompt(r.t()));
}

TEST(AfterWorkout, ReminderPromptNeedsARecordedWorkoutAndANeverAskedUser) {
  struct Case {
    double stato, count;
    bool prompt;
  } cases[] = {{2, 1, true}, {2, 0, false}, {1, 3, false}, {0, 3, false}};
  for (const Case& c : cases) {
    Road r;
    r.g().GlobalStatoNotifiche = c.stato;
    r.g().NumeroAllenamenti = c.count;
    r.g().GlobalResetNotifiche = 1;
    r.t().rt().gotoRoom(ROOM_POST_ALLENAMENTO);  // as the debug row opens it
    r.t().frames(2);
    ASSERT_EQ(r.t().room(), ROOM_POST_ALLENAMENTO);
    EXPECT_EQ(hasPrompt(r.t()), c.prompt) << c.stato << " / " << c.count;
    EXPECT_EQ(r.g().GlobalResetNotifiche, c.prompt ? 0 : 1);
  }
}
