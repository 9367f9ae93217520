// A workout after the settings list's switches: music and voice off are heard as silence, and a
// language chosen on the language screen names the voice cues.
#include "player/player_support.h"
#include "settings/obj_setting.h"
#include "settings_support.h"

using namespace settings_test;
using player_test::Day;
using player_test::Player;

TEST(SettingsAndWorkout, AfterDisablingMusicAndVoiceAWorkoutPlaysNeither) {
  Player p(Day{{{1, 0, 45}}});
  openSettingsFromHome(p.t());
  tapRow(p.t(), "Disable Music");
  tapRow(p.t(), "Disable Voice");
  ASSERT_EQ(p.g().StatoMusica, 0);
  ASSERT_EQ(p.g().StatoVoce, 0);
  p.start();
  ASSERT_GE(p.until(ROOM_FINALE), 0);
  EXPECT_EQ(p.played(player_test::kTrack), nullptr);
  for (const char* kind : {"SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B"})
    EXPECT_EQ(p.played(std::string("SOU_E1_") + kind + "_en"), nullptr) << kind;
  EXPECT_NE(p.played("stop_en"), nullptr) << "the countdown voice is not coaching";
}

TEST(SettingsAndWorkout, TheChosenLanguageNamesTheWorkoutsClips) {
  Player p(Day{{{1, 0, 45}}});
  openSettingsFromHome(p.t());
  tapRow(p.t(), "Language Setting");
  ASSERT_TRUE(p.t().runUntilRoom(ROOM_CAMBIA_LINGUA, 5));
  p.t().frames(2);
  tapRow(p.t(), "Español");
  tapClose(p.t());
  ASSERT_TRUE(p.t().runUntilRoom(ROOM_MAIN_HOME, 5));
  p.start();
  ASSERT_GE(p.until(ROOM_FINALE), 0);
  EXPECT_NE(p.played("stop_es"), nullptr);
  EXPECT_NE(p.played("SOU_E1_CONSIGLIO_A_es"), nullptr);
  EXPECT_EQ(p.played("stop_en"), nullptr);
}
