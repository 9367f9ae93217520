// The coaching moments of the workout voice, by mode, length and side.
#include <gtest/gtest.h>

#include "player/workout_voice.h"

using player::kMai;
using player::VoiceSide;

TEST(VoiceSchedule, MomentsByLengthAndSide) {
  // Timed rows fill S and leave N at 0, counted rows the reverse. The expected moments are seconds
  // left when timed, repetitions done when counted, and kMai where that clip has no moment.
  struct Case {
    bool counted;
    double S;
    int N;
    VoiceSide side;
    bool armed;
    double cant, a, b;
  };
  // The 45-second row without a side expects 45 - 2 = 43, 45 - 8 = 37 and 45 - 15 = 30. Rows of 14
  // and 61 seconds expect an unarmed schedule.
  const Case cases[] = {
      {false, 14, 0, VoiceSide::Nessuno, false, kMai, kMai, kMai},
      {false, 20, 0, VoiceSide::Nessuno, true, 15, kMai, kMai},
      {false, 20, 0, VoiceSide::Destra, true, 18, kMai, kMai},
      {false, 20, 0, VoiceSide::Sinistra, true, kMai, kMai, 18},
      {false, 45, 0, VoiceSide::Nessuno, true, 43, 37, 30},
      {false, 45, 0, VoiceSide::Destra, true, 43, kMai, kMai},
      {false, 45, 0, VoiceSide::Sinistra, true, kMai, kMai, 43},
      {false, 60, 0, VoiceSide::Sinistra, true, 57, 40, 20},
      {false, 61, 0, VoiceSide::Nessuno, false, kMai, kMai, kMai},
      {true, 0, 12, VoiceSide::Nessuno, true, 1, 3, kMai},
      {true, 0, 12, VoiceSide::Sinistra, true, kMai, kMai, 2},
      {true, 0, 30, VoiceSide::Nessuno, true, 3, 10, 20},
      {true, 0, 30, VoiceSide::Destra, true, 3, 15, kMai},
      {true, 0, 25, VoiceSide::Sinistra, true, kMai, kMai, 13},  // a half rounds up
  };
  for (const Case& c : cases) {
    const auto v = player::voiceSchedule(c.counted, c.S, c.N, c.side);
    SCOPED_TRACE(testing::Message() << (c.counted ? "counted " : "timed ") << c.S << "/" << c.N);
    EXPECT_EQ(v.armed, c.armed);
    // Compared exactly, so moments must already be whole: 25 repetitions on the left give 12.5,
    // expected as 13.
    EXPECT_EQ(v.cantMakeIt, c.cant);
    EXPECT_EQ(v.tipA, c.a);
    EXPECT_EQ(v.tipB, c.b);
  }
}
