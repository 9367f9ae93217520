// The rating, feedback and recommend prompts and the launcher home runs when one is due.
#include <gtest/gtest.h>

#include "kit/navigation.h"
#include "services/app_prompts.h"
#include "settings/obj_condividi_app.h"
#include "settings/obj_critica.h"
#include "settings/obj_vota_app.h"
#include "services_support.h"

namespace {

constexpr const char* kStoreEn = "https://vivakor.example/en/app";  // the desktop build's store link
constexpr const char* kFormEn = "https://vivakor.example/en/feedback";

// Finds whichever prompt is open and returns its button geometry, so the tests tap where the card
// really is. One of the three prompts must be on screen, because the last lookup is used without a
// null check.
const PromptCard& cardOn(TestApp& t) {
  if (auto* p = t.rt().find<OBJ_VOTA_APP>()) return p->cardLayout();
  if (auto* p = t.rt().find<OBJ_CRITICA>()) return p->cardLayout();
  return t.rt().find<OBJ_CONDIVIDI_APP>()->cardLayout();
}

// Gives each test its own started app. Clearing the start-up events lets the tests compare the
// complete list of event actions instead of searching in it.
struct PromptsTest : ::testing::Test {
  TestApp t{servicesOptions()};
  void SetUp() override {
    ASSERT_TRUE(t.startUp());
    t.fakes().analytics->records.clear();  // the start-up's own events
  }
};

// Opening the room is enough to set the flag in memory and in Data_1.ini. No button is tapped, so
// a user who leaves without answering still counts as asked.
TEST_F(PromptsTest, RatingPromptIsMarkedShownOnDiskBeforeAnyAnswer) {
  openRoom(t, ROOM_VOTA_APP);
  EXPECT_EQ(t.g().ChiediVoto, 1);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "ChiediVoto"), "1");
  EXPECT_TRUE(t.hasText("Your Opinion Counts!"));
  EXPECT_TRUE(t.hasText("DESERVES 5 STARS"));
  EXPECT_TRUE(t.hasText("MUST IMPROVE"));
}

TEST_F(PromptsTest, FiveStarsSendsVotoCattivoOpensTheStoreBehindTheGreenCoverAndGoesHomeAfter45Frames) {
  openRoom(t, ROOM_VOTA_APP);
  tapCardButton(t, cardOn(t), PromptCard::kFirst);
  EXPECT_EQ(eventActions(t), std::vector<std::string>{"VotoCattivo"});
  const auto& ev = t.fakes().analytics->records.back();
  EXPECT_EQ(ev.category, "STRATEGICI");
  EXPECT_EQ(ev.label, t.g().GlobalInfoTra);
  EXPECT_EQ(ev.value, 1);
  EXPECT_EQ(openedLinks(t), std::vector<std::string>{kStoreEn});
  // One frame has to run before the cover's text is drawn and can be found.
  t.frames(1);
  ASSERT_TRUE(t.hasText("loading..."));
  const DrawCall* loading = t.text("loading...");
  EXPECT_FLOAT_EQ(loading->screenY, static_cast<float>(t.g().Altezza / 2));
  EXPECT_EQ(t.room(), ROOM_VOTA_APP);
  // The limit of 60 lies above the expected count, so a prompt that never leaves would return 60
  // and fail here.
  EXPECT_EQ(framesWhileOn(t, ROOM_VOTA_APP, 60), 45 - 1);  // 45 frames after the tap, one of them run
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
}

// An empty app_page makes the opening of the link fail: the fake lists it as refused, not as
// opened. The way home must not depend on that result, or the user would be stuck behind the
// cover.
TEST(PromptsNoStoreLink, FiveStarsGoesHomeEvenWhenTheStorePageCannotOpen) {
  TestOptions o = servicesOptions();
  o.settingsFile = settingsWith("nostore", {{"app_page = https://vivakor.example/en/app", "app_page ="}});
  TestApp t(o);
  ASSERT_TRUE(t.startUp());
  openRoom(t, ROOM_VOTA_APP);
  tapCardButton(t, cardOn(t), PromptCard::kFirst);
  EXPECT_TRUE(openedLinks(t).empty());
  EXPECT_EQ(t.fakes().urls->refused.size(), 1u);
  // No frame was run after the tap here, so the full 45 are counted, not 44 as in the test above.
  EXPECT_EQ(framesWhileOn(t, ROOM_VOTA_APP, 60), 45);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
  std::filesystem::remove(o.settingsFile);
}

// The second button sends its own event, opens no link and moves on to the feedback prompt, which
// is where the user can say what is wrong.
TEST_F(PromptsTest, MustImproveSendsVotoBuonoAndLeadsToTheFeedbackPrompt) {
  openRoom(t, ROOM_VOTA_APP);
  tapCardButton(t, cardOn(t), PromptCard::kSecond);
  EXPECT_EQ(eventActions(t), std::vector<std::string>{"VotoBuono"});
  EXPECT_TRUE(t.runUntilRoom(ROOM_CRITICA, 60));
  EXPECT_TRUE(t.hasText("Help Us Improve!"));
  EXPECT_TRUE(openedLinks(t).empty());
}

