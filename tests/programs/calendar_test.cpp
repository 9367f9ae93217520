/*
 * Exercises the program calendar, its day rows, the locked-day toast, the end-of-cycle dialogs,
 * the next-level plate and the frequency rows. Progress lives in the main ini file and is read
 * when a room is built, so a test writes it first and then opens or restarts the room. Taps go
 * through the app as a user's would, and the outcome is read from the globals, the current room,
 * the stored progress and the last frame. Disattivato ties the parts together: it is 1 while a
 * toast or dialog is up and must be back at 0 afterwards.
 */
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "programs/calendar_rows.h"
#include "programs/exercise_cards.h"
#include "programs/program_dialogs.h"
#include "services/program_progress.h"
#include "programs/test/frequency_row_screen.h"
#include "programs_support.h"

namespace {

// The rows belong to one build of the room, so fetch them again after a restart.
std::vector<OBJ_ITEM_GIORNO_PROGRAMMA*> days(TestApp& t) {
  return all<OBJ_ITEM_GIORNO_PROGRAMMA>(t);
}

// Stores the day that is open now. A number past the last day means a finished cycle: TNO has
// three days, so 4 marks them all as done. Call it before the room is opened or restarted.
void setUnlocked(TestApp& t, const std::string& program, int day) {
  t.writeIni(t.g().IniPrincipale, "InfoProgrammi", "GiornoProgramma" + program, std::to_string(day));
}

// The colour of the state circle drawn on a day row.
Color circleOf(TestApp& t, const OBJ_ITEM_GIORNO_PROGRAMMA* row) {
  // Looks in the square at the row's left end, whose side is the row's height, and takes the first
  // circle centred strictly inside it.
  for (const DrawCall& c : t.renderer().lastFrame())
    if (c.kind == DrawCall::Kind::Circle && c.x > row->x && c.x < row->x + row->height() && c.y > row->y &&
        c.y < row->y + row->height())
      return c.color;
  // Matches none of the three state colours, so a row without a circle fails the comparison.
  return Color{1, 2, 3};
}

constexpr Color kToday{251, 199, 51}, kDone{146, 217, 97}, kLocked{221, 86, 130};

TEST(Calendar, BuildsTitlesAndDaysInOrderWithTheProgramsLook) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  ASSERT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);
  EXPECT_EQ(t->g().GlobalTitoloProgramma, "Test TNO");
  EXPECT_EQ(t->g().ColoreHeader, (Color{38, 166, 154}));
  auto titles = all<OBJ_ITEM_TITOLO_PROGRAMMA>(*t);
  auto rows = days(*t);
  ASSERT_EQ(titles.size(), 1u);
  ASSERT_EQ(rows.size(), 3u);
  // The list starts under the top bar, header and frequency band; rows follow one another.
  EXPECT_EQ(titles[0]->y, 79 + 71 + 250);
  // The week title takes 80, which puts the first day at 400 + 80 = 480.
  EXPECT_EQ(rows[0]->y, titles[0]->y + 80);
  EXPECT_EQ(rows[1]->y, rows[0]->y + rows[0]->height());
  EXPECT_GT(rows[0]->height(), 120);
  // Titles count as elements too: the week title is element 1, so day 1 is element 2.
  EXPECT_EQ(rows[0]->ElementoCorrente, 2);
  EXPECT_TRUE(t->hasText("Training Frequency"));
  EXPECT_TRUE(t->hasText("Week 1"));
  EXPECT_TRUE(t->hasText("DAY 1"));
  EXPECT_TRUE(t->hasText("10 MIN"));
  EXPECT_TRUE(t->hasText("5 MIN"));
  for (const DrawCall* c : t->renderer().texts()) EXPECT_NE(c->name, "0 MIN");  // Durata 0 shows none
}

TEST(Calendar, CountsOfTheLargestIntReadTheRowsTheFilesHoldAndSaySo) {
  // A miswritten count would have the calendar and the day build two billion rows.
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "THUGE");
  ASSERT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
  // One title and two days make up the 3 elements that the diagnostic below reports in place of
  // the stored count.
  EXPECT_EQ(all<OBJ_ITEM_TITOLO_PROGRAMMA>(*t).size(), 1u);
  EXPECT_EQ(days(*t).size(), 2u);
  EXPECT_TRUE(t->diag().contains("INI_PROGRAMMA_THUGE_INFO.ini InfoElementi/NumeroElementi 2147483647 -> 3"));
  // The day file has the same kind of count, and it is cut to the 2 exercises found there.
  openScreen(*t, ROOM_MAIN_GIORNO_PROGRAMMA, "THUGE", 1);
  ASSERT_EQ(t->room(), ROOM_MAIN_GIORNO_PROGRAMMA);
  EXPECT_EQ(t->g().GlobalTotaleEsercizi, 2);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_ANTEPRIMA_SPRITE"), 2);
  EXPECT_TRUE(t->diag().contains("INI_PROGRAMMA_THUGE_GIORNO_1.ini InfoGiorno/NumeroEsercizi 2147483647 -> 2"));
}

