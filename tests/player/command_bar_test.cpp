// The command bar: pause and resume, the leave question, the sound toggles.
#include <gtest/gtest.h>

#include <tuple>

#include "player_support.h"

using namespace player_test;

namespace {

struct Bar {
  float W;
  float pauseX() const { return W - 30 - W / 2 + 20; }
  float stopX() const { return W - 20 - W / 4 + 20; }
  static constexpr float kY = 974;
};

Bar bar(Player& p) { return Bar{static_cast<float>(p.g().Larghezza)}; }

}  // namespace

TEST(CommandBar, PauseFreezesTheCountdownAndAnyTapResumesIt) {
  Player p(Day{{{1, 0, 30}}});
  p.start();
  p.frames(100);
  p.tap(bar(p).pauseX(), Bar::kY);
  const double shown = p.g().GlobalSecondoCorrente;
  EXPECT_TRUE(p.t().audio().paused());
  EXPECT_EQ(p.t().rt().instanceCount("OBJ_PAUSA_RESTART"), 1) << "the release that opened it does not close it";
  const int ticks = p.playCount("clock");
  p.frames(150);
  EXPECT_EQ(p.g().GlobalSecondoCorrente, shown);
  EXPECT_EQ(p.playCount("clock"), ticks) << "the timers stand still";
  EXPECT_FALSE(p.t().hasText("PAUSE")) << "the page covers the screen";
  p.tap(300, 300);
  EXPECT_FALSE(p.t().audio().paused());
  EXPECT_EQ(p.t().rt().instanceCount("OBJ_PAUSA_RESTART"), 0);
  p.frames(31);
  EXPECT_EQ(p.g().GlobalSecondoCorrente, shown - 1) << "the countdown goes on from where it stood";
}

TEST(CommandBar, LeaveQuestionNoAndBackResumeYesLeavesWithoutRecording) {
  Player p(Day{{{1, 0, 30}, {2, 0, 30}}, 2});
  p.start();
  p.frames(60);
  const float W = bar(p).W;
  enum class Answer { No, Back };
  for (Answer a : {Answer::No, Answer::Back}) {
    p.tap(bar(p).stopX(), Bar::kY);
    ASSERT_EQ(p.t().rt().instanceCount("OBJ_VUOI_ABBANDONARE"), 1);
    EXPECT_TRUE(p.t().hasText("Do you want to leave this workout?"));
    EXPECT_TRUE(p.t().audio().paused());
    const double shown = p.g().GlobalSecondoCorrente;
    p.tap(bar(p).pauseX(), Bar::kY);  // the bar's own buttons do nothing under the question
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_PAUSA_RESTART"), 0);
    p.frames(60);
    EXPECT_EQ(p.g().GlobalSecondoCorrente, shown);
    if (a == Answer::No) p.tap(W / 2, 600);
    else p.back();
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_VUOI_ABBANDONARE"), 0);
    EXPECT_FALSE(p.t().audio().paused());
    p.frames(31);
    EXPECT_EQ(p.g().GlobalSecondoCorrente, shown - 1);
  }

  // Into the second circuit, then YES.
  const float skipX = W - 60, skipY = 180;
  for (int i = 0; i < 2; ++i) {  // exercise 1 of circuit 2
    p.tap(skipX, skipY);
    p.untilChange(40);
  }
  ASSERT_EQ(p.g().GlobalCicloCorrente, 2);
  p.frames(5);
  p.tap(bar(p).stopX(), Bar::kY);
  const ScreenId back = p.g().StanzaPrecedente;
  p.tap(W / 2, 700);
  p.frame();
  EXPECT_EQ(p.t().room(), back);
  EXPECT_LT(back, ROOM_PREPARATI);
  EXPECT_EQ(p.g().GlobalNumeroEsercizio, 1);
  EXPECT_EQ(p.g().GlobalCicloCorrente, 1);
  EXPECT_FALSE(p.t().ini("Data_1.ini", "InfoBase", "NumeroAllenamenti").has_value()) << "nothing is recorded";
  EXPECT_FALSE(p.t().audio().isPlaying(kTrack));
}

