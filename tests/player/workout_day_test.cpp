// Whole days played through the get-ready and execution screens.
#include <gtest/gtest.h>

#include "kit/obj_animazione.h"
#include "player/workout_voice.h"
#include "player_support.h"

using namespace player_test;

namespace {

// The clip names of an exercise in English.
std::string clip(int id, const char* kind) { return "SOU_E" + std::to_string(id) + "_" + kind + "_en"; }

}  // namespace

TEST(WorkoutDay, TimedDayWithCountdownRestsHearsEveryCueAtItsSecond) {
  Player p(Day{{{1, 10, 45}, {2, 7, 20}}});
  p.start();
  ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
  EXPECT_TRUE(p.t().hasText("GET READY"));
  EXPECT_TRUE(p.t().hasText("1/2"));
  // The shown seconds reach 0 with 14 frames of the count left; the screen sees it one frame
  // later and its ripple changes screen 10 frames after that.
  ASSERT_EQ(p.until(ROOM_ESECUZIONE), 10 * 30 - 2);

  // Get-ready voice of a 10-second rest.
  auto at = [&](const std::string& name) {
    const Heard* h = p.played(name);
    EXPECT_NE(h, nullptr) << name;
    return h ? h->seconds : -99;
  };
  EXPECT_EQ(at("SOU_PROSSIMO_ESERCIZIO_en"), 9);
  const Heard* prossimo = p.played("SOU_PROSSIMO_ESERCIZIO_en");
  const Heard* nome = p.played(clip(1, "NOME"));
  ASSERT_TRUE(prossimo && nome);
  EXPECT_LE(nome->seconds, 8);
  EXPECT_GE(nome->frame - prossimo->frame, 30) << "the name waits for the first clip to end";
  EXPECT_EQ(at("tre_en"), 3);
  EXPECT_EQ(at("due_en"), 2);
  EXPECT_EQ(at("uno_en"), 1);
  EXPECT_EQ(at("via_en"), 0);

  // The work of 45 seconds: coaching, countdown, stop, the track looped and stopped at 0.
  p.forget();
  ASSERT_EQ(p.until(ROOM_PREPARATI), 45 * 30 - 2);
  EXPECT_EQ(at(clip(1, "SENONCELAFAI")), 43);
  EXPECT_EQ(at(clip(1, "CONSIGLIO_A")), 37);
  EXPECT_EQ(at(clip(1, "CONSIGLIO_B")), 30);
  for (auto [name, s] : {std::pair{"cinque_en", 5}, {"quattro_en", 4}, {"tre_en", 3}, {"due_en", 2}, {"uno_en", 1}})
    EXPECT_EQ(at(name), s) << name;
  EXPECT_EQ(at("stop_en"), 0);
  const Heard* track = p.played(kTrack);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->op, "loop");
  EXPECT_EQ(track->priority, 1);
  EXPECT_FALSE(p.t().audio().isPlaying(kTrack)) << "the track stops with the timed exercise";

  // The tick: 15 frames after the countdown's first step, then every 31.
  std::vector<long> ticks;
  for (const Heard& h : p.heard())
    if (h.name == "clock" && h.room == ROOM_ESECUZIONE) ticks.push_back(h.frame);
  ASSERT_GE(ticks.size(), 3u);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 31);

  // Exercise 2: a 7-second rest has no three-two-one; the work of 20 seconds is a short schedule.
  p.forget();
  ASSERT_TRUE(p.t().hasText("2/2"));
  ASSERT_GE(p.until(ROOM_ESECUZIONE), 0);
  EXPECT_EQ(p.played("tre_en"), nullptr);
  EXPECT_NE(p.played("via_en"), nullptr);
  p.forget();
  ASSERT_GE(p.until(ROOM_FINALE), 0);
  EXPECT_EQ(at(clip(2, "SENONCELAFAI")), 15);
  EXPECT_EQ(p.played(clip(2, "CONSIGLIO_A")), nullptr);
  EXPECT_EQ(p.g().GlobalNumeroEsercizio, 1);
  EXPECT_EQ(p.g().GlobalCicloCorrente, 1);
}

