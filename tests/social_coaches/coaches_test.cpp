// The coaches screen, the first collection and the no-coach page.
#include <algorithm>

#include "core/stores.h"
#include "coaches_app.h"
#include "social/obj_incassa_punti.h"
#include "social/points_prompts.h"
#include "social/profile_picture.h"

namespace {

// Sets the login, coaches and counters before the jump, since the room decides on entry whether to
// stay or go to another page. After the one frame the tests can already read which room that was.
void openCoaches(TestApp& t, std::vector<std::string> coaches, double raccolta, double prima = 0) {
  loggedIn(t);
  t.g().ListaCoach = std::move(coaches);
  t.g().RaccoltaPunti = raccolta;
  t.g().PrimaRaccoltaPunti = prima;
  t.rt().gotoRoom(ROOM_COACH_INCASSA_PUNTI);
  t.frames(1);
}

// Taps the exact middle of the chosen button, well away from the right edge, where the cards do
// not answer, and leaves two frames for the screen change.
void tapPrompt(TestApp& t, const PromptCard& c, PromptCard::Button which) {
  const float y = which == PromptCard::kFirst ? (c.firstTop + c.firstBottom) / 2 : (c.secondTop + c.secondBottom) / 2;
  t.tap(c.X + c.W / 2, y);
  t.frames(2);
}

void tapRequest(TestApp& t) { t.tap(t.g().Larghezza * 3 / 4.0f, t.g().Altezza - 50.0f); }

}  // namespace

TEST(Coaches, WithoutASessionTheLoginComesFirst) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.rt().gotoRoom(ROOM_COACH_INCASSA_PUNTI);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  // The room first asked for is kept, so that the login knows where to return.
  EXPECT_EQ(t.g().RoomRitorno, ROOM_COACH_INCASSA_PUNTI);
}

TEST(Coaches, NoCoachOpensTheNoCoachPageEvenOnTheFirstCollection) {
  auto app = startOnHome();
  TestApp& t = *app;
  // Ten workouts with the first collection still ahead would normally open the first collection
  // page; the empty coach list has to win over that.
  openCoaches(t, {}, 10, 1);
  EXPECT_EQ(t.room(), ROOM_NESSUN_COACH);
  t.frames(2);
  EXPECT_TRUE(t.hasText("You have no active coach!"));
  t.back();
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_NESSUN_COACH) << "the back key does nothing here";
  tapPrompt(t, t.rt().find<OBJ_NESSUN_COACH>()->cardLayout(), PromptCard::kFirst);
  // Looks through the rooms built so far rather than at the current one, so the check holds even
  // if the loading room has already moved on.
  const auto& rooms = t.rt().find<BuiltRooms>()->rooms;
  EXPECT_NE(std::find(rooms.begin(), rooms.end(), ROOM_SCEGLI_AMICI_LOAD), rooms.end());
}

TEST(Coaches, PlatesAreNamedByOneRequestEach) {
  auto app = startOnHome();
  TestApp& t = *app;
  // Each answer is filed under the coach's id, which is also the path of the profile request.
  t.fakes().social->script("21", SocialAnswer{{"id", "21"}, {"name", "Giulia"}});
  t.fakes().social->script("22", SocialAnswer{{"id", "22"}});  // no name: the id shows
  openCoaches(t, {"21", "22", "x/y"}, 3);
  auto plates = all<OBJ_PLACCA_COACH>(t);
  ASSERT_EQ(plates.size(), 3u);
  EXPECT_EQ(plates[1]->x, 30);
  // Plates are 90 apart, so the second is at 265, and its picture sits 15 lower at 280.
  EXPECT_EQ(plates[1]->y, 175 + 90);
  EXPECT_EQ(all<OBJ_FOTO_PROFILO>(t)[1]->y, 190 + 90);
  // Each usable id is followed by a comma, the last one too, and the evaluation request sends the
  // text in that form.
  EXPECT_EQ(t.g().StringaCoach, "21,22,") << "an unusable id is left out";
  t.frames(3);
  EXPECT_EQ(graphsFor(t, "21").size(), 1u);
  EXPECT_TRUE(graphsFor(t, "x/y").empty());
  EXPECT_EQ(plates[0]->NomeCoach, "loading...");
  t.frames(30);
  EXPECT_EQ(plates[0]->NomeCoach, "Giulia");
  EXPECT_EQ(plates[1]->NomeCoach, "22");
  // No request went out for the unusable id, so its plate keeps the waiting text.
  EXPECT_EQ(plates[2]->NomeCoach, "loading...");
  t.frames(120);
  EXPECT_EQ(graphsFor(t, "21").size(), 1u) << "asked once";
  EXPECT_EQ(graphsFor(t, "22").size(), 1u);
}

