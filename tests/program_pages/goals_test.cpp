/*
 * Plays through the goals list and the goal detail screen, checking what is drawn, what is stored
 * and where each tap leads. goalsList() opens the list, openGoal() scrolls to a row and taps it,
 * and tapDetail() presses a button at the bottom of the detail. A completed goal must reach both
 * the global list and the file in the save directory, so the tests compare the two and also make
 * the write fail. The last test examines the order of the draw calls to prove that scrolled rows
 * stay beneath the top bar.
 */
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "core/stores.h"
#include "platform/message_box.h"
#include "programs/goals.h"
#include "programs/obj_main_obiettivi.h"
#include "programs/obj_obiettivo.h"
#include "program_pages_support.h"

namespace {

constexpr const char* kFile = "ListaObiettivi_1.ini";

// The opener is set before the room opens; the test that leaves the list after a detail expects to
// land in ROOM_SETTING.
std::unique_ptr<TestApp> goalsList(const std::string& lingua = "en") {
  auto t = fixtureApp("", lingua);
  t->g().GlobalYview = 0;
  t->g().StanzaPrecedente = ROOM_SETTING;
  openRoom(*t, ROOM_MAIN_OBIETTIVI, 15);
  return t;
}

// The order is the one the runtime returns, and the tests rely on index k being goal k + 1.
std::vector<OBJ_ITEM_OBIETTIVO*> rows(TestApp& t) {
  std::vector<OBJ_ITEM_OBIETTIVO*> out;
  for (Instance* i : t.rt().instances(OBJ_ITEM_OBIETTIVO::kName)) out.push_back(static_cast<OBJ_ITEM_OBIETTIVO*>(i));
  return out;
}

// Opens goal `number` (1-8) from the list by tapping its row, scrolled so the row is on screen.
void openGoal(TestApp& t, int number) {
  // Goal numbers start at 1 and rows at 0. For goal 3 the row is at 180 + 170 * 2 = 520, the
  // camera goes to 220 and the tap lands at 520 - 220 + 75 = 375.
  const float rowY = static_cast<float>(OBJ_MAIN_OBIETTIVI::kRowTop + OBJ_MAIN_OBIETTIVI::kRowStep * (number - 1));
  // The camera is set directly, without a drag. Goals near the top would give a negative value, so
  // it stops at 0: goal 1 is at 180 and is tapped at 255.
  t.rt().camera().y = std::max(0.0f, rowY - 300);
  t.tap(200, rowY - t.rt().camera().y + 75);
  t.frames(10);
}

// "I did it!" / "I can't!" / "CLOSE": the detail's bottom buttons.
void tapDetail(TestApp& t, bool left) {
  // The two buttons are reached 100 to either side of the centre, 70 above the bottom. An achieved
  // goal shows CLOSE there, and the left point hits that as well.
  const float c = static_cast<float>(t.g().Larghezza / 2), y = static_cast<float>(t.g().Altezza - 70);
  t.tap(left ? c - 100 : c + 100, y);
  t.frames(10);
}

std::vector<std::string> shownMessages(TestApp& t) { return t.fakes().messages->shown; }

TEST(Goals, FirstVisitShowsEightOpenGoalsAndWritesNothing) {
  auto t = goalsList();
  ASSERT_EQ(t->room(), ROOM_MAIN_OBIETTIVI);
  auto rs = rows(*t);
  ASSERT_EQ(rs.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(rs[k]->Riga, k);
    EXPECT_EQ(rs[k]->x, 25);
    EXPECT_EQ(rs[k]->y, 180 + 170 * k);
    EXPECT_FALSE(rs[k]->achieved());
  }
  // The last row starts at 180 + 1190 = 1370; its own 170 and a margin of 100 make 1640.
  EXPECT_EQ(t->rt().roomHeight(), 180 + 170 * 7 + 170 + 100);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCRIPT_VIEW_SX"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_BACK"), 1);
  EXPECT_EQ(t->g().ColoreHeader, (Color{46, 46, 46}));
  EXPECT_TRUE(t->hasText("ACCOMPLISH GOALS:"));
  const DrawCall* easy = t->text("CHALLENGE 1");
  const DrawCall* hard = t->text("CHALLENGE 2");
  ASSERT_TRUE(easy && hard);
  EXPECT_EQ(easy->color, (Color{127, 192, 76}));
  EXPECT_EQ(hard->color, (Color{221, 86, 130}));
  EXPECT_TRUE(t->hasText("Easy"));
  EXPECT_TRUE(t->hasText("Hard"));
  // Frame 0 is the picture for an open goal. The next test adds up these frames to count the
  // ticked ones.
  for (const DrawCall* tick : spritesNamed(*t, "SPR_CHECK")) EXPECT_EQ(tick->frame, 0);
  EXPECT_FALSE(spritesNamed(*t, "SPR_O13_ICONA").empty());
  // Opening the list must not create the file; it appears only once a goal is stored.
  EXPECT_FALSE(std::filesystem::exists(t->saveDir() / kFile));
}