TEST(CommandBar, SoundTogglesSwitchAndAreSavedAtOnce) {
  Player p(Day{{{1, 0, 45}}});
  p.start();
  p.frames(3);
  ASSERT_TRUE(p.t().audio().isPlaying(kTrack));
  struct Toggle {
    float x;
    const char* key;
    double AppGlobals::*field;
  };
  for (const Toggle& tg : {Toggle{40, "StatoMusica", &AppGlobals::StatoMusica},
                           Toggle{113, "StatoRespiro", &AppGlobals::StatoRespiro},
                           Toggle{186, "StatoVoce", &AppGlobals::StatoVoce}}) {
    p.tap(tg.x, Bar::kY);
    EXPECT_EQ(p.g().*tg.field, 0) << tg.key;
    EXPECT_EQ(p.t().ini("Data_1.ini", "InfoBase", tg.key), "0") << tg.key;
    p.tap(tg.x, Bar::kY);
    EXPECT_EQ(p.g().*tg.field, 1) << tg.key;
    EXPECT_EQ(p.t().ini("Data_1.ini", "InfoBase", tg.key), "1") << tg.key;
  }
  // Music back on: from its beginning, looped, at the bar's priority; breathing loop 2 again.
  int loops = 0;
  for (const Heard& h : p.heard())
    if (h.op == "loop" && h.name == kTrack) {
      ++loops;
      if (loops > 1) { EXPECT_EQ(h.priority, 2); }
    }
  EXPECT_GE(loops, 3) << "started by the screen, by the music toggle and again after the voice went off";
  EXPECT_TRUE(p.t().audio().isPlaying("SOU_RESPIRO_VELOCE"));

  // Music off stays off for the next exercise.
  p.tap(40, Bar::kY);
  p.forget();
  p.frames(40);
  EXPECT_EQ(p.played(kTrack), nullptr);
}

TEST(CommandBar, OffTogglesLookOff) {
  Player p(Day{{{1, 0, 45}}});
  p.start();
  p.frames(3);
  for (auto [x, on, off] : {std::tuple{40.0f, "SPR_MUSIC_ON", "SPR_MUSIC_OFF"},
                            std::tuple{113.0f, "SPR_RESPIRO_ON", "SPR_RESPIRO_OFF"},
                            std::tuple{186.0f, "SPR_VOCE_ON", "SPR_VOCE_OFF"}}) {
    ASSERT_NE(p.t().renderer().findSprite(on), nullptr) << on;
    p.tap(x, Bar::kY);
    p.frame();
    EXPECT_EQ(p.t().renderer().findSprite(on), nullptr) << on;
    EXPECT_NE(p.t().renderer().findSprite(off), nullptr) << off;
    // On: the symbol in the app colour on a white disc. Off: neither, so it reads as off.
    const std::string onSvg = p.t().pictureSource(on), offSvg = p.t().pictureSource(off);
    ASSERT_FALSE(onSvg.empty() || offSvg.empty());
    EXPECT_NE(onSvg.find("#eb3f79"), std::string::npos) << on;
    EXPECT_EQ(offSvg.find("#eb3f79"), std::string::npos) << off << " keeps the app colour";
    EXPECT_EQ(offSvg.find("fill=\"#ffffff\""), std::string::npos) << off << " keeps the white disc";
  }
}