TEST(Coaches, RequestAsksEveryCoachForPointsOnceTenWorkoutsAreDone) {
  auto app = startOnHome();
  TestApp& t = *app;
  openCoaches(t, {"21", "22"}, 10);
  t.frames(2);
  EXPECT_TRUE(t.hasText("Ask your coaches how many points you deserve! Are you ready?"));
  EXPECT_TRUE(t.hasText("REQUEST"));
  tapRequest(t);
  EXPECT_EQ(t.g().RaccoltaPunti, 0);
  // A missing key reads as -1 and fails the check, so this passes only if the zero was really
  // written.
  EXPECT_EQ(std::stod(t.ini("Data_1.ini", "InfoBase", "RaccoltaPunti").value_or("-1")), 0) << "stored at once";
  t.frames(1);
  EXPECT_TRUE(t.hasText("You have to train a little more in order to request your rewards!"));
  EXPECT_FALSE(t.hasText("REQUEST"));
  EXPECT_TRUE(appRequests(t).empty());
  // With the frame above this makes four without a dialog; the fifth brings it. The counter was
  // already cleared at the release, so a second tap in between finds no button.
  t.frames(3);
  EXPECT_TRUE(appRequests(t).empty());
  t.frames(1);
  ASSERT_EQ(appRequests(t).size(), 1u) << "five frames after the release";
  EXPECT_EQ(appRequests(t)[0].params,
            (SocialParams{{"to", "21,22,"},
                          {"data", "valuta"},
                          {"message", "From 1 to 3 how many points do you give my progress?"},
                          {"frictionless", "1"},
                          {"title", "Evaluation Request"}}));
  // Same place as before, but the counter is now 0 and the button is gone, so the number of
  // dialogs must stay at one.
  tapRequest(t);
  t.frames(10);
  EXPECT_EQ(appRequests(t).size(), 1u) << "the next request needs ten more workouts";
}

TEST(Coaches, WithNoUsableCoachRequestKeepsTheWorkoutsAndSaysSo) {
  auto app = startOnHome();
  TestApp& t = *app;
  // An answer is ready for this id, so a request for it would succeed; the checks below show that
  // none is made.
  t.fakes().social->script("none", SocialAnswer{{"id", "none"}, {"name", "Nobody"}});
  openCoaches(t, {"none", "x/y"}, 10);
  EXPECT_EQ(t.g().StringaCoach, "");
  t.frames(40);
  EXPECT_TRUE(graphsFor(t, "none").empty()) << "no profile request to the no-id mark";
  EXPECT_TRUE(t.fakes().images->requested.empty());
  tapRequest(t);
  t.frames(6);
  EXPECT_EQ(t.g().RaccoltaPunti, 10);
  // The key must be absent, not just unchanged: a refused request writes nothing to the file.
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "RaccoltaPunti").has_value());
  EXPECT_TRUE(appRequests(t).empty());
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"You have not selected any coach!"});
}

TEST(Coaches, NineWorkoutsOrTheFirstCollectionStillAheadGiveNoRequest) {
  struct Case {
    double raccolta, prima;
  } cases[] = {{9, 0}, {12, 1}};
  for (const Case& c : cases) {
    auto app = startOnHome();
    TestApp& t = *app;
    openCoaches(t, {"21"}, c.raccolta, c.prima);
    if (c.prima == 1) {
      EXPECT_EQ(t.room(), ROOM_PRIMA_RACCOLTA_PUNTI);
      // This case ends on another page, where the rest of the checks do not apply.
      continue;
    }
    t.frames(2);
    EXPECT_FALSE(t.hasText("REQUEST"));
    // Taps where the button would be, to show that it is inactive and not merely undrawn.
    tapRequest(t);
    t.frames(10);
    EXPECT_TRUE(appRequests(t).empty());
    EXPECT_EQ(t.g().RaccoltaPunti, 9);
  }
}