TEST(Goals, DidItStoresTheGoalAndTheListShowsItsTick) {
  auto t = goalsList();
  openGoal(*t, 3);
  ASSERT_EQ(t->room(), ROOM_OBIETTIVO);
  // The global holds the row index, one less than the goal number, whereas the stored list below
  // holds the goal number as text: index 2, entry "3".
  EXPECT_EQ(t->g().GlobalRigaArrayCorrente, 2);
  auto* d = only<OBJ_OBIETTIVO>(*t);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->achieved());
  EXPECT_TRUE(t->hasText("I did it!"));
  EXPECT_TRUE(t->hasText("I can't!"));
  EXPECT_FALSE(spritesNamed(*t, "SPR_O15_ILLUSTRAZIONE").empty());
  tapDetail(*t, true);
  EXPECT_EQ(shownMessages(*t), std::vector<std::string>{"TARGET COMPLETED"});
  // Only the presence of the entry is checked here. The value is proved further down by clearing
  // the memory and loading the list again.
  EXPECT_EQ(t->ini(kFile, "Lists", "0").has_value(), true);
  EXPECT_EQ(t->g().ListaObiettivi, std::vector<std::string>{"3"});
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_OBIETTIVI, 30));
  t->frames(2);
  auto rs = rows(*t);
  ASSERT_EQ(rs.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(rs[k]->achieved(), k == 2) << k;
  // Read back from the file, not just remembered.
  t->g().ListaObiettivi.clear();
  openRoom(*t, ROOM_MAIN_OBIETTIVI, 15);
  EXPECT_TRUE(rows(*t)[2]->achieved());
  int ticked = 0;
  // A ticked row draws frame 1 and an open one frame 0, so the sum is the number of ticks.
  for (const DrawCall* tick : spritesNamed(*t, "SPR_CHECK")) ticked += tick->frame;
  EXPECT_EQ(ticked, 1);
  openGoal(*t, 3);
  // Looked up again because the earlier pointer belonged to a detail screen that has since been
  // left.
  d = only<OBJ_OBIETTIVO>(*t);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->achieved());
  EXPECT_TRUE(t->hasText("CLOSE"));
  EXPECT_FALSE(t->hasText("I did it!"));
  tapDetail(*t, true);
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_OBIETTIVI, 30));
  // Still one message: pressing CLOSE on an achieved goal does not complete it a second time.
  EXPECT_EQ(shownMessages(*t).size(), 1u);
}

TEST(Goals, AchievedInOrderWithoutRepeats) {
  auto t = goalsList();
  // The higher number goes first on purpose, so a list sorted by number would fail: the file must
  // keep the order of completion.
  for (int goal : {5, 2}) {
    openGoal(*t, goal);
    ASSERT_EQ(t->room(), ROOM_OBIETTIVO);
    tapDetail(*t, true);
    ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_OBIETTIVI, 30));
    t->frames(10);
  }
  EXPECT_EQ(loadListFile(t->app(), kFile), (std::vector<std::string>{"5", "2"}));
}

