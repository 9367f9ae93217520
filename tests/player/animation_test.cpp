// The animations as the repetition counter of a counted exercise, their hold cues and breathing.
#include <gtest/gtest.h>

#include "kit/obj_animazione.h"
#include "player_support.h"

using namespace player_test;

namespace {

// The holds are cast to int because std::to_string on a double would write "2.000000"; a
// fractional hold is cut to whole seconds.
std::string exerciseIni(int kind, double startHold, double endHold, int inverse, int respiro = 0) {
  return "[Info]\nSplitCompleto=none\nAnimazione=" + std::to_string(kind) + "\nRespiro=" + std::to_string(respiro) +
         "\nSecondiContraiInizio=" + std::to_string(static_cast<int>(startHold)) +
         "\nSecondiContraiFine=" + std::to_string(static_cast<int>(endHold)) +
         "\nOrdineRespiro=0\nSequenzaInversa=" + std::to_string(inverse) + "\n[Nome]\nen=Test\n";
}

ExerciseAnimation* animation(Player& p) { return p.t().rt().find<ExerciseAnimation>(); }

struct Count {
  std::string strip;
  int frame;
};

// Plays a counted exercise of `reps` and notes the strip and frame shown at each counted repetition.
std::vector<Count> countsOf(Player& p, int reps) {
  std::vector<Count> out;
  int last = 0;
  // Leaving the execution screen also ends the loop, so the result can be shorter than `reps`;
  // callers check the size before trusting it.
  while (p.t().room() == ROOM_ESECUZIONE && static_cast<int>(out.size()) < reps) {
    p.frame();
    ExerciseAnimation* a = animation(p);
    if (!a) break;
    // The counter keeps its value over many frames, so only a change is noted, with the strip and
    // frame standing at the end of that same frame.
    if (p.g().GlobalRipetizioniEffettuate != last) {
      last = p.g().GlobalRipetizioniEffettuate;
      out.push_back({a->sprite, a->frame()});
    }
  }
  return out;
}

}  // namespace

TEST(Animations, EachKindCountsItsRepetitionAtItsOwnFrame) {
  struct Case {
    const char* what;
    int id;
    std::vector<ExerciseOverride> overrides;
    std::string strip;  // strip shown when a repetition is counted
    int frame;          // -1 = its last frame
  };
  const std::vector<Case> cases = {
      {"ping-pong, normal: the end position", 10, {{10, exerciseIni(1, 0, 0, 0)}}, "SPR_E10_ESECUZIONE", -1},
      {"ping-pong, inverse: back at the start", 6, {}, "SPR_E6_ESECUZIONE", 0},
      {"two strips: the last frame of B", 11, {}, "SPR_E11_ESECUZIONE_B", -1},
      {"three strips: the last frame of C", 15, {}, "SPR_E15_ESECUZIONE_C", -1},
      {"loop: the last frame", 1, {}, "SPR_E1_ESECUZIONE", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Zero execution seconds make the row counted, here with 3 repetitions, and zero pause seconds
    // let the day open straight on the execution screen.
    Player p(Day{{{c.id, 0, 0, 3}}}, c.overrides);
    p.start();
    ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE);
    const std::vector<Count> counts = countsOf(p, 3);
    ASSERT_EQ(counts.size(), 3u);
    for (const Count& k : counts) {
      EXPECT_EQ(k.strip, c.strip);
      EXPECT_EQ(k.frame, c.frame < 0 ? p.t().app().assets().frameCount(c.strip) - 1 : c.frame);
    }
    // The animation steps after the screen, which sees the count one frame later.
    EXPECT_EQ(p.untilChange(20), 11) << "the third repetition ends the exercise";
    // Read after the screen has changed, so a fourth cue during the closing frames would fail here
    // too.
    EXPECT_EQ(p.playCount("SOU_RIPETIZIONE"), 3);
  }
}

TEST(Animations, InverseCountingWithAStartHoldCountsTheFirstHoldBeforeAnyMovement) {
  Player p(Day{{{24, 0, 0, 2}}}, {{24, exerciseIni(1, 2, 0, 1)}});
  p.start();
  int frames = 0;
  // The cap of 200 turns a count that never comes into a failed expectation instead of an endless
  // loop.
  while (p.g().GlobalRipetizioniEffettuate == 0 && frames < 200) {
    p.frame();
    ++frames;
    if (p.g().GlobalRipetizioniEffettuate == 0) { EXPECT_EQ(animation(p)->frame(), 1) << "held at frame 1"; }
  }
  EXPECT_EQ(frames, 61) << "the 60-tick hold ends in the timers of the next frame";
}