TEST(Calendar, DayStatesFollowTheUnlockedDay) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  auto rows = days(*t);
  // Nothing is stored yet, so day 1 is the open one.
  EXPECT_EQ(circleOf(*t, rows[0]), kToday);
  EXPECT_EQ(circleOf(*t, rows[1]), kLocked);
  EXPECT_EQ(circleOf(*t, rows[2]), kLocked);

  // Days below the stored number are done, the equal one is today's and those above are locked.
  setUnlocked(*t, "TNO", 2);
  t->rt().restartRoom();
  t->frames(3);
  rows = days(*t);
  EXPECT_EQ(circleOf(*t, rows[0]), kDone);
  EXPECT_EQ(circleOf(*t, rows[1]), kToday);
  EXPECT_EQ(circleOf(*t, rows[2]), kLocked);
}

TEST(Calendar, TapOnTheUnlockedDayOpensItWithTheCursorSet) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  // A stale value, so that the 2 expected below can only come from the tap.
  t->g().GlobalElementoCorrente = 9;
  tapOn(*t, days(*t)[0], 100, 40);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA, 30));
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "TNO");
  EXPECT_EQ(t->g().GlobalGiornoCorrente, 1);
  EXPECT_EQ(t->g().GlobalElementoCorrente, 2);
}

TEST(Calendar, SingleExerciseDayOpensScreen14) {
  auto t = programsApp();
  // Day 3 has to be unlocked first, or the tap would bring up the toast instead of the room.
  setUnlocked(*t, "TNO", 3);
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  tapOn(*t, days(*t)[2], 100, 40);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO, 30));
  EXPECT_EQ(t->g().GlobalGiornoCorrente, 3);
}

TEST(Calendar, LockedDayShowsTheToastAndOpensNothing) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  tapOn(*t, days(*t)[1], 100, 40);
  auto toasts = all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(t->g().Disattivato, 1);
  EXPECT_EQ(toasts[0]->ColoreUI, (Color{128, 0, 128}));
  EXPECT_EQ(toasts[0]->QuiyTarget, t->g().Altezza / 2 - toasts[0]->AltezzaMessaggio / 2);
  // The back control is switched off while the toast is up, and must be active again once it
  // closes.
  for (Instance* b : t->rt().instances("OBJ_BACK")) EXPECT_FALSE(b->active());
  t->frames(1);
  EXPECT_TRUE(t->hasText("Training not available, you must first complete the previous ones."));
  // Releases during its first frames do nothing; from the 5th frame one closes it.
  for (int k = 2; k <= 4; ++k) {
    t->release(200, 300);
    EXPECT_EQ(all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t).size(), 1u) << "frame " << k;
  }
  t->release(200, 300);
  EXPECT_TRUE(all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t).empty());
  EXPECT_EQ(t->g().Disattivato, 0);
  for (Instance* b : t->rt().instances("OBJ_BACK")) EXPECT_TRUE(b->active());
  // Gives a room change time to happen, to show that the closing release did not also reach a day
  // row.
  t->frames(20);
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
}

TEST(Calendar, ToastDropsRestsThenSlidesAwayByItself) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  tapOn(*t, days(*t)[1], 100, 40);
  // After 30 frames the toast has dropped to its resting place. It is still there at 90 frames and
  // gone at 115.
  t->frames(30);
  auto toasts = all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NEAR(toasts[0]->top(), 364.3, 1e-6);
  t->frames(60);
  EXPECT_EQ(all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t).size(), 1u);  // 3 s at rest
  t->frames(25);
  EXPECT_TRUE(all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t).empty());
  EXPECT_EQ(t->g().Disattivato, 0);
}