TEST(Goals, AGoalThatWasNotSavedIsNotCompleted) {
  auto t = goalsList();
  // A directory with the file's name makes the write fail while the rest of the save directory
  // stays usable.
  std::filesystem::create_directory(t->saveDir() / kFile);  // the list file cannot be written
  openGoal(*t, 4);
  tapDetail(*t, true);
  t->frames(10);
  EXPECT_TRUE(shownMessages(*t).empty()) << "no TARGET COMPLETED";
  EXPECT_EQ(t->room(), ROOM_OBIETTIVO);
  // The list in memory must stay empty too, or the goal would count as achieved in this session
  // without being on disk.
  EXPECT_TRUE(t->g().ListaObiettivi.empty());
  EXPECT_TRUE(t->diag().contains(kFile));

  // This works because the directory is empty. The detail screen is still open, so the same button
  // can be tried again without reopening the goal.
  std::filesystem::remove(t->saveDir() / kFile);
  tapDetail(*t, true);
  EXPECT_EQ(shownMessages(*t), std::vector<std::string>{"TARGET COMPLETED"});
  EXPECT_EQ(loadListFile(t->app(), kFile), std::vector<std::string>{"4"});
}

TEST(Goals, CantStoresNothingAndReturnsToTheList) {
  auto t = goalsList();
  openGoal(*t, 1);
  // The right button gives up: the list returns, but neither a file nor a message may result.
  tapDetail(*t, false);
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_OBIETTIVI, 30));
  EXPECT_FALSE(std::filesystem::exists(t->saveDir() / kFile));
  EXPECT_TRUE(shownMessages(*t).empty());
}

TEST(Goals, DetailHeadingByLanguage) {
  struct Case {
    const char* lingua;
    const char* heading;
    const char* text;
  } cases[] = {{"it", "Livello di difficoltà: Facile", "Fai 30 jumping jack."},
               {"es", "Grado de dificultad: EASY", "Haz 30 saltos."},
               {"en", "Level of difficulty: EASY", "Do 30 jumping jacks."}};
  for (const Case& c : cases) {
    auto t = goalsList(c.lingua);
    openGoal(*t, 1);
    auto* d = only<OBJ_OBIETTIVO>(*t);
    ASSERT_NE(d, nullptr) << c.lingua;
    EXPECT_EQ(d->heading(), c.heading);
    EXPECT_TRUE(t->hasText(c.heading));
    EXPECT_EQ(d->text(), c.text);
  }
  auto t = goalsList();
  // Goal 1 is the easy one in all three languages above; goal 2 covers the hard heading.
  openGoal(*t, 2);
  EXPECT_EQ(only<OBJ_OBIETTIVO>(*t)->heading(), "Level of difficulty: HARD");
  EXPECT_EQ(only<OBJ_OBIETTIVO>(*t)->text(), "NessunaDescrizione");  // no text file for goal 2
}

TEST(Goals, MissingLanguageKeyShowsNoDescription) {
  auto t = goalsList("en");
  openGoal(*t, 3);  // its file holds only Italian
  EXPECT_TRUE(t->hasText("NessunaDescrizione"));
}

// With the camera at 100, row 1 covers screen y 80 to 230. A release at 190 is inside the row but
// must do nothing, while the tap at 200, content y 300, opens it.
TEST(Goals, RowTapsOnlyBelowTheHeader) {
  auto t = goalsList();
  auto rs = rows(*t);
  t->rt().camera().y = 100;  // row 1 (content y 180 to 330) lies partly under the header
  t->release(200, 190);        // content y 290: camera y + 190 itself
  t->frames(3);
  EXPECT_EQ(t->room(), ROOM_MAIN_OBIETTIVI);
  // While Disattivato is 1 a tap leaves the room as it is; setting it back to 0 lets the next one
  // through.
  t->g().Disattivato = 1;
  t->tap(200, 250);
  t->frames(3);
  EXPECT_EQ(t->room(), ROOM_MAIN_OBIETTIVI);
  t->g().Disattivato = 0;
  t->tap(200, 200);
  t->frames(3);
  EXPECT_EQ(t->room(), ROOM_OBIETTIVO);
  EXPECT_EQ(t->g().GlobalRigaArrayCorrente, 0);
  // Opening a goal records the scroll position of the list, here the 100 set above.
  EXPECT_EQ(t->g().GlobalYview, 100);
}