TEST(WorkoutDay, WorkTimesWithoutScheduleKeepTheVoiceSilent) {
  for (double seconds : {10.0, 61.0, 90.0}) {
    Player p(Day{{{1, 0, seconds}}});
    p.start();
    ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE) << "no rest: straight to the exercise";
    ASSERT_GE(p.until(ROOM_FINALE, 4000), 0);
    for (const char* name : {"cinque_en", "uno_en", "stop_en", "SOU_E1_SENONCELAFAI_en"})
      EXPECT_EQ(p.played(name), nullptr) << name << " at " << seconds << " s";
    EXPECT_GT(p.playCount("clock"), 2) << "the tick still sounds";
  }
}

TEST(WorkoutDay, VoiceSwitchedOffSilencesOnlyTheCoaching) {
  Player p(Day{{{1, 0, 45}}});
  p.g().StatoVoce = 0;
  p.start();
  ASSERT_GE(p.until(ROOM_FINALE), 0);
  for (const char* kind : {"SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B"}) EXPECT_EQ(p.played(clip(1, kind)), nullptr);
  for (const char* name : {"cinque_en", "uno_en", "stop_en"}) EXPECT_NE(p.played(name), nullptr) << name;
}

TEST(WorkoutDay, MusicDucksUnderATipAndComesBack) {
  Player p(Day{{{1, 0, 45}}});
  p.start();
  p.frames(20 * 30);  // "can't make it" at 43 seconds left, tip A at 37, tip B at 30
  bool down = false, up = false;
  for (const auto& c : p.t().audio().history()) {
    if (c.op != "gain" || c.name != kTrack) continue;
    if (c.gain < 0.5f && c.ms == 200) down = true;
    if (c.gain == 1.0f && c.ms == 350 && down) up = true;
  }
  EXPECT_TRUE(down) << "0.4 over 200 ms under the tip";
  EXPECT_TRUE(up) << "back to full gain over 350 ms after it";
  EXPECT_FLOAT_EQ(p.t().audio().gain(kTrack), 1.0f);
}

TEST(WorkoutDay, CountedExerciseEndsAtTheTargetWithTheRepetitionVoice) {
  // Exercise 1 is a looped strip: one repetition each time its last frame shows.
  Player p(Day{{{1, 0, 0, 12}}});
  p.t().audio().setClipLength(500);  // short clips: none holds the next back
  p.start();
  ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE);
  p.frame();
  EXPECT_TRUE(p.t().hasText("0/12"));
  ASSERT_GE(p.until(ROOM_FINALE, 3000), 0);
  auto reps = [&](const std::string& name) {
    const Heard* h = p.played(name);
    EXPECT_NE(h, nullptr) << name;
    return h ? h->reps : -1;
  };
  EXPECT_EQ(reps(clip(1, "SENONCELAFAI")), 1);
  EXPECT_EQ(reps(clip(1, "CONSIGLIO_A")), 3);
  EXPECT_EQ(reps("tre_en"), 9);
  EXPECT_EQ(reps("due_en"), 10);
  EXPECT_EQ(reps("uno_en"), 11);
  EXPECT_EQ(reps("stop_en"), 12);
  EXPECT_EQ(p.played("cinque_en"), nullptr) << "five and four belong to timed exercises";
  EXPECT_EQ(p.playCount("SOU_RIPETIZIONE"), 12);
}

TEST(WorkoutDay, TwoSidedExerciseRightThenLeftWithTheCurtain) {
  Player p(Day{{{17, 0, 45}}});
  p.start();
  ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE_DX);
  p.frame();
  const DrawCall* right = p.t().renderer().findSprite("SPR_E17_ESECUZIONE_DX");
  ASSERT_NE(right, nullptr);
  EXPECT_GT(right->xscale, 0);

  // Right side: can't make it at 43, the countdown without one, change side at 1.
  p.frames(45 * 30 - 14);  // the shown seconds reach 0 in this frame
  EXPECT_EQ(p.played("SOU_E17_SENONCELAFAI_en")->seconds, 43);
  EXPECT_EQ(p.played("SOU_CAMBIA_LATO_en")->seconds, 1);
  EXPECT_EQ(p.played("uno_en"), nullptr);
  EXPECT_EQ(p.played("stop_en"), nullptr);
  EXPECT_TRUE(p.t().audio().isPlaying(kTrack)) << "the right side's track plays on";

  p.frame();  // the screen finds the end
  p.frame();
  EXPECT_TRUE(p.t().hasText("Switch Side"));
  EXPECT_TRUE(p.t().hasText("3"));
  EXPECT_EQ(p.t().rt().instanceCount("OBJ_ANIMAZIONE_1"), 0) << "the animation goes with the end of the side";
  p.frames(30);
  EXPECT_TRUE(p.t().hasText("2"));
  p.frames(30);
  EXPECT_TRUE(p.t().hasText("1"));
  p.forget();
  ASSERT_EQ(p.untilChange(), 30 + 10) << "0 about 91 frames after the end, the ripple 10 frames later";
  EXPECT_NE(p.played("via_en"), nullptr);
  ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE_SX);

  // Left side: mirrored, no track of its own, tip B at 43, then stop.
  p.forget();
  p.frame();
  const DrawCall* left = p.t().renderer().findSprite("SPR_E17_ESECUZIONE_DX");
  ASSERT_NE(left, nullptr);
  EXPECT_LT(left->xscale, 0);
  ASSERT_GE(p.until(ROOM_FINALE), 0);
  EXPECT_EQ(p.played(kTrack), nullptr) << "the left side starts no track";
  EXPECT_EQ(p.played("SOU_E17_CONSIGLIO_B_en")->seconds, 43);
  EXPECT_EQ(p.played("SOU_E17_SENONCELAFAI_en"), nullptr);
  EXPECT_NE(p.played("stop_en"), nullptr);
}