TEST(Calendar, BackKeyClosesTheToastAndStaysOnTheCalendar) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  tapOn(*t, days(*t)[1], 100, 40);
  t->frames(2);
  t->back();
  // About 22 frames in, well short of the toast's own life, so it is the key that closed it.
  t->frames(20);
  EXPECT_TRUE(all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t).empty());
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(t->g().Disattivato, 0);
  t->back();  // now the key leaves as usual
  t->frames(20);
  EXPECT_EQ(t->room(), ROOM_MAIN_HOME);
}

TEST(Calendar, DebugModeOpensLockedDaysAndShowsVerifiedMinutes) {
  auto t = programsApp();
  t->g().GlobalDebug = 1;
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  // Day 1: exercises 10 and 17, 10 s pause and 30 s work each; 17 is done on both sides.
  auto rows = days(*t);
  // Exercise 10 takes 10 + 30 = 40 s, and 17 counts its work for both sides, which brings the day
  // to 2 minutes. The label shows this figure beside the 10 MIN of the program.
  EXPECT_EQ(rows[0]->verifiedMinutes(), 2);
  EXPECT_TRUE(t->hasText("VERI:2 : 10 MIN"));
  // Day 3 is still locked by the stored progress; debug mode lets the tap through.
  tapOn(*t, rows[2], 100, 40);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO, 30));
}

// ---- end of the cycle ----

template <class Dialog>
Dialog* onlyDialog(TestApp& t) {
  // Null means none or more than one, so a result that is not null also proves that the dialog was
  // not doubled.
  auto d = all<Dialog>(t);
  return d.size() == 1 ? d[0] : nullptr;
}

// Releases on one of the dialog's two buttons, in the card's bottom band.
void pressButton(TestApp& t, const EndOfCycleDialog* d, bool right) {
  // The card leaves 40 free on both sides, so its width is the screen's less 80, and the halves
  // have their centres at a quarter and three quarters of it. The height follows the card's
  // current top, so the point is right even while the card is sliding.
  const float w = static_cast<float>(t.g().Larghezza - 80);
  const float x = 40 + (right ? w * 3 / 4 : w / 4);
  t.release(x, static_cast<float>(d->top() + d->height() - 30));
}

TEST(Calendar, FinishedCycleWithRepeatAsksOnEveryBuildUntilRestarted) {
  for (const char* program : {"TRES", "TRESPRO"}) {
    auto t = programsApp();
    setUnlocked(*t, program, 4);
    // A count above zero, so that its reset when the dialog opens can be seen.
    t->writeIni(t->g().IniPrincipale, "InfoAvanzatori", std::string("Avanzare") + program, "5");
    openScreen(*t, ROOM_MAIN_PROGRAMMA, program);
    // The pointer dies with its dialog, which is why it is looked up again after the restart
    // below.
    auto* d = onlyDialog<OBJ_DIALOG_RESETTA>(*t);
    ASSERT_NE(d, nullptr) << program;
    EXPECT_TRUE(all<OBJ_DIALOG_AVANZA>(*t).empty());
    EXPECT_EQ(t->g().Disattivato, 1);
    EXPECT_EQ(readProgress(t->app(), program).Avanzare, 0);  // opening it is the offer
    EXPECT_TRUE(d->arrived());
    EXPECT_TRUE(t->hasText("Are you ready to repeat the program?"));

    pressButton(*t, d, false);  // NOT YET: every day stays done
    t->frames(2);
    EXPECT_TRUE(all<OBJ_DIALOG_RESETTA>(*t).empty());
    EXPECT_EQ(t->g().Disattivato, 0);
    // The stored day stays past the end, so the next build finds the cycle finished and asks
    // again.
    EXPECT_EQ(readProgress(t->app(), program).GiornoProgramma, 4);

    t->rt().restartRoom();
    t->frames(15);
    d = onlyDialog<OBJ_DIALOG_RESETTA>(*t);
    ASSERT_NE(d, nullptr);
    pressButton(*t, d, true);  // I'M READY: day 1 again, the screen rebuilt
    t->frames(3);
    EXPECT_EQ(readProgress(t->app(), program).GiornoProgramma, 1);
    EXPECT_TRUE(all<OBJ_DIALOG_RESETTA>(*t).empty());
    EXPECT_EQ(days(*t)[0]->GiornoSbloccato, 1);
    EXPECT_EQ(t->g().Disattivato, 0);
  }
}

