// The tip-of-the-day page: the phrase it draws, the share and the ways out.
#include <gtest/gtest.h>

#include <set>

#include "after_workout_support.h"
#include "player/obj_frasi_da_condividere.h"
#include "settings/reminders_prompt.h"

using namespace after_test;

namespace {

// The buttons on the 576-wide desktop screen: x 60 to 516, "I SHARE!" y 824-894, "NO THANKS" 904-974.
constexpr float kShareY = 859, kNoY = 939;

// A page opened at 10:`minute`:`second` over the phrases file `phrases` (nullptr = shipped).
struct Page {
  // options() is static because it runs here before any member exists. Road starts the app first,
  // so a custom phrases file replaces the copied one after start-up and must be in place before
  // open() creates the page.
  explicit Page(const char* phrases = nullptr, std::string language = "en") : road(Program{}, options(language)) {
    if (phrases) writeFile(road.dataRoot() / "EXTRA" / "INI_FRASI_DA_CONDIVIDERE.ini", phrases);
    road.g().GlobalStatoNotifiche = 1;  // answered: no reminders prompt
  }
  // The clock is set before entering the room because the phrase is drawn from it. Each call
  // enters the room again, so tests take the pointer it returns rather than keep an older one.
  OBJ_FRASI_DA_CONDIVIDERE* open(int minute, int second) {
    road.t().calendar().set(DateTime{2026, 12, 26, 10, minute, second});
    road.t().rt().gotoRoom(ROOM_FRASI_DA_CONDIVIDERE);
    road.t().frames(1);
    return road.t().rt().find<OBJ_FRASI_DA_CONDIVIDERE>();
  }
  static TestOptions options(const std::string& language) {
    TestOptions o;
    o.language = language;
    return o;
  }
  TestApp& t() { return road.t(); }
  Road road;
};

// NumeroFrasi is the highest key, not the number of phrases: 3 here gives the four keys 0 to 3.
constexpr const char* kFourPhrases =
    "[Generali]\nNumeroFrasi=3\n[en]\n0=Phrase zero\n1=Phrase one\n2=Phrase two\n3=Phrase three\n"
    "[it]\n0=Frase zero\n1=Frase uno\n2=Frase due\n3=Frase tre\n";

}  // namespace

TEST(TipPage, DrawsEveryPhraseFromZeroToNByTheClocksSecondOnly) {
  Page p(kFourPhrases);
  const char* en[] = {"Phrase zero", "Phrase one", "Phrase two", "Phrase three"};
  std::set<int> seen;
  // Covers each possible second, so the set below can show which numbers come up over a whole
  // minute.
  for (int s = 0; s < 60; ++s) {
    auto* page = p.open(10, s);
    ASSERT_NE(page, nullptr);
    const int k = page->drawnNumber();
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 3);
    seen.insert(k);
    EXPECT_EQ(page->FraseSorteggiata, en[k]);
    p.t().frames(1);
    EXPECT_TRUE(p.t().hasText(en[k]));
    // The same second of another minute shows the same phrase.
    auto* again = p.open(47, s);
    EXPECT_EQ(again->drawnNumber(), k) << "second " << s;
  }
  // A range one short at either end would leave 0 or 3 out of the set.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "both ends of 0..N are drawn";
}

// Four ways to have no usable count: key absent, zero, negative, and a section name in lower case,
// which is not matched. In the last file a count of 1 would let "Never" be drawn if it were read.
TEST(TipPage, WithoutAPhraseCountTheKeyIsAlwaysZero) {
  for (const char* file : {"[Generali]\n[en]\n0=Only one\n1=Never\n", "[Generali]\nNumeroFrasi=0\n[en]\n0=Only one\n1=Never\n",
                           "[Generali]\nNumeroFrasi=-4\n[en]\n0=Only one\n1=Never\n",
                           "[generali]\nNumeroFrasi=1\n[en]\n0=Only one\n1=Never\n"}) {
    Page p(file);
    for (int s : {0, 13, 59}) {
      auto* page = p.open(0, s);
      EXPECT_EQ(page->drawnNumber(), 0) << file;
      EXPECT_EQ(page->FraseSorteggiata, "Only one") << file;
    }
  }
}

TEST(TipPage, ThePhraseIsInTheUsersLanguage) {
  Page p(kFourPhrases, "it");
  auto* page = p.open(10, 5);
  const char* it[] = {"Frase zero", "Frase uno", "Frase due", "Frase tre"};
  // Indexed by the number the page reports, so the test does not depend on what second 5 happens
  // to draw.
  EXPECT_EQ(page->FraseSorteggiata, it[page->drawnNumber()]);
  p.t().frames(1);
  for (const char* text : {"Il Consiglio di Oggi...", "Lo trovi interessante? Condividilo con gli amici", "LO CONDIVIDO!",
                           "NO GRAZIE"})
    EXPECT_TRUE(p.t().hasText(text)) << text;
}

