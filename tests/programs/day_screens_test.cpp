/*
 * Covers the three screens that show a day's exercises: the normal day, the single-exercise day
 * and the one-day program. The tests set the program, day and stored counters, open the room, and
 * follow taps on cards, placard and START bar to the preview or get-ready screen. Several start
 * from stale globals to show which ones the screen rewrites. The room has to be opened after its
 * inputs are set, and instances have to be looked up again after it is rebuilt.
 */
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "kit/start_bar.h"
#include "programs/exercise_cards.h"
#include "programs/obj_barra_riposato.h"
#include "programs/program_dialogs.h"
#include "services/program_progress.h"
#include "programs_support.h"

namespace {

// Day n of TDAYS holds: 1 -> 1 exercise, 2 -> 2, 3 -> 3, 4 -> 4, 5 -> "none" and 11, 6 -> 7.
constexpr ScreenId kDay = ROOM_MAIN_GIORNO_PROGRAMMA;
constexpr ScreenId kSingle = ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO;

// Casting to the base class gathers small and big cards alike, in the runtime's order; the tests
// rely on the first entry being exercise 1.
std::vector<ExerciseCard*> cards(TestApp& t) {
  std::vector<ExerciseCard*> out;
  for (Instance* i : t.rt().instances())
    if (auto* c = dynamic_cast<ExerciseCard*>(i)) out.push_back(c);
  return out;
}

TEST(DayScreen, CardsBySizeOfTheDay) {
  struct Case {
    int day;
    double workouts;
    const char* kind;
    double height, step;
    bool tip;
  } cases[] = {
      {1, 0, "OBJ_ITEM_ANTEPRIMA_BIG", 150, 0, true},    {1, 2, "OBJ_ITEM_ANTEPRIMA_BIG", 300, 0, false},
      {2, 5, "OBJ_ITEM_ANTEPRIMA_BIG", 225, 245, false}, {3, 5, "OBJ_ITEM_ANTEPRIMA_BIG", 205, 225, false},
      {4, 5, "OBJ_ITEM_ANTEPRIMA", 150, 170, false},
  };
  // A lone card is 150 high while the beginner's tip shares the page, and 300 once workouts have
  // been done. With more cards the step is the height plus a gap of 20, for example 225 + 20 =
  // 245; a step of 0 marks a day with one card, where it is not compared.
  for (const Case& c : cases) {
    auto t = programsApp();
    t->g().NumeroAllenamenti = c.workouts;
    openScreen(*t, kDay, "TDAYS", c.day);
    ASSERT_EQ(t->room(), kDay);
    auto cs = cards(*t);
    ASSERT_EQ(static_cast<int>(cs.size()), c.day == 4 ? 4 : c.day) << c.day;
    EXPECT_EQ(cs[0]->className(), c.kind);
    EXPECT_EQ(cs[0]->height, c.height);
    EXPECT_EQ(cs[0]->NumeroEsercizio, 1);
    EXPECT_EQ(cs[0]->IdEsercizio, "10");
    if (cs.size() > 1) { EXPECT_EQ(cs[1]->y - cs[0]->y, c.step); }
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_AVVISO"), c.tip ? 1 : 0) << c.day;
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_ANTEPRIMA_SPRITE"), static_cast<int>(cs.size()));
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_NEUTRO_SCRIPT"), 1);
    EXPECT_EQ(t->rt().instanceCount("OBJ_BARRA_START"), 1);
    EXPECT_EQ(t->g().GlobalTotaleEsercizi, static_cast<int>(cs.size()));
    EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_PROGRAMMA);
    EXPECT_EQ(t->renderer().lastBackground(), (Color{200, 80, 40}));
    EXPECT_TRUE(t->hasText("Workout Day " + std::to_string(c.day)));
  }
}

TEST(DayScreen, StartHandsTheWorkoutToTheGetReadyScreen) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  t->g().GlobalElementoCorrente = 2;
  // Left over from an earlier workout; START has to set it back to 1.
  t->g().GlobalNumeroEsercizio = 3;
  t->g().GlobalCicloCorrente = 2;
  openScreen(*t, kDay, "TNO", 1);
  EXPECT_EQ(t->g().GlobalTitoloProgramma, "Test TNO");
  EXPECT_EQ(t->g().GlobaMusicaCorrente, "SOU_MUSICA_ENERGIA");
  t->press(200, 990);
  // The reset comes with the press, before the finger is lifted.
  EXPECT_EQ(t->g().GlobalNumeroEsercizio, 1);
  t->release(200, 990);
  ASSERT_TRUE(t->runUntilRoom(ROOM_PREPARATI, 30));
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "TNO");
  EXPECT_EQ(t->g().GlobalGiornoCorrente, 1);
  EXPECT_EQ(t->g().GlobalElementoCorrente, 2);
  EXPECT_EQ(t->g().GlobalTotaleEsercizi, 2);
  EXPECT_EQ(t->g().GlobalCicloCorrente, 2);  // a START does not reset the circuit
}