TEST(WorkoutDay, CircuitOfThreeRoundsShowsEachExerciseThreeTimes) {
  Player p(Day{{{1, 0, 15}, {17, 0, 15}}, 3});
  p.start();
  std::vector<std::string> seen;
  const float skipX = static_cast<float>(p.g().Larghezza - 60), skipY = 180;
  while (p.t().room() != ROOM_FINALE && seen.size() < 20) {
    p.frame();
    const ScreenId r = p.t().room();
    if (r == ROOM_ESECUZIONE || r == ROOM_ESECUZIONE_SX) {
      seen.push_back(p.t().hasText("1/2") ? "1/2" : p.t().hasText("2/2") ? "2/2" : "?");
      if (r == ROOM_ESECUZIONE_SX) seen.back() += " left";
    }
    if (r == ROOM_ESECUZIONE || r == ROOM_ESECUZIONE_DX || r == ROOM_ESECUZIONE_SX) {
      p.tap(skipX, skipY);
      p.untilChange(40);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1/2", "2/2 left", "1/2", "2/2 left", "1/2", "2/2 left"}));
  EXPECT_EQ(p.t().room(), ROOM_FINALE);
  EXPECT_EQ(p.g().GlobalCicloCorrente, 1);
  EXPECT_EQ(p.g().GlobalNumeroEsercizio, 1);
}

TEST(WorkoutDay, InstructionPageWaitsForStart) {
  struct Case {
    const char* lingua;
    const char* heading;
    const char* guide;
  };
  for (const Case& c : {Case{"it", "PREPARATI", "ISTRUZIONI:"}, Case{"es", "GET READY", "GUIDE:"},
                        Case{"en", "GET READY", "GUIDE:"}}) {
    Player p(Day{{{1, -1, 20}}}, {}, c.lingua);
    p.start();
    ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
    p.frames(200);
    EXPECT_EQ(p.t().room(), ROOM_PREPARATI) << "no countdown on the instruction page";
    EXPECT_TRUE(p.t().hasText(c.heading)) << c.lingua;
    EXPECT_TRUE(p.t().hasText(c.guide)) << c.lingua;
    EXPECT_TRUE(p.t().hasText("START"));
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_SKIP_ESERCIZIO"), 0);
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_AUMENTA_PAUSA"), 0);
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_TIMER_PREPARATI"), 0);
    const float W = static_cast<float>(p.g().Larghezza);
    p.tap(W - 30 - W / 2 + 20, 970);  // START
    EXPECT_EQ(p.untilChange(20), 10);
    EXPECT_EQ(p.t().room(), ROOM_ESECUZIONE);
  }
}

TEST(WorkoutDay, IncreaseRestAddsTenSecondsAndWarns) {
  Player p(Day{{{1, 12, 20}}});
  p.start();
  p.frames(2);
  EXPECT_TRUE(p.t().hasText("12"));
  p.tap(100, 480);
  p.frame();
  EXPECT_TRUE(p.t().hasText("22"));
  EXPECT_TRUE(p.t().hasText("If you increase the rest"));
  p.tap(100, 480);
  p.frame();
  EXPECT_TRUE(p.t().hasText("32"));
  const int before = 2 + 2 + 1 + 2 + 1;  // frames run on the screen so far
  EXPECT_EQ(before + p.until(ROOM_ESECUZIONE), 32 * 30 - 2) << "the rest lasts 20 seconds longer";
}

TEST(WorkoutDay, SkipHandsOverAtOnceAndStopsEverySound) {
  Player p(Day{{{1, 20, 30}, {2, 20, 30}}});
  p.start();
  p.frames(60);
  const float skipX = static_cast<float>(p.g().Larghezza - 60), skipY = 180;
  p.tap(skipX, skipY);
  EXPECT_EQ(p.t().audio().history().back().op, "stopAll");
  EXPECT_EQ(p.untilChange(20), 10);
  EXPECT_EQ(p.t().room(), ROOM_ESECUZIONE);
  p.frames(60);
  p.tap(skipX, skipY);
  EXPECT_EQ(p.untilChange(20), 10);
  EXPECT_EQ(p.t().room(), ROOM_PREPARATI);
  EXPECT_EQ(p.g().GlobalNumeroEsercizio, 2);
}

// A count another screen left behind (the exercise catalogue's, met on the way to the repeat
// offer) plays no rows the day does not have: the day ends after its own last exercise.
TEST(WorkoutDay, TheDayPlayedSaysWhereItEnds) {
  Player p(Day{{{1, 3, 5}, {2, 3, 5}}});
  p.start();
  p.g().GlobalTotaleEsercizi = 25;
  p.g().GlobalNumeroEsercizio = 1;
  p.t().rt().gotoRoom(ROOM_PREPARATI);
  int most = 0;
  for (int i = 0; i < 3000 && p.t().room() != ROOM_FINALE; ++i) {
    p.frame();
    if (p.t().room() != ROOM_FINALE) most = std::max(most, p.g().GlobalNumeroEsercizio);
  }
  EXPECT_EQ(p.t().room(), ROOM_FINALE);
  EXPECT_EQ(most, 2) << "the player went past the day's last exercise";
}

TEST(WorkoutDay, DayWithoutExercisesGoesHomeAndRecordsNothing) {
  Player p(Day{{}});
  p.g().GlobalTotaleEsercizi = 0;
  p.t().rt().gotoRoom(ROOM_PREPARATI);
  p.frames(3);
  EXPECT_EQ(p.t().room(), ROOM_MAIN_HOME);
  EXPECT_FALSE(p.t().ini("Data_1.ini", "InfoBase", "NumeroAllenamenti").has_value());
}

TEST(WorkoutDay, DebugSkipEndsCountdownsFromTheTopOfTheScreen) {
  Player p(Day{{{1, 30, 0, 20}}}, {}, "en", true);
  p.start();
  p.frames(10);
  p.tap(200, 600);  // lower down: a repetition, no skip
  p.frames(5);
  EXPECT_EQ(p.t().room(), ROOM_PREPARATI);
  p.tap(200, 40);
  EXPECT_EQ(p.untilChange(20), 11) << "the count set to 1 runs out in the next frame, then the ripple";
  ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE);
  EXPECT_EQ(p.g().GlobalRipetizioniEffettuate, 0) << "the counted exercise starts from 0";
  p.frames(2);
  p.t().rclick(200, 600);  // 300 repetitions: the screen's check in the same frame ends it
  EXPECT_EQ(p.untilChange(20), 10) << "the ripple started in the right click's frame";
  EXPECT_EQ(p.t().room(), ROOM_FINALE);
}

TEST(WorkoutDay, StoredLanguageOtherThanTheThreeSpeaksEnglish) {
  // A damaged store or an older version may leave any code: the voice follows the texts.
  for (const char* stored : {"fr", "EN", ""}) {
    SCOPED_TRACE(stored);
    Player p(Day{{{1, 10, 45}}});
    p.g().GlobalLingua = stored;
    p.start();
    ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
    EXPECT_TRUE(p.t().hasText("GET READY"));
    ASSERT_GE(p.until(ROOM_FINALE), 0);
    for (const char* name : {"SOU_PROSSIMO_ESERCIZIO_en", "tre_en", "via_en", "cinque_en", "stop_en"})
      EXPECT_NE(p.played(name), nullptr) << name;
    for (const char* kind : {"NOME", "SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B"})
      EXPECT_NE(p.played(clip(1, kind)), nullptr) << kind;
    const std::string suffix = std::string("_").append(stored);
    for (const Heard& h : p.heard()) EXPECT_FALSE(h.name.ends_with(suffix)) << h.name;
  }
}
