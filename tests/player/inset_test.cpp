// The can't-make-it inset of the execution screens: its windows, its fades and its removal; and
// Skip on the right side of a two-sided exercise.
#include <gtest/gtest.h>

#include <cmath>

#include "player/player_widgets.h"
#include "player_support.h"

using namespace player_test;

namespace {

// One frame of an execution screen as the inset stood.
struct Sample {
  ScreenId room;
  double seconds;
  int reps;
  bool present;
  float picture, backdrop;
};

std::vector<Sample> watch(Player& p, ScreenId until) {
  std::vector<Sample> out;
  for (int i = 0; i < 8000 && p.t().room() != until; ++i) {
    p.frame();
    const auto* inset = p.t().rt().find<OBJ_SENONCELAFAI>();
    out.push_back({p.t().room(), p.g().GlobalSecondoCorrente, p.g().GlobalRipetizioniEffettuate, inset != nullptr,
                   inset ? inset->pictureAlpha() : 0, inset ? inset->backdropAlpha() : 0});
  }
  return out;
}

int firstShown(const std::vector<Sample>& s, std::size_t from = 0) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (s[i].picture > 0) return static_cast<int>(i);
  return -1;
}

TEST(Inset, TimedWindowFadesInFrom17AndOutFrom6ThenGoes) {
  Player p(Day{{{1, 0, 20}}});
  p.start();
  const auto s = watch(p, ROOM_FINALE);
  const int in = firstShown(s);
  ASSERT_GE(in, 0);
  EXPECT_EQ(s[in].seconds, 17) << "inside the window 7 < s < S - 2";
  // Fading in: the picture by 0.2 a frame, the backdrop by 0.05 up to 0.2.
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(s[in + k].picture, 0.2f * (k + 1), 1e-4) << k;
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(s[in + k].backdrop, 0.05f * (k + 1), 1e-4) << k;
  EXPECT_NEAR(s[in + 10].backdrop, 0.2f, 1e-4);
  // Up through 7 seconds left; fading out once 6 show; removed when the picture is gone.
  int out = -1;
  for (int i = in + 5; i < static_cast<int>(s.size()) && out < 0; ++i)
    if (s[i].picture < 1) out = i;
  ASSERT_GT(out, 0);
  EXPECT_EQ(s[out].seconds, 6);
  EXPECT_EQ(s[out - 1].seconds, 7);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(s[out + k].picture, 0.8f - 0.2f * k, 1e-4) << k;
  EXPECT_FALSE(s[out + 4].present) << "the inset removes itself when its picture reaches 0";
  EXPECT_TRUE(s[out + 3].present);
}

TEST(Inset, IsDrawnAtTheLowerRightAboveTheCommandBar) {
  Player p(Day{{{1, 0, 20}}});
  p.start();
  p.frames(5 * 30);
  const DrawCall* picture = p.t().renderer().findSprite("SPR_E1_SENONCELAFAI");
  ASSERT_NE(picture, nullptr);
  const float W = static_cast<float>(p.g().Larghezza);
  const DrawCall* box = nullptr;
  for (const DrawCall& d : p.t().renderer().lastFrame())
    if (d.kind == DrawCall::Kind::Rect && d.color == kBlack && std::abs(d.x2 - d.x - 217) < 0.5f) box = &d;
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->y2 - box->y, 122, 0.5f);
  EXPECT_LE(box->x2, W);
  EXPECT_GT(box->x, W / 2);
  EXPECT_LE(box->y2, 924) << "above the command bar";
  EXPECT_NEAR(picture->x, (box->x + box->x2) / 2, 0.5f);
}

TEST(Inset, NeverShowsWithoutAWindowOrAPicture) {
  // Nine seconds leave no second inside 7 < s < 7; exercise 99 has no inset picture.
  for (auto [id, seconds] : {std::pair{1, 9.0}, std::pair{99, 20.0}}) {
    Player p(Day{{{id, 0, seconds}}}, {{99, "[Info]\nAnimazione=4\n[Nome]\nen=No Inset\n"}});
    p.t().allowFault("SOU_E99_");  // the made-up exercise has no voice clips either
    p.start();
    const auto s = watch(p, ROOM_FINALE);
    EXPECT_EQ(firstShown(s), -1) << id << " for " << seconds << " s";
  }
}

TEST(Inset, CountedWindowFrom2DoneStaysUpToTheEndOnEverySide) {
  // Exercise 1 on one side; exercise 17 on its right side and then, mirrored, its left side.
  struct Case {
    int id;
    std::vector<ScreenId> sides;
  };
  for (const Case& c : {Case{1, {ROOM_ESECUZIONE}}, Case{17, {ROOM_ESECUZIONE_DX, ROOM_ESECUZIONE_SX}}}) {
    Player p(Day{{{c.id, 0, 0, 20}}});
    p.start();
    const auto s = watch(p, ROOM_FINALE);
    for (ScreenId side : c.sides) {
      std::vector<Sample> on;
      for (const Sample& x : s)
        if (x.room == side) on.push_back(x);
      const int in = firstShown(on);
      ASSERT_GE(in, 0) << c.id << " on " << side;
      EXPECT_EQ(on[in].reps, 2) << c.id << " on " << side;
      bool up19 = false;
      for (const Sample& x : on) {
        if (x.reps > 2 && x.reps <= 18) { EXPECT_NEAR(x.picture, 1, 1e-4) << "at " << x.reps << " done"; }
        if (x.reps == 19) up19 = up19 || x.picture == 1;
      }
      EXPECT_TRUE(up19) << c.id << " on " << side << ": still up with one repetition to go";
    }
  }
}

TEST(SplitSkip, RightSideGoesStraightToTheLeftWithoutCurtainOrMusic) {
  Player p(Day{{{17, 0, 45}}});
  p.start();
  ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE_DX);
  p.frames(60);
  ASSERT_TRUE(p.t().audio().isPlaying(kTrack));
  p.forget();
  p.tap(static_cast<float>(p.g().Larghezza - 60), 180);
  int frames = 0;
  while (p.t().room() == ROOM_ESECUZIONE_DX && frames < 20) {
    p.frame();
    ++frames;
    if (p.t().room() != ROOM_ESECUZIONE_DX) break;
    EXPECT_FALSE(p.t().hasText("Switch Side")) << "no curtain, frame " << frames;
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_ANIMAZIONE_1"), 1) << "the animation stays, frame " << frames;
  }
  EXPECT_EQ(frames, 10) << "the ripple changes screen 10 frames later";
  EXPECT_NE(p.played("via_en"), nullptr);
  ASSERT_EQ(p.t().room(), ROOM_ESECUZIONE_SX);
  // The music Skip stopped does not come back on the left side; its toggle still shows on.
  p.frames(90);
  EXPECT_EQ(p.played(kTrack), nullptr);
  EXPECT_FALSE(p.t().audio().isPlaying(kTrack));
  EXPECT_NE(p.t().renderer().findSprite("SPR_MUSIC_ON"), nullptr);
  EXPECT_EQ(p.g().StatoMusica, 1);
}

}  // namespace