TEST(DayScreen, PlacardStartsWhereItRestsAndOnlyOnce) {
  auto t = programsApp();
  openScreen(*t, kDay, "TDAYS", 2);
  auto* p = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).at(0);
  ASSERT_GT(t->rt().roomHeight(), 1024);
  // Mid-list, the same place is the second card's: the placard lies hidden under the list.
  const float y = static_cast<float>(t->g().Altezza - 100 - p->plateHeight() / 2);
  t->release(200, y);
  EXPECT_FALSE(p->acted());
  // The release went to the second card, which opens its preview.
  ASSERT_TRUE(t->runUntilRoom(ROOM_ANTEPRIMA, 30));
  EXPECT_EQ(t->g().GlobalNumeroEsercizio, 2);
  // Scrolled to the end, the plate rests right above the START bar.
  t->g().GlobalYview = 100000;
  openScreen(*t, kDay, "TDAYS", 2);
  // Opening the room again made a new placard, and the old pointer must not be used.
  p = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).at(0);
  const float yEnd = static_cast<float>(t->g().Altezza - 100 - p->plateHeight() / 2);
  t->g().GlobalNumeroEsercizio = 2;
  t->tap(200, yEnd);
  EXPECT_TRUE(p->acted());
  EXPECT_EQ(t->g().GlobalNumeroEsercizio, 1);
  // The second tap must not start another change of screen, hence the single ripple below.
  t->tap(200, yEnd);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_RIPPLE_START"), 1);
  ASSERT_TRUE(t->runUntilRoom(ROOM_PREPARATI, 30));
}

TEST(DayScreen, CardOpensItsPreviewAndRemembersTheScroll) {
  auto t = programsApp();
  openScreen(*t, kDay, "TDAYS", 3);
  auto cs = cards(*t);
  tapOn(*t, cs[1], 100, 40);
  EXPECT_EQ(t->g().GlobalIdEsercizio, "11");
  EXPECT_EQ(t->g().GlobalNumeroEsercizio, 2);
  EXPECT_EQ(t->g().GlobalYview, 0);
  ASSERT_TRUE(t->runUntilRoom(ROOM_ANTEPRIMA, 30));
}

TEST(DayScreen, GatesAndBandsStopCardTaps) {
  auto t = programsApp();
  openScreen(*t, kDay, "TDAYS", 4);
  auto cs = cards(*t);
  // The two gates are closed one at a time, so that each is shown to block a tap by itself.
  t->g().Disattivato = 1;
  tapOn(*t, cs[0], 100, 40);
  t->g().Disattivato = 0;
  t->g().PulsantiAttivi = 0;
  tapOn(*t, cs[0], 100, 40);
  t->g().PulsantiAttivi = 1;
  // Card 4 reaches under the START bar: a release there is the bar's.
  t->release(200, 1000);
  // Enough frames for a wrongly accepted tap to bring up its overlay or change the room.
  t->frames(15);
  EXPECT_EQ(t->room(), kDay);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_OVERLAY"), 0);
}

TEST(DayScreen, MissingIconIsReportedOncePerBuild) {
  auto t = programsApp();
  openScreen(*t, kDay, "TDAYS", 5);
  // A reference to the fake's running list, so the later count is a total: one message from the
  // first build and one from the second make 2.
  auto& shown = t->fakes().messages->shown;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Manca: SPR_Enone_ICONA"), 1);
  EXPECT_EQ(shown.size(), 1u);
  t->rt().restartRoom();
  t->frames(3);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Manca: SPR_Enone_ICONA"), 2);
}

TEST(DayScreen, TallDayRestartsOnceForItsHeightAndScrolls) {
  auto t = programsApp();
  openScreen(*t, kDay, "TDAYS", 6);
  const int h = t->rt().roomHeight();
  EXPECT_GT(h, 1024);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_ANTEPRIMA"), 7);  // one build's cards, not two
  // A remembered scroll comes back on the next entry.
  t->g().GlobalYview = 300;
  openScreen(*t, kDay, "TDAYS", 6);
  EXPECT_EQ(t->rt().camera().y, 300);
  EXPECT_EQ(t->rt().roomHeight(), h);
}