TEST(Calendar, DialogButtonsWaitForTheCardToArrive) {
  auto t = programsApp();
  setUnlocked(*t, "TRES", 4);
  // The short settle of 4 catches the card while it is still moving.
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TRES", 1, 4);
  auto* d = onlyDialog<OBJ_DIALOG_RESETTA>(*t);
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(d->arrived());
  pressButton(*t, d, true);
  // Comparing pointers shows that it is the same dialog, not one closed and opened anew.
  EXPECT_EQ(onlyDialog<OBJ_DIALOG_RESETTA>(*t), d);
  t->frames(15);
  // Exactly on the centre line between the halves, nothing.
  t->release(static_cast<float>(t->g().Larghezza / 2), static_cast<float>(d->top() + d->height() - 30));
  EXPECT_EQ(onlyDialog<OBJ_DIALOG_RESETTA>(*t), d);
}

TEST(Calendar, FinishedCycleWithNoOpensNothingAndEveryDayIsDone) {
  auto t = programsApp();
  // TNO names no next level and no repeat, so its finished cycle simply stays finished.
  setUnlocked(*t, "TNO", 4);
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  EXPECT_TRUE(all<OBJ_DIALOG_RESETTA>(*t).empty());
  EXPECT_TRUE(all<OBJ_DIALOG_AVANZA>(*t).empty());
  EXPECT_EQ(t->g().Disattivato, 0);
  for (auto* r : days(*t)) EXPECT_EQ(circleOf(*t, r), kDone);
}

TEST(Calendar, NextLevelDialogRestartsOrOpensTheNextProgram) {
  auto t = programsApp();
  setUnlocked(*t, "TNEXT", 4);
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNEXT");
  auto* d = onlyDialog<OBJ_DIALOG_AVANZA>(*t);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ProssimoLivello, "TNO");
  // Here the left button does change progress, from 4 back to 1, whereas in OBJ_DIALOG_RESETTA it
  // leaves the stored day alone.
  pressButton(*t, d, false);  // NOT YET: the cycle starts again
  t->frames(3);
  EXPECT_EQ(readProgress(t->app(), "TNEXT").GiornoProgramma, 1);
  EXPECT_TRUE(all<OBJ_DIALOG_AVANZA>(*t).empty());

  // The left button has just reset the cycle, so it must be finished again before the dialog can
  // return.
  setUnlocked(*t, "TNEXT", 4);
  t->rt().restartRoom();
  t->frames(15);
  d = onlyDialog<OBJ_DIALOG_AVANZA>(*t);
  ASSERT_NE(d, nullptr);
  pressButton(*t, d, true);  // I'M READY: the next level's calendar
  t->frames(3);
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "TNO");
  EXPECT_EQ(t->g().GlobalTitoloProgramma, "Test TNO");
  // Moving on leaves the old program's finished cycle as it was.
  EXPECT_EQ(readProgress(t->app(), "TNEXT").GiornoProgramma, 4);
}

TEST(Calendar, NextLevelThatDoesNotExistIsLikeNo) {
  // Neither the dialog nor the plate may appear when the next level cannot be opened, and the
  // screen's controls must stay enabled.
  for (const char* program : {"TMISS", "TEMPTY"}) {
    auto t = programsApp();
    setUnlocked(*t, program, 4);
    openScreen(*t, ROOM_MAIN_PROGRAMMA, program);
    EXPECT_TRUE(all<OBJ_DIALOG_AVANZA>(*t).empty()) << program;
    EXPECT_TRUE(all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).empty()) << program;
    EXPECT_EQ(t->g().Disattivato, 0);
  }
}

TEST(Calendar, NextLevelPlateOpensTheNextCalendarWithoutTouchingProgress) {
  auto t = programsApp();
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNEXT");
  auto plates = all<OBJ_ITEM_NEUTRO_SCRIPT>(*t);
  // The plate is there from day 1; unlike the dialog it does not wait for the end of the cycle.
  ASSERT_EQ(plates.size(), 1u);
  EXPECT_TRUE(t->hasText("Are you ready to move on to the next level?"));
  // The page is shorter than the screen: the plate rests at its bottom.
  t->tap(200, static_cast<float>(t->g().Altezza - 30));
  t->frames(3);
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "TNO");
  // No value at all: the key was not even written with its default.
  EXPECT_EQ(t->ini(t->g().IniPrincipale, "InfoProgrammi", "GiornoProgrammaTNEXT"), std::nullopt);
  // No plate where LimiteFree is set, nor after "NO".
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TFREE");
  EXPECT_TRUE(all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).empty());
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TNO");
  EXPECT_TRUE(all<OBJ_ITEM_NEUTRO_SCRIPT>(*t).empty());
}