// Phones are never narrower than 576 units (taller displays grow in height instead), so the
// pause button starts right of x 258 and the toggles keep their full spacing on every phone.
TEST(CommandBar, OnEveryPhoneTheTogglesStayClearOfThePauseButton) {
  struct Display {
    int w, h;
  };
  for (const Display& d : {Display{1080, 1920}, Display{1080, 2340}, Display{1080, 2520}, Display{1440, 3200}}) {
    SCOPED_TRACE(std::to_string(d.w) + "x" + std::to_string(d.h));
    Player p(Day{{{1, 0, 45}}}, {}, "en", false, d.w, d.h);
    p.start();
    p.frames(3);
    EXPECT_GE(p.g().Larghezza, 576);
    const float pauseLeft = bar(p).pauseX() - 20;
    float x = 5;
    for (const auto& [sprite, field] : {std::pair{"SPR_MUSIC_ON", &AppGlobals::StatoMusica},
                                        std::pair{"SPR_RESPIRO_ON", &AppGlobals::StatoRespiro},
                                        std::pair{"SPR_VOCE_ON", &AppGlobals::StatoVoce}}) {
      const DrawCall* icon = p.t().renderer().findSprite(sprite);
      ASSERT_NE(icon, nullptr) << sprite;
      EXPECT_FLOAT_EQ(icon->x, x) << sprite << " 73 apart";
      x += 73;
      EXPECT_LE(icon->x + 70, pauseLeft) << sprite << " is drawn under the pause button";
      p.tap(icon->x + 35, Bar::kY);  // the middle of the picture
      EXPECT_EQ(p.g().*field, 0) << sprite;
      EXPECT_EQ(p.t().rt().instanceCount("OBJ_PAUSA_RESTART"), 0) << sprite;
    }
    EXPECT_EQ(p.g().StatoMusica + p.g().StatoRespiro + p.g().StatoVoce, 0) << "each tap switched one toggle";
    p.tap(pauseLeft + 5, Bar::kY);
    EXPECT_EQ(p.t().rt().instanceCount("OBJ_PAUSA_RESTART"), 1);
  }
}

TEST(CommandBar, GetReadyScreenHasNoToggles) {
  Player p(Day{{{1, 20, 30}}});
  p.start();
  p.frames(2);
  EXPECT_EQ(p.t().renderer().findSprite("SPR_MUSIC_ON"), nullptr);
  p.tap(40, Bar::kY);
  EXPECT_EQ(p.g().StatoMusica, 1);
  EXPECT_FALSE(p.t().ini("Data_1.ini", "InfoBase", "StatoMusica").has_value());
}

// The player keeps its 1024-high layout on a taller display: the buttons and toggles stay on
// their lines, the bar's grey band reaches down to the display's foot, and the pause page and
// the leave question cover the whole display.
TEST(CommandBar, OnATallPhoneItKeepsItsLinesAndItsOverlaysCoverTheDisplay) {
  for (const int h : {1920, 2340, 2520}) {
    SCOPED_TRACE(std::to_string(h));
    Player p(Day{{{1, 0, 45}}}, {}, "en", false, 1080, h);
    p.start();
    p.frames(3);
    const float W = static_cast<float>(p.g().Larghezza), H = static_cast<float>(p.g().Altezza);
    EXPECT_FLOAT_EQ(H, 576.0f * static_cast<float>(h) / 1080);
    const DrawCall* pause = p.t().text("PAUSE");
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(pause->screenY, 974) << "the buttons' line";
    EXPECT_FLOAT_EQ(p.t().renderer().findSprite("SPR_MUSIC_ON")->screenY, Bar::kY);
    // Whether a full-width fill of `colour` reaches from `top` (or above) to the foot.
    auto filled = [&](Color colour, float top) {
      for (const DrawCall& d : p.t().renderer().lastFrame())
        if (d.kind == DrawCall::Kind::Rect && d.color == colour && d.screenX <= 0 && d.x2 >= W &&
            d.screenY <= top && d.y2 >= H)
          return true;
      return false;
    };
    EXPECT_TRUE(filled(Color{240, 240, 240}, 924)) << "the bar's band";
    p.tap(bar(p).pauseX(), Bar::kY);
    ASSERT_EQ(p.t().rt().instanceCount("OBJ_PAUSA_RESTART"), 1);
    EXPECT_TRUE(filled(p.g().ColoreHeader, 0)) << "the pause page";
    p.tap(300, 300);
    p.tap(bar(p).stopX(), Bar::kY);
    ASSERT_EQ(p.t().rt().instanceCount("OBJ_VUOI_ABBANDONARE"), 1);
    p.frame();
    EXPECT_TRUE(filled(kWhite, 0)) << "the leave question's sheet";
  }
}