TEST(DayScreen, RestDayRecordsOnceAndReturnsToTheCalendar) {
  // Both day rooms must treat a rest day alike, so the whole course is run in each.
  for (ScreenId room : {kDay, kSingle}) {
    auto t = programsApp();
    openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
    t->writeIni(t->g().IniPrincipale, "InfoProgrammi", "GiornoProgrammaTNO", "2");
    openScreen(*t, room, "TNO", 2);
    EXPECT_TRUE(cards(*t).empty());
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_AVVISO"), 0);
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_NEUTRO_SCRIPT"), 0);
    EXPECT_EQ(t->rt().instanceCount("OBJ_BARRA_START"), 0);
    EXPECT_EQ(t->rt().instanceCount("OBJ_BARRA_START_BIG"), 0);
    EXPECT_TRUE(t->hasText("Rest today, see you tomorrow."));
    EXPECT_TRUE(t->hasText("Ok, see you tomorrow!"));
    EXPECT_NE(t->renderer().findSprite("SPR_RIPOSO_ESECUZIONE"), nullptr);
    // Two taps but one record: the stored day goes from 2 to 3, not to 4, and Avanzare from 0 to
    // 1.
    t->tap(200, 900);
    t->tap(200, 900);
    ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_PROGRAMMA, 30));
    const ProgramProgress p = readProgress(t->app(), "TNO");
    EXPECT_EQ(p.GiornoProgramma, 3);
    EXPECT_EQ(p.Avanzare, 1);
    // A rest day moves the program on without writing this counter.
    EXPECT_EQ(t->ini(t->g().IniPrincipale, "InfoContatori", "ContatoreTNO"), std::nullopt);
    EXPECT_EQ(t->g().GlobalNumeroEsercizio, 1);
  }
}

// ---- screen 14 ----

TEST(SingleExerciseDay, BigCardsTipForEveryoneAndPlacardFromFour) {
  for (int day : {1, 3, 4}) {
    auto t = programsApp();
    // Enough workouts to make the tip vanish on the normal day screen; here it stays.
    t->g().NumeroAllenamenti = 10;
    openScreen(*t, kSingle, "TDAYS", day);
    auto cs = cards(*t);
    ASSERT_FALSE(cs.empty());
    for (auto* c : cs) EXPECT_EQ(c->className(), "OBJ_ITEM_ANTEPRIMA_BIG");
    EXPECT_EQ(cs[0]->height, 300);
    // The distance follows the card above: a first card of 300 puts the second 320 below it.
    for (std::size_t i = 1; i < cs.size(); ++i)  // one card never lies over the next: 20 apart
      EXPECT_EQ(cs[i]->y - cs[i - 1]->y, cs[i - 1]->height + 20) << day << " card " << i;
    auto icons = all<OBJ_ITEM_ANTEPRIMA_SPRITE>(*t);
    EXPECT_EQ(icons[0]->Sprite_W, 1.5);
    EXPECT_EQ(icons[0]->SpriteOffsetY, 125);
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_AVVISO"), 1);
    EXPECT_EQ(t->rt().instanceCount("OBJ_BARRA_START_BIG"), 1);
    // The placard depends on the number of exercises, while the big START bar is there for all
    // three days.
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_NEUTRO_SCRIPT"), day >= 4 ? 1 : 0) << day;
  }
}

TEST(SingleExerciseDay, OneTapOnTheBigBarStartsOneScreenChange) {
  auto t = programsApp();
  t->g().GlobalYview = 100000;  // scrolled to the end of the page
  openScreen(*t, kSingle, "TDAYS", 4);
  auto* p = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).at(0);
  // Inside the big bar's 140, above the 100 the page reserves: the bar's alone.
  t->tap(200, static_cast<float>(t->g().Altezza - 120));
  // The tap falls in the 20 where bar and placard overlap. Had both answered, two screen changes
  // would run at once, so the bar's ripple must be there without an overlay.
  EXPECT_FALSE(p->acted());
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_RIPPLE_START"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_OVERLAY"), 0);
  ASSERT_TRUE(t->runUntilRoom(ROOM_PREPARATI, 30));
}

TEST(SingleExerciseDay, PlacardIgnoresTheSideMenu) {
  auto t = programsApp();
  t->g().GlobalYview = 100000;
  openScreen(*t, kSingle, "TDAYS", 4);
  auto* p = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).at(0);
  const float y = static_cast<float>(t->g().Altezza - 100 - p->plateHeight() / 2);
  // Same height, but to the right of the page's column; the release at x 200 then shows that the
  // height was right.
  t->release(500, y);
  EXPECT_FALSE(p->acted());
  t->release(200, y);
  EXPECT_TRUE(p->acted());
}

// ---- screen 12 ----