// The form is opened at the tap, while the room changes only after 60 frames, longer than the 45
// of the rating prompt. This button sends no analytics event.
TEST_F(PromptsTest, FeedbackFormOpensAndHomeFollowsAfter60Frames) {
  openRoom(t, ROOM_CRITICA);
  tapCardButton(t, cardOn(t), PromptCard::kFirst);
  EXPECT_EQ(openedLinks(t), std::vector<std::string>{kFormEn});
  EXPECT_TRUE(eventActions(t).empty());
  EXPECT_EQ(framesWhileOn(t, ROOM_CRITICA, 90), 60);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
}

// Declining needs no waiting time: a single frame after the tap is enough to be home.
TEST_F(PromptsTest, FeedbackNoThanksGoesStraightHome) {
  openRoom(t, ROOM_CRITICA);
  tapCardButton(t, cardOn(t), PromptCard::kSecond);
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
  EXPECT_TRUE(openedLinks(t).empty());
}

// Like the rating prompt, this one is marked as shown on opening, before any tap. The first button
// then sends the event and opens one feed dialog with the app's own sentence, and home follows 60
// frames later.
TEST_F(PromptsTest, RecommendIsMarkedShownAndSharesTheAppBeforeGoingHome) {
  openRoom(t, ROOM_CONDIVIDI_APP);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "ChiediCondividi"), "1");
  EXPECT_EQ(t.g().ChiediCondividi, 1);
  tapCardButton(t, cardOn(t), PromptCard::kFirst);
  EXPECT_EQ(eventActions(t), std::vector<std::string>{"Condividi_App_Overlay"});
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u);
  const auto& d = t.fakes().social->dialogs[0];
  EXPECT_EQ(d.kind, "feed");
  EXPECT_EQ(d.params.size(), 5u);
  EXPECT_EQ(d.params.at("description"), "Vivakor workouts to burn fat and tone your body.");
  EXPECT_EQ(framesWhileOn(t, ROOM_CONDIVIDI_APP, 90), 60);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
}

// The second button takes the same road as in the rating prompt but sends no event, and it must
// not open the share dialog.
TEST_F(PromptsTest, RecommendMustImproveLeadsToTheFeedbackPromptWithoutSharing) {
  openRoom(t, ROOM_CONDIVIDI_APP);
  tapCardButton(t, cardOn(t), PromptCard::kSecond);
  EXPECT_TRUE(t.runUntilRoom(ROOM_CRITICA, 60));
  EXPECT_TRUE(t.fakes().social->dialogs.empty());
  EXPECT_TRUE(eventActions(t).empty());
}

// Releases outside the buttons' counting areas: the last 20 units of each button, the gap
// between them, the title plate, left of the buttons.
TEST_F(PromptsTest, ReleasesOutsideTheButtonsDoNothingOnAnyPrompt) {
  for (ScreenId room : {ROOM_VOTA_APP, ROOM_CRITICA, ROOM_CONDIVIDI_APP}) {
    SCOPED_TRACE(room);
    openRoom(t, room);
    // Takes a copy, so the points below do not depend on the prompt instance staying alive while
    // the taps are made.
    const PromptCard c = cardOn(t);
    const float firstMid = (c.firstTop + c.firstBottom) / 2, secondMid = (c.secondTop + c.secondBottom) / 2;
    // Each point lies just outside an area that counts. The last two sit exactly on firstTop and
    // secondBottom, so they also show that these edges do not belong to the buttons.
    const struct {
      float x, y;
    } misses[] = {{c.X + c.W - 25, firstMid},      {c.X + c.W - 15, secondMid}, {c.X + c.W / 2, c.firstBottom + 5},
                  {c.X + c.W / 2, 90},              {c.X + 5, firstMid},          {c.X + c.W - 30, secondMid},
                  {c.X + c.W / 2, c.firstTop},      {c.X + c.W / 2, c.secondBottom}};
    for (auto m : misses) t.tap(m.x, m.y);
    // Eighty frames exceed the longest delay of any prompt button, 60, so getting the full limit
    // back means that no tap started a room change. The app is shared by the three rounds, so the
    // empty lists below also cover the rooms already visited.
    EXPECT_EQ(framesWhileOn(t, room, 80), 80);
    EXPECT_TRUE(eventActions(t).empty());
    EXPECT_TRUE(openedLinks(t).empty());
    EXPECT_TRUE(t.fakes().social->dialogs.empty());
  }
}