TEST(Coaches, CloseGoesBack) {
  auto app = startOnHome();
  TestApp& t = *app;
  openCoaches(t, {"21"}, 3);
  // Same height as the request button, but at the left end of the band.
  t.tap(60, t.g().Altezza - 50.0f);
  ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 3));
}

TEST(FirstCollection, GoodIdeaBringsRequestAndNotNowCountsOneMoreAndGoesHome) {
  for (bool good : {true, false}) {
    auto app = startOnHome();
    TestApp& t = *app;
    openCoaches(t, {"21"}, 10, 1);
    ASSERT_EQ(t.room(), ROOM_PRIMA_RACCOLTA_PUNTI);
    t.frames(2);
    EXPECT_TRUE(t.hasText("Earn UP Points"));
    tapPrompt(t, t.rt().find<OBJ_PRIMA_RACCOLTA_PUNTI>()->cardLayout(),
              good ? PromptCard::kFirst : PromptCard::kSecond);
    // The fallback is 1, so a key that was never written fails the check. Both answers must use up
    // the first collection.
    EXPECT_EQ(std::stod(t.ini("Data_1.ini", "InfoBase", "PrimaRaccoltaPunti").value_or("1")), 0);
    if (good) {
      // Agreeing leaves the counter at 10, enough for the request button to show at once.
      EXPECT_EQ(t.room(), ROOM_COACH_INCASSA_PUNTI);
      t.frames(1);
      EXPECT_TRUE(t.hasText("REQUEST"));
    } else {
      EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
      // Refusing adds one to the counter, 10 to 11, and the new value must be in the file as well.
      EXPECT_EQ(t.g().RaccoltaPunti, 11);
      EXPECT_EQ(std::stod(t.ini("Data_1.ini", "InfoBase", "RaccoltaPunti").value_or("0")), 11);
    }
  }
}

TEST(FirstCollection, ItsButtonsDoNotAnswerNearTheirRightEdge) {
  auto app = startOnHome();
  TestApp& t = *app;
  openCoaches(t, {"21"}, 10, 1);
  t.frames(2);
  const PromptCard& c = t.rt().find<OBJ_PRIMA_RACCOLTA_PUNTI>()->cardLayout();
  // The height is the middle of the first button, so only the x, 25 units in from the card's right
  // edge, can be the reason for no answer.
  t.tap(c.X + c.W - 25, (c.firstTop + c.firstBottom) / 2);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_PRIMA_RACCOLTA_PUNTI);
  t.back();
  t.frames(2);
  EXPECT_TRUE(t.room() == ROOM_MAIN_SOCIAL || t.room() == ROOM_PRIMO_SOCIAL) << "its back key leads to the hub";
}

TEST(Workouts, TenRecordedWorkoutsFromZeroBringRequest) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.g().RaccoltaPunti = 0;
  for (int i = 0; i < 10; ++i) {
    // Set again on each pass, so all ten visits to the final screen record the same programme, day
    // and element.
    t.g().GlobalProgrammaCorrente = "ProgrammaDebug";
    t.g().GlobalGiornoCorrente = 1;
    t.g().GlobalElementoCorrente = 1;
    t.rt().gotoRoom(ROOM_FINALE);
    t.frames(2);
    // Going home in between makes the next jump a new entry to the final screen, and each entry
    // counts one workout.
    t.rt().gotoRoom(ROOM_MAIN_HOME);
    t.frames(2);
  }
  EXPECT_EQ(std::stod(t.ini("Data_1.ini", "InfoBase", "RaccoltaPunti").value_or("0")), 10);
  // Passes on the counter the ten visits produced instead of a fixed 10, so the request button
  // depends on the real count.
  openCoaches(t, {"21"}, t.g().RaccoltaPunti);
  t.frames(1);
  EXPECT_TRUE(t.hasText("REQUEST"));
}
