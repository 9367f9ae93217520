// The workout voices with every clip as long as its recording (4 to 6 seconds for a tip): which
// clips are held back, which are cut, which overlap, and the music under them.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "player_support.h"

using namespace player_test;

namespace {

std::string clip(int id, const char* kind, const std::string& lingua = "en") {
  return "SOU_E" + std::to_string(id) + "_" + kind + "_" + lingua;
}

// Frames played one by one, noting for each clip the frame it started and the frame it was last
// heard playing.
struct Span {
  long start = -1, last = -1;
  double seconds = 0;  // shown seconds when it started
  int reps = 0;        // repetitions done when it started
};

std::map<std::string, Span> listen(Player& p, ScreenId until, const std::vector<std::string>& names) {
  std::map<std::string, Span> out;
  for (int i = 0; i < 4000 && p.t().room() != until; ++i) {
    p.frame();
    const long f = p.t().rt().frameCount();
    for (const std::string& n : names) {
      if (!p.t().audio().isPlaying(n)) continue;
      Span& s = out[n];
      if (s.start < 0) {
        s.start = f;
        s.seconds = p.g().GlobalSecondoCorrente;
        s.reps = p.g().GlobalRipetizioniEffettuate;
      }
      s.last = f;
    }
  }
  return out;
}

TEST(VoiceLengths, EachClipLastsAsLongAsItsRecording) {
  TestApp t;
  ASSERT_TRUE(t.startUp());
  // "If you can't keep up ..." of exercise 1 plays 4.7 s; "three" under a second.
  for (auto [name, atLeast, below] : {std::tuple{"SOU_E1_SENONCELAFAI_en", 130, 150}, std::tuple{"tre_en", 20, 32}}) {
    t.app().audio().play(name, 4, false);
    int frames = 0;
    while (t.audio().isPlaying(name) && frames < 400) {
      t.frames(1);
      ++frames;
    }
    EXPECT_GE(frames, atLeast) << name;
    EXPECT_LT(frames, below) << name;
  }
}

TEST(VoiceLengths, TimedTipsNeverOverlapAndEachWaitsForTheOneBefore) {
  for (const char* lingua : {"it", "es", "en"}) {
    for (double seconds : {30.0, 45.0}) {
      Player p(Day{{{8, 0, seconds}}}, {}, lingua);
      p.start();
      const std::vector<std::string> coaching = {clip(8, "SENONCELAFAI", lingua), clip(8, "CONSIGLIO_A", lingua),
                                                 clip(8, "CONSIGLIO_B", lingua)};
      auto heard = listen(p, ROOM_FINALE, coaching);
      const double moments[] = {seconds - 2, seconds - 8, seconds - 15};
      for (int k = 0; k < 3; ++k) {
        const Span& s = heard[coaching[k]];
        ASSERT_GE(s.start, 0) << coaching[k];
        if (k == 0) {
          EXPECT_EQ(s.seconds, moments[0]);
          continue;
        }
        const Span& before = heard[coaching[k - 1]];
        EXPECT_GT(s.start, before.last) << coaching[k] << " starts over " << coaching[k - 1];
        // At its own second, or held back: the frame after the clip before it ended.
        if (s.seconds != moments[k]) {
          EXPECT_EQ(s.start, before.last + 1) << coaching[k];
        }
      }
    }
  }
}

TEST(VoiceLengths, FastRepetitionsCutTheTipAndCountOverTheClip) {
  // Exercise 1 takes 1.2 s a repetition: the can't-make-it clip of repetition 1 (4.7 s) still plays
  // at repetition 3, so tip A, due there, is cut, and "three" of a 6-repetition set is heard over it.
  Player p(Day{{{1, 0, 0, 6}}});
  p.start();
  const std::string senonce = clip(1, "SENONCELAFAI"), tipA = clip(1, "CONSIGLIO_A");
  auto heard = listen(p, ROOM_FINALE, {senonce, tipA, "tre_en", "due_en", "uno_en", "stop_en"});
  ASSERT_GE(heard[senonce].start, 0);
  EXPECT_EQ(heard[senonce].reps, 1);
  EXPECT_EQ(heard.count(tipA), 0u) << "a tip whose count went by under the clip before it is not played later";
  EXPECT_EQ(heard["tre_en"].reps, 3);
  EXPECT_LE(heard["tre_en"].start, heard[senonce].last) << "the countdown is never held back";
  EXPECT_EQ(heard["due_en"].reps, 4);
  EXPECT_EQ(heard["uno_en"].reps, 5);
  EXPECT_EQ(heard["stop_en"].reps, 6);

  // Exercise 8 takes about 3 s a repetition: the clip has ended by repetition 3 and tip A plays.
  Player q(Day{{{8, 0, 0, 12}}});
  q.start();
  heard = listen(q, ROOM_FINALE, {clip(8, "SENONCELAFAI"), clip(8, "CONSIGLIO_A")});
  ASSERT_EQ(heard.count(clip(8, "CONSIGLIO_A")), 1u);
  EXPECT_EQ(heard[clip(8, "CONSIGLIO_A")].reps, 3);
  EXPECT_GT(heard[clip(8, "CONSIGLIO_A")].start, heard[clip(8, "SENONCELAFAI")].last);
}

TEST(VoiceLengths, MusicStaysLowUnderATipWhenSwitchedOffAndOnDuringIt) {
  Player p(Day{{{1, 0, 45}}});
  p.start();
  const std::string senonce = clip(1, "SENONCELAFAI");
  for (int i = 0; i < 200 && !p.t().audio().isPlaying(senonce); ++i) p.frame();
  ASSERT_TRUE(p.t().audio().isPlaying(senonce));
  p.frames(15);
  EXPECT_NEAR(p.t().audio().gain(kTrack), 0.4f, 0.01f);
  p.tap(40, 974);  // music off
  p.frames(5);
  p.tap(40, 974);  // and on again, from its beginning
  p.frames(15);
  ASSERT_TRUE(p.t().audio().isPlaying(senonce)) << "the tip is still speaking";
  ASSERT_TRUE(p.t().audio().isPlaying(kTrack));
  EXPECT_NEAR(p.t().audio().gain(kTrack), 0.4f, 0.01f) << "the track started again is lowered under the tip";
  for (int i = 0; i < 200 && p.t().audio().isPlaying(senonce); ++i) p.frame();
  p.frames(15);
  EXPECT_FLOAT_EQ(p.t().audio().gain(kTrack), 1.0f) << "and back to full gain after it";
}

TEST(VoiceLengths, AfterSkipNoVoiceStartsWhileTheRippleRuns) {
  // Skipped while "next exercise" speaks: the exercise's name, due when it ends, is not started.
  Player p(Day{{{1, 10, 30}, {2, 10, 30}}});
  p.start();
  for (int i = 0; i < 60 && !p.played("SOU_PROSSIMO_ESERCIZIO_en"); ++i) p.frame();
  ASSERT_NE(p.played("SOU_PROSSIMO_ESERCIZIO_en"), nullptr);
  p.frames(5);
  const float skipX = static_cast<float>(p.g().Larghezza - 60), skipY = 180;
  p.forget();
  p.tap(skipX, skipY);
  ASSERT_EQ(p.untilChange(20), 10);
  for (const Heard& h : p.heard()) EXPECT_FALSE(h.op == "play" && h.name != "clock") << h.name << " after Skip";

  // Skipped a few frames before "five": the countdown does not start in the silence.
  p.forget();
  for (int i = 0; i < 2000 && !(p.g().GlobalSecondoCorrente == 6 && p.t().room() == ROOM_ESECUZIONE); ++i) p.frame();
  ASSERT_EQ(p.g().GlobalSecondoCorrente, 6);
  p.frames(20);
  p.forget();
  p.tap(skipX, skipY);
  ASSERT_EQ(p.untilChange(20), 10);
  EXPECT_EQ(p.played("cinque_en"), nullptr);
}

}  // namespace