TEST(Calendar, TallCalendarRestartsOnceAndAsksInTheBuildThatStays) {
  auto t = programsApp();
  // 13 is past this program's last day, so the cycle counts as finished and the dialog is due.
  setUnlocked(*t, "TLONG", 13);
  t->writeIni(t->g().IniPrincipale, "InfoAvanzatori", "AvanzareTLONG", "7");
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "TLONG", 1, 15);
  // The page is taller than the screen, so the room restarts once to take its height. A single
  // scroller and a single dialog afterwards show that the restart neither doubled nor lost
  // anything.
  EXPECT_GT(t->rt().roomHeight(), t->g().Altezza);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_NE(onlyDialog<OBJ_DIALOG_AVANZA>(*t), nullptr);
  EXPECT_EQ(t->rt().camera().y, 0);
  // The scroller stays off under the dialog.
  for (Instance* s : t->rt().instances("OBJ_SCROLL_MAIN")) EXPECT_FALSE(s->active());
}

TEST(Calendar, DayOpenedAfterTheBackKeyStartsAtItsTop) {
  auto t = programsApp(true);
  setUnlocked(*t, "P75", 3);
  openScreen(*t, ROOM_MAIN_PROGRAMMA, "P75");
  t->rt().camera().y = days(*t)[0]->y - 500;  // the first days in sight
  tapOn(*t, days(*t)[0], 100, 40);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA, 30));
  t->frames(15);
  ASSERT_GT(t->rt().roomHeight(), 1024) << "a day long enough to scroll";

  // Scrolled down, a card opens its preview; closing it comes back to the same scroll.
  t->drag(200, 800, 200, 400, 12);
  t->frames(20);
  const float scrolled = t->rt().camera().y;
  // Without a real scroll the comparison after the preview would prove little.
  ASSERT_GT(scrolled, 100);
  ExerciseCard* visible = nullptr;
  // Takes a card between 300 and 700 below the camera, clear of the header above and the START bar
  // below, so that the tap reaches the card itself.
  for (Instance* i : t->rt().instances())
    if (auto* c = dynamic_cast<ExerciseCard*>(i); c && c->y > scrolled + 300 && c->y < scrolled + 700) visible = c;
  ASSERT_NE(visible, nullptr);
  tapOn(*t, visible, 100, 40);
  ASSERT_TRUE(t->runUntilRoom(ROOM_ANTEPRIMA, 40));
  t->frames(15);
  t->back();
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA, 60));
  t->frames(5);
  EXPECT_FLOAT_EQ(t->rt().camera().y, scrolled) << "the preview returns to where the day was";

  // The back key leads to the calendar; the next day opens at its top, title and cards in sight.
  t->back();
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_PROGRAMMA, 60));
  t->frames(15);
  // The calendar is scrolled again before day 2 is tapped, so the 0 expected at the end shows that
  // neither the calendar's scroll nor day 1's is carried over.
  t->rt().camera().y = days(*t)[1]->y - 500;
  tapOn(*t, days(*t)[1], 100, 40);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA, 30));
  t->frames(15);
  EXPECT_EQ(t->g().GlobalGiornoCorrente, 2);
  EXPECT_FLOAT_EQ(t->rt().camera().y, 0);
}

// The frequency rows on their test page: the unlocked day's, then the next day's.
std::unique_ptr<TestApp> frequencyRows(const std::string& program, int unlocked, const std::string& lingua = "en",
                                       bool debug = false) {
  // Built by hand because the test page must be handed over in the options before the app starts.
  TestOptions o;
  o.dataRoot = TestApp::fixture("programs");
  o.registerExtra = registerProgramsTestScreens;
  auto t = std::make_unique<TestApp>(o);
  t->startUp();
  t->g().GlobalLingua = lingua;
  t->g().GlobalDebug = debug ? 1 : 0;
  // Must come before the page opens, since the rows are made for the unlocked day and the one
  // after it.
  setUnlocked(*t, program, unlocked);
  openScreen(*t, ROOM_PROVA_FREQUENZA, program);
  return t;
}