TEST(OneDayProgram, BuildsDayOneWithTheCursorAndStarts) {
  auto t = programsApp();
  // A stale day, also passed to the opening call, which the one-day screen must replace with 1.
  t->g().GlobalGiornoCorrente = 5;
  openScreen(*t, ROOM_MAIN_GIORNO_SINGOLO, "QUNONO", 5);
  EXPECT_EQ(t->g().GlobalGiornoCorrente, 1);
  EXPECT_EQ(t->g().GlobalElementoCorrente, 1);
  EXPECT_EQ(t->g().GlobalTotaleEsercizi, 2);
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);
  EXPECT_EQ(t->g().GlobaMusicaCorrente, "SOU_MUSICA_RELAX");
  EXPECT_TRUE(t->hasText("Daily Workout"));
  EXPECT_TRUE(t->hasText("Training Frequency"));
  EXPECT_EQ(t->rt().instanceCount("OBJ_CERCHIO_BUTTON_ROOM"), 1);
  auto cs = cards(*t);
  ASSERT_EQ(cs.size(), 2u);
  // The cards start below the tip, whose height depends on its phrase. A phrase 80 high would put
  // the first card at 496 + 80 + 70 = 646.
  EXPECT_EQ(cs[0]->y, 496 + all<OBJ_ITEM_AVVISO>(*t).at(0)->AltezzaFraseIntroduttiva + 70);
  // The placard runs the start routine.
  auto* p = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).at(0);
  EXPECT_EQ(p->ScriptDaEseguire, 116);
  t->g().GlobalYview = 100000;
  openScreen(*t, ROOM_MAIN_GIORNO_SINGOLO, "QUNONO");
  p = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).at(0);
  // A value other than 1, so that the placard's reset can be seen.
  t->g().GlobalNumeroEsercizio = 4;
  t->tap(200, static_cast<float>(t->g().Altezza - 100 - p->plateHeight() / 2));
  EXPECT_TRUE(p->acted());
  EXPECT_EQ(t->g().GlobalNumeroEsercizio, 1);
  ASSERT_TRUE(t->runUntilRoom(ROOM_PREPARATI, 30));
}

TEST(OneDayProgram, AdvanceOfferAfterMoreWorkoutsThanTheThreshold) {
  struct Case {
    const char* program;
    const char* avanzare;
    bool offered;
  } cases[] = {
      {"QUNO", "3", false},     {"QUNO", "4", true},      {"QUNONO", "9", false},
      {"QUNOZERO", "9", false}, {"QUNOMISS", "9", false}, {"QUNORES", "9", false},
  };
  // For QUNO a count of 3 is not enough and 4 is, so the threshold itself does not trigger the
  // offer. The other programs get no offer even at 9.
  for (const Case& c : cases) {
    auto t = programsApp();
    t->writeIni(t->g().IniPrincipale, "InfoAvanzatori", std::string("Avanzare") + c.program, c.avanzare);
    openScreen(*t, ROOM_MAIN_GIORNO_SINGOLO, c.program);
    EXPECT_EQ(t->rt().instanceCount("OBJ_DIALOG_AVANZA"), c.offered ? 1 : 0) << c.program << c.avanzare;
    EXPECT_EQ(t->g().Disattivato, c.offered ? 1 : 0);
    // Making the offer uses up the count; without an offer it stays as stored.
    EXPECT_EQ(readProgress(t->app(), c.program).Avanzare, c.offered ? 0 : std::stod(c.avanzare));
  }
}

TEST(OneDayProgram, AdvanceDialogButtons) {
  auto t = programsApp();
  // The lowest count that brings up the dialog for this program.
  t->writeIni(t->g().IniPrincipale, "InfoAvanzatori", "AvanzareQUNO", "4");
  openScreen(*t, ROOM_MAIN_GIORNO_SINGOLO, "QUNO");
  auto* d = all<OBJ_DIALOG_AVANZA>(*t).at(0);
  EXPECT_TRUE(t->hasText("You have completed the course. Are you ready to move on to the next level?"));
  // While it is up the screen's controls ignore taps.
  t->press(200, 990);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_RIPPLE_START"), 0);
  // Ends the refused press, so that the tap on the dialog starts with the finger up.
  t->release(200, 990);
  const float w = static_cast<float>(t->g().Larghezza - 80);
  // The centre of the card's right half, 30 above its lower edge: the button that accepts the next
  // level.
  t->tap(40 + w * 3 / 4, static_cast<float>(d->top() + d->height() - 30));
  t->frames(3);
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "TNO");
  // The dialog closed the gate, and it must be open again on the calendar that follows.
  EXPECT_EQ(t->g().Disattivato, 0);
}

}  // namespace