TEST(Animations, NormalCountingWithAnEndHoldCountsNothingInATimedExercise) {
  Player p(Day{{{8, 0, 15}}});
  p.start();
  // Cleared after the start so that only the next 400 frames matter; at 30 ticks a second they
  // take about 13.3 s, inside the 15-second exercise.
  p.g().GlobalRipetizioniEffettuate = 0;
  p.frames(400);
  EXPECT_EQ(p.g().GlobalRipetizioniEffettuate, 0);
  EXPECT_EQ(p.played("SOU_RIPETIZIONE"), nullptr);
}

TEST(Animations, HoldsLongerThanTwoSecondsAreAnnouncedAndLastTheirTicks) {
  Player p(Day{{{10, 0, 20}}});  // end hold of 3 seconds
  p.start();
  ExerciseAnimation* a = animation(p);
  const int N = p.t().app().assets().frameCount("SPR_E10_ESECUZIONE");
  for (int i = 0; i < 2 * N && !p.played("SOU_CONTRAZIONE_en"); ++i) p.frame();  // to the end position
  ASSERT_NE(p.played("SOU_CONTRAZIONE_en"), nullptr);
  // The frame number is copied because played() points into the player's growing list of sounds,
  // and later frames may reallocate it.
  const long holdFrame = p.played("SOU_CONTRAZIONE_en")->frame;
  EXPECT_EQ(a->frame(), N - 2);
  // Three seconds at 30 ticks make 90, so 89 frames stop one short of the end and the single frame
  // after them must bring the movement cue.
  p.frames(89);
  EXPECT_EQ(a->frame(), N - 2) << "held for 90 ticks";
  EXPECT_EQ(p.played("SOU_MOVIMENTO_en"), nullptr);
  p.frame();
  const Heard* move = p.played("SOU_MOVIMENTO_en");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->frame - holdFrame, 90);
  EXPECT_EQ(a->frame(), N - 3) << "and back";

  // Holds of 2 seconds are not announced.
  Player q(Day{{{24, 0, 20}}});
  q.start();
  // Ten seconds of the 20-second exercise.
  q.frames(300);
  EXPECT_EQ(q.played("SOU_CONTRAZIONE_en"), nullptr);
  EXPECT_EQ(q.played("SOU_MOVIMENTO_en"), nullptr);
}

TEST(Animations, BreathingGuideOnlyOnExecutionScreensAndWhileSwitchedOn) {
  struct Case {
    bool respiroOn;
    bool heard;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    // The 5-second pause makes the day open on the get-ready screen; the 60 frames checked there
    // cover its first 2 seconds.
    Player p(Day{{{1, 5, 20}}});  // fast-breathing loop
    p.g().StatoRespiro = c.respiroOn ? 1 : 0;
    p.start();
    ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
    p.frames(60);
    EXPECT_EQ(p.played("SOU_RESPIRO_VELOCE"), nullptr) << "never on the get-ready screen";
    ASSERT_GE(p.until(ROOM_ESECUZIONE), 0);
    // About 6.7 s, so a clip restarted at each end begins near 0, 2.8 and 5.6 s, which gives the
    // three plays expected below.
    p.frames(200);  // the loop's clip lasts 2.8 s
    EXPECT_EQ(p.played("SOU_RESPIRO_VELOCE") != nullptr, c.heard);
    if (c.heard) {
      EXPECT_GE(p.playCount("SOU_RESPIRO_VELOCE"), 3) << "started again whenever it ends";
    }
  }
}

TEST(Animations, PacedBreathingAlternatesAtTheTurningPoints) {
  Player p(Day{{{12, 0, 30}}});  // two strips, paced cues, OrdineRespiro 0
  p.start();
  p.frames(300);
  std::vector<std::string> order;
  for (const Heard& h : p.heard())
    if (h.op == "play" && (h.name == "SOU_ESPIRA_PINGPONG" || h.name == "SOU_INSPIRA_PINGPONG"))
      order.push_back(h.name);
  // Stops the test before order[0] is read from an empty list, and gives the alternation check at
  // least three pairs to compare.
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[0], "SOU_ESPIRA_PINGPONG") << "out on the way to the end position";
  // Only two names pass the filter, so differing from the previous cue is enough to prove strict
  // alternation.
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]);
}