TEST(FrequencyRow, SevenLockedWeekdaysUnderAFixedHeading) {
  for (const char* lingua : {"it", "es", "en"}) {
    auto t = frequencyRows("TNO", 1, lingua);
    auto rows = all<OBJ_ITEM_FREQUENZA_PROGRAMMA>(*t);
    ASSERT_EQ(rows.size(), 2u);
    const OBJ_ITEM_FREQUENZA_PROGRAMMA* row = rows[0];
    EXPECT_EQ(row->height(), 200);
    // The heading is the same Italian text in all three languages of the loop.
    const DrawCall* heading = t->text("Frequenza Consigliata");
    ASSERT_NE(heading, nullptr) << lingua;
    EXPECT_EQ(heading->style.color, (Color{0, 172, 255}));
    EXPECT_FLOAT_EQ(heading->y, row->y + 40);
    EXPECT_EQ(heading->style.halign, HAlign::Center);
    // Seven pink circles with a padlock at the calendar's weekday places, 113 below the top.
    const float s = static_cast<float>(t->g().AreaSinistra - 50) / 7;
    std::vector<float> xs;
    for (const DrawCall& d : t->renderer().lastFrame())
      if (d.kind == DrawCall::Kind::Circle && d.y == row->y + 113) {
        EXPECT_EQ(d.color, (Color{221, 86, 130}));
        xs.push_back(d.x);
      }
    ASSERT_EQ(xs.size(), 7u) << lingua;
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(xs[k], 25 + s / 2 + k * s, 0.01) << k;
    int locks = 0;
    for (const DrawCall& d : t->renderer().lastFrame())
      if (d.kind == DrawCall::Kind::Sprite && d.name == "SPR_ICO_LOCK" && d.y == row->y + 113) ++locks;
    EXPECT_EQ(locks, 7);
    // The dark plate across the column, its top line light.
    bool plate = false;
    // The plate is recognised by its full size, 200 high and as wide as the column, and only then
    // is its colour compared.
    for (const DrawCall& d : t->renderer().lastFrame())
      if (d.kind == DrawCall::Kind::Rect && d.y == row->y && d.y2 == row->y + 200 &&
          d.x2 - d.x == static_cast<float>(t->g().AreaSinistra))
        plate = d.color == Color{46, 46, 46};
    EXPECT_TRUE(plate);
  }
}

TEST(FrequencyRow, OpensTheDayScreenWithoutTouchingTheElement) {
  // TNO's day 3 is a single-exercise day; the frequency row opens the day screen all the same.
  auto t = frequencyRows("TNO", 3);
  // Two planted values with opposite fates: the 9 must survive the tap, while the scroll of 480
  // must become 0 so that the day opens at its top.
  t->g().GlobalElementoCorrente = 9;
  t->g().GlobalYview = 480;
  tapOn(*t, all<OBJ_ITEM_FREQUENZA_PROGRAMMA>(*t)[0], 100, 100);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA, 30));
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "TNO");
  EXPECT_EQ(t->g().GlobalGiornoCorrente, 3);
  EXPECT_EQ(t->g().GlobalElementoCorrente, 9);
  EXPECT_EQ(t->g().GlobalYview, 0);
}

TEST(FrequencyRow, LockedDayShowsTheToastEvenInDebugMode) {
  for (bool debug : {false, true}) {
    auto t = frequencyRows("TNO", 1, "en", debug);
    // The second row is the day after the unlocked one. Debug mode opens locked days on the
    // calendar's own rows, but not on this one.
    tapOn(*t, all<OBJ_ITEM_FREQUENZA_PROGRAMMA>(*t)[1], 100, 100);
    t->frames(30);
    EXPECT_EQ(t->room(), ROOM_PROVA_FREQUENZA) << "debug " << debug;
    EXPECT_EQ(all<OBJ_DIALOG_GIORNO_BLOCCATO>(*t).size(), 1u) << "debug " << debug;
    EXPECT_EQ(t->g().Disattivato, 1);
  }
}

TEST(FrequencyRow, TapsCountOnlyBelowTheHeaderWithTheGatesOpen) {
  auto t = frequencyRows("TNO", 1);
  auto* row = all<OBJ_ITEM_FREQUENZA_PROGRAMMA>(*t)[0];
  // 79 + 71 + 30 = 180 is exactly the edge, and a release there does not count.
  t->release(100, 79 + 71 + 30);  // the band's top edge: open bound
  t->frames(15);
  EXPECT_EQ(t->room(), ROOM_PROVA_FREQUENZA);
  t->g().PulsantiAttivi = 0;
  tapOn(*t, row, 100, 100);
  t->frames(15);
  EXPECT_EQ(t->room(), ROOM_PROVA_FREQUENZA);
  t->g().PulsantiAttivi = 1;
  // The same point now works, which shows that the gate, not the position, stopped the tap before.
  tapOn(*t, row, 100, 100);
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_GIORNO_PROGRAMMA, 30));
}

}  // namespace