TEST_F(PromptsTest, BackKeyLeadsHomeAndTheCloseButtonToThePreviousScreen) {
  for (ScreenId room : {ROOM_VOTA_APP, ROOM_CRITICA, ROOM_CONDIVIDI_APP}) {
    SCOPED_TRACE(room);
    openRoom(t, room);
    t.back();
    // Back ignores the screen the prompt was opened from and leads home.
    EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));

    // Opened from a screen that does not record itself, over the settings screen.
    openRoom(t, room == ROOM_CRITICA ? ROOM_VOTA_APP : ROOM_CRITICA);
    // Set after the first prompt has opened and before the one under test. Prompt rooms do not
    // record themselves as the previous screen, so ROOM_SETTING survives the second opening and is
    // where the close button must lead.
    t.g().StanzaPrecedente = ROOM_SETTING;
    openRoom(t, room);
    auto* close = t.rt().find<OBJ_CHIUDI>();
    ASSERT_NE(close, nullptr);
    // The button's centre is in room coordinates while a tap is in screen coordinates, so the
    // camera's vertical scroll is subtracted.
    t.tap(close->centreX(), close->centreY() - t.rt().camera().y);
    EXPECT_TRUE(t.runUntilRoom(ROOM_SETTING, 5));
  }
}

struct PromptTexts {
  ScreenId room;
  const char* lingua;
  const char* title;
  const char* first;
  const char* second;
};

// Each case starts a new app because the language is given in its options. The "de" row shows the
// fallback: a language without texts of its own gets the English ones.
TEST(PromptLanguages, EachPromptSpeaksTheUsersLanguage) {
  const PromptTexts cases[] = {
      {ROOM_VOTA_APP, "it", "La Tua Opinione Conta!", "MERITA 5 STELLE", "DEVE MIGLIORARE"},
      {ROOM_VOTA_APP, "es", "¡Tu Opinión Cuenta!", "MERECES 5 ESTRELLAS", "DEBES MEJORAR"},
      {ROOM_CRITICA, "it", "Aiutaci a Migliorare!", "OK MI VA", "NON HO VOGLIA"},
      {ROOM_CRITICA, "es", "¡Ayúdanos a mejorar!", "OK LO HAGO", "NO VOY A HACERLO"},
      {ROOM_CONDIVIDI_APP, "it", "La Tua Opinione Conta!", "SI LA CONSIGLIO", "NO DEVE MIGLIORARE"},
      {ROOM_CONDIVIDI_APP, "es", "¡Tu Opinión Cuenta!", "SI LA ACONSEJO", "NO, DEBE MEJORAR"},
      {ROOM_CONDIVIDI_APP, "de", "Your Opinion Counts!", "YES, I RECOMMEND IT", "NO, IT MUST IMPROVE"},
  };
  for (const PromptTexts& c : cases) {
    SCOPED_TRACE(std::string(c.lingua) + " " + std::to_string(c.room));
    TestApp t(servicesOptions(c.lingua));
    ASSERT_TRUE(t.startUp());
    openRoom(t, c.room);
    EXPECT_TRUE(t.hasText(c.title));
    EXPECT_TRUE(t.hasText(c.first));
    EXPECT_TRUE(t.hasText(c.second));
  }
}

// ---- the launcher home runs while a prompt is due ----

struct LauncherCase {
  double workouts, chiediVoto, chiediCondividi;
  ScreenId opens;  // 0: none
};

TEST(PromptLauncher, OpensTheDuePromptAndTheRecommendPromptWhenBothAreDue) {
  const LauncherCase cases[] = {
      {0, 0, 0, 0},                    // no finished workout
      {1, 0, 0, ROOM_VOTA_APP},        // the first workout
      {4, 1, 0, 0},                    // recommend not yet due
      {5, 1, 0, ROOM_CONDIVIDI_APP},   // fifth workout, rating already shown
      {5, 0, 0, ROOM_CONDIVIDI_APP},   // both due: the recommend prompt, started last, opens
      {12, 1, 1, 0},                   // both shown
      {11, 1, 0, ROOM_CONDIVIDI_APP},  // made due again at the 11th workout
  };
  for (const LauncherCase& c : cases) {
    SCOPED_TRACE(c.workouts);
    TestApp t(servicesOptions());
    ASSERT_TRUE(t.startUp());
    const ScreenId start = t.room();
    // Written after start-up, so these values are the ones openAppPrompt decides on. With 5
    // workouts and ChiediVoto at 1, for instance, only the recommend prompt is left.
    t.g().NumeroAllenamenti = c.workouts;
    t.g().ChiediVoto = c.chiediVoto;
    t.g().ChiediCondividi = c.chiediCondividi;
    openAppPrompt(t.app());
    // The room does not change at once; forty frames leave time for the transition to finish.
    t.frames(40);
    EXPECT_EQ(t.room(), c.opens ? c.opens : start);
    if (c.opens == ROOM_CONDIVIDI_APP) {
      EXPECT_EQ(t.g().ChiediVoto, c.chiediVoto);  // the rating prompt stays due
      // Nothing stored also passes: what matters is that the rating prompt was not marked as shown
      // on disk when the recommend prompt replaced it.
      if (c.chiediVoto == 0) { EXPECT_NE(t.ini("Data_1.ini", "InfoBase", "ChiediVoto"), "1"); }
    }
  }
}

}  // namespace