TEST(TipPage, SharingSendsTheEventOpensTheFeedDialogAndLeavesInTheSameStep) {
  Page p(kFourPhrases);
  auto* page = p.open(10, 30);
  // Copied before the tap, which leaves the page that owns the string.
  const std::string phrase = page->FraseSorteggiata;
  p.t().frames(1);
  p.t().tap(288, kShareY);
  EXPECT_EQ(p.t().room(), ROOM_MAIN_RISORSE);
  const auto& events = p.t().fakes().analytics->records;
  // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, "event");
  EXPECT_EQ(events.back().category, "STRATEGICI");
  EXPECT_EQ(events.back().action, "CondivisaFraseFinale");
  EXPECT_EQ(events.back().label, p.road.g().GlobalInfoTra);
  EXPECT_EQ(events.back().value, 1);
  const auto& dialogs = p.t().fakes().social->dialogs;
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, "feed");
  EXPECT_EQ(dialogs[0].params.at("description"), phrase);
}

// The count allows keys 0 to 9 but the file holds only key 0, so a draw from 1 to 9 finds no text.
// The share still opens its dialog, with an empty description.
TEST(TipPage, APhraseTheFileLacksIsEmptyAndSharedEmpty) {
  Page p("[Generali]\nNumeroFrasi=9\n[en]\n0=Zero\n");
  OBJ_FRASI_DA_CONDIVIDERE* page = nullptr;
  // Looks for a second that draws a number above 0; the assertion after the loop stops the test if
  // none does.
  for (int s = 0; s < 60; ++s) {
    page = p.open(0, s);
    if (page->drawnNumber() > 0) break;
  }
  ASSERT_GT(page->drawnNumber(), 0);
  EXPECT_EQ(page->FraseSorteggiata, "");
  p.t().frames(1);
  p.t().tap(288, kShareY);
  ASSERT_EQ(p.t().fakes().social->dialogs.size(), 1u);
  EXPECT_EQ(p.t().fakes().social->dialogs[0].params.at("description"), "");
}

TEST(TipPage, NoThanksAndTheBackKeyLeaveForTheResourcesScreenWithoutSharing) {
  enum class Way { NoThanks, Back, Outside } ways[] = {Way::NoThanks, Way::Back, Way::Outside};
  for (Way way : ways) {
    Page p(kFourPhrases);
    p.open(1, 1);
    p.t().frames(1);
    // Both sizes are taken before the action, so sounds stopped or events recorded while the page
    // was opening do not count.
    const std::size_t heard = p.t().audio().history().size();
    const std::size_t before = p.t().fakes().analytics->records.size();
    if (way == Way::NoThanks) p.t().tap(288, kNoY);
    if (way == Way::Back) p.t().back();
    if (way == Way::Outside) {
      // Beside the buttons, between them, and on the share band.
      for (auto [x, y] : {std::pair{58.0f, kNoY}, {518.0f, kShareY}, {288.0f, 899.0f}, {288.0f, 740.0f}}) p.t().tap(x, y);
      // Ten frames give a delayed exit time to show before the room is checked.
      p.t().frames(10);
      EXPECT_EQ(p.t().room(), ROOM_FRASI_DA_CONDIVIDERE);
      continue;
    }
    EXPECT_EQ(p.t().room(), ROOM_MAIN_RISORSE);
    EXPECT_TRUE(p.t().fakes().social->dialogs.empty());
    EXPECT_EQ(p.t().fakes().analytics->records.size(), before);
    EXPECT_EQ(stoppedAll(p.t(), heard), way == Way::Back) << "the back key stops every sound";
  }
}

// A prompt needs both GlobalStatoNotifiche at 2 and at least one recorded workout: 2 with 1 shows
// it, while 2 with 0, or 1 or 0 with 4, does not.
TEST(TipPage, ReminderPromptComesOverThePageWhileTheUserWasNeverAsked) {
  struct Case {
    double stato, count;
    bool prompt;
  } cases[] = {{2, 1, true}, {2, 0, false}, {1, 4, false}, {0, 4, false}};
  for (const Case& c : cases) {
    Page p(kFourPhrases);
    // Replaces the answered state set by Page's constructor, and must come before open() for the
    // page to start with it.
    p.road.g().GlobalStatoNotifiche = c.stato;
    p.road.g().NumeroAllenamenti = c.count;
    auto* page = p.open(2, 2);
    const std::string phrase = page->FraseSorteggiata;
    p.t().frames(1);
    const bool up = p.t().rt().find<OBJ_PUSH_NOTIFICATION>() != nullptr;
    EXPECT_EQ(up, c.prompt) << c.stato << " / " << c.count;
    EXPECT_EQ(p.t().hasText("Tip of the day..."), !c.prompt) << "frozen and hidden under the prompt";
    // The remaining steps answer the prompt, so cases without one end here.
    if (!up) continue;
    EXPECT_EQ(p.road.g().GlobalResetNotifiche, 0);
    auto* prompt = p.t().rt().find<OBJ_PUSH_NOTIFICATION>();
    // Aims at the middle of the first row: its top plus half the button height.
    p.t().tap(288, prompt->buttonTop(0) + prompt->PulsantiH / 2);  // "Remind me at 8"
    // Lets the prompt close and the page resume before its text and button are tried again.
    p.t().frames(30);
    EXPECT_EQ(p.road.g().GlobalStatoNotifiche, 1);
    EXPECT_EQ(p.t().room(), ROOM_FRASI_DA_CONDIVIDERE);
    EXPECT_TRUE(p.t().hasText(phrase)) << "the page works again with the same phrase";
    p.t().tap(288, kNoY);
    EXPECT_EQ(p.t().room(), ROOM_MAIN_RISORSE);
  }
}