TEST(Goals, HeaderRightHalfOpensStatistics) {
  auto t = goalsList();
  t->tap(100, 115);  // the left half is the back arrow's side: no statistics
  t->frames(1);
  EXPECT_NE(t->room(), ROOM_MAIN_STATISTICHE);
  // A second app is used so that whatever the first tap started cannot affect this one.
  auto u = goalsList();
  // Three quarters of AreaSinistra is the middle of its right half.
  u->tap(static_cast<float>(u->g().AreaSinistra) * 0.75f, 115);
  u->frames(2);
  EXPECT_EQ(u->room(), ROOM_MAIN_STATISTICHE);
  EXPECT_EQ(u->rt().roomHeight(ROOM_MAIN_STATISTICHE), 1071);
}

// Opening a detail and coming back must not replace the list's own opener, otherwise the second
// back would not reach ROOM_SETTING.
TEST(Goals, ListGoesBackWhereItWasOpenedFromAfterADetail) {
  auto t = goalsList();
  openGoal(*t, 4);
  t->back();
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_OBIETTIVI, 40));
  t->frames(10);
  t->back();
  EXPECT_TRUE(t->runUntilRoom(ROOM_SETTING, 60));
}

}  // namespace

namespace {

// Index in the last frame of the last opaque fill covering the top bar's band (0 to 79) across the
// whole width, or -1.
int lastTopBandCover(TestApp& t) {
  const auto& f = t.renderer().lastFrame();
  const float w = static_cast<float>(t.g().Larghezza);
  int found = -1;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const DrawCall& d = f[i];
    // An outline or a see-through fill would let the rows show, so neither counts as cover.
    if (d.kind != DrawCall::Kind::Rect || d.outline || d.alpha < 1) continue;
    // The size comes from the drawn corners and the place from the screen position: a fill from y
    // 100 to 180 at screen y 0 ends at 80 and covers the band. One fill must span the whole band;
    // two halves side by side do not count.
    const float top = d.screenY, bottom = d.screenY + (d.y2 - d.y), left = d.screenX, right = d.screenX + (d.x2 - d.x);
    if (top <= 0 && bottom >= 79 && left <= 0 && right >= w) found = static_cast<int>(i);
  }
  return found;
}

}  // namespace

TEST(Goals, ScrolledRowsPassUnderTheTopBar) {
  for (const char* lingua : {"it", "es", "en"}) {
    auto t = goalsList(lingua);
    t->drag(200, 800, 200, 450, 12);
    t->frames(20);
    // At more than 150, the first row's top at 180 has moved to a screen y below 30, well within
    // the band.
    ASSERT_GT(t->rt().camera().y, 150) << "the list scrolled";
    const int cover = lastTopBandCover(*t);
    ASSERT_GE(cover, 0) << "a top bar across the top of the screen";
    const auto& f = t->renderer().lastFrame();
    // What scrolls lands away from where it was drawn; none of it may show over the top bar.
    int under = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
      const DrawCall& d = f[i];
      // Equal positions mean the camera did not move the item, so it is part of the fixed frame.
      // Items starting at 79 or lower do not touch the band.
      if (d.screenY == d.y || d.screenY >= 79) continue;
      ++under;
      // Calls are drawn in index order, so a lower index than the cover means the item is painted
      // over.
      EXPECT_LT(static_cast<int>(i), cover) << lingua << ": " << d.name << " at screen y " << d.screenY;
    }
    // Without this the test would also pass when no scrolled item had been examined.
    EXPECT_GT(under, 0) << "a row lies under the top band at this scroll";
  }
}
