// The settings list behind the gear: its rows on each platform, the debug blocks, the switches,
// the reminders row, the ways out and the links.
#include "core/routine_table.h"
#include "services/local_reminders.h"
#include "settings/obj_setting.h"
#include "settings_support.h"

using namespace settings_test;

namespace {

// The order counts, because the tests compare this whole list with the labels sorted by their
// height on the screen. The words are English, the default language of on().
const std::vector<std::string> kUserRows = {"Tools",
                                            "Disable Music",
                                            "Disable breathing",
                                            "Disable Voice",
                                            "Disable Notifications",
                                            "Language Setting",
                                            "Edit Units",
                                            "Policy",
                                            "Terms of Service",
                                            "Privacy Policy"};

// Puts the extra Android entry straight after "Tools", in a copy, so the shared list stays as it
// is for the other platforms.
std::vector<std::string> withCloseApp() {
  auto rows = kUserRows;
  rows.insert(rows.begin() + 1, "Close app");
  return rows;
}

}  // namespace

TEST(SettingsList, RowsByPlatformWithoutDebugMode) {
  const struct {
    PlatformKind platform;
    std::vector<std::string> rows;
  } cases[] = {{PlatformKind::Desktop, kUserRows},
               {PlatformKind::Ios, kUserRows},
               {PlatformKind::Android, withCloseApp()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    TestApp t(on(c.platform));
    ASSERT_TRUE(t.startUp());
    // Set after the start, which on the desktop leaves the flag at 1, and before the list is
    // opened, because the rows are chosen when it is built.
    t.g().GlobalDebug = 0;
    openSettingsFromHome(t);
    EXPECT_EQ(labels(t), c.rows);
    // Rows follow one another from y 350, each as tall as its label + 50.
    const auto list = listed(t);
    // The expected place is summed from the heights seen so far: a first entry 90 high at 350 puts
    // the second at 440. A wrong gap therefore shows at the first entry after it and at those that
    // follow.
    float y = 350;
    for (const auto& e : list) {
      EXPECT_FLOAT_EQ(e.y, y) << e.text;
      y += static_cast<float>(e.height);
    }
    EXPECT_TRUE(t.hasText("CLOSE"));
  }
}

TEST(SettingsList, PhonesStartWithoutDebugRowsAndDesktopListsBothBlocksInOrder) {
  for (PlatformKind phone : {PlatformKind::Android, PlatformKind::Ios}) {
    TestApp t(on(phone));
    ASSERT_TRUE(t.startUp());
    openSettingsFromHome(t);
    // One row from each debug block is looked up, the first block by its sound test and the second
    // by its last row.
    EXPECT_EQ(row(t, "ROOM_TESTA_SUONI"), nullptr);
    EXPECT_EQ(row(t, "ROOM_FINALE"), nullptr);
  }

  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  // The flag is not set here: the desktop must start with it on, and without it neither debug
  // block would be listed.
  ASSERT_EQ(t.g().GlobalDebug, 1);
  openSettingsFromHome(t);
  const std::vector<std::string> first = {"DEBUG PRINCIPALI",    "ROOM_TESTA_SUONI",  "ROOM_BENVENUTO EN",
                                          "ROOM_BENVENUTO ES",   "ROOM_BENVENUTO IT", "ANALYTICS",
                                          "ROOM_DEBUG_PULSANTI", "ROOM_VOTA_APP",     "ROOM_DEBUG_TOTALE"};
  const std::vector<std::string> second = {"Debug",
                                           "NOTIFICA DEBUG",
                                           "DISATTIVA VISUAL DEBUG",
                                           "Lista Notifiche",
                                           "RiChiedi Notifiche",
                                           "ALTRI DEBUG",
                                           "ROOM_MAIN_TRACK_CALORIE",
                                           "ROOM_MAIN_TRACK_PESO",
                                           "ROOM_AGGIORNA_PESO",
                                           "SCR_DEBUG_SETTA_PESO_ANTICO",
                                           "ROOM_PROFILO",
                                           "ROOM_MAIN_OBIETTIVI",
                                           "DEBUG STANZE GENERALI",
                                           "ROOM_NESSUNA_CONNESSIONE",
                                           "ROOM_CRITICA",
                                           "ROOM_POST_ALLENAMENTO",
                                           "ROOM_NESSUN_COACH",
                                           "ROOM_PRIMO_SOCIAL",
                                           "ROOM_COACH_INCASSA_PUNTI",
                                           "ROOM_CONDIVIDI_APP",
                                           "ROOM_PROBLEMI_FACEBOOK",
                                           "ROOM_PRIMA_RACCOLTA_PUNTI",
                                           "ROOM_FINALE"};
  // The user rows stand between the two debug blocks, so the expected list is joined in that
  // order.
  std::vector<std::string> want = first;
  want.insert(want.end(), kUserRows.begin(), kUserRows.end());
  want.insert(want.end(), second.begin(), second.end());
  EXPECT_EQ(labels(t), want);

  // A 40-unit gap after the sound test, the last welcome row and the analytics row; none elsewhere.
  const auto list = listed(t);
  // Written as i + 1 < size because size() - 1 on an empty list would wrap to a huge number and
  // the loop would read past the end.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const bool gap = list[i].text == "ROOM_TESTA_SUONI" || list[i].text == "ROOM_BENVENUTO IT" ||
                     list[i].text == "ANALYTICS";
    // For example, an "ANALYTICS" row 90 high at y 1000 puts the next at 1130, while a row without
    // a gap puts it at 1090.
    EXPECT_FLOAT_EQ(list[i + 1].y, list[i].y + static_cast<float>(list[i].height) + (gap ? 40 : 0))
        << list[i].text;
  }
  // The page ends 260 units below the bottom of the last row: one at y 4000 and 90 high gives
  // 4350. The sum is cut to a whole number, as the room height is one.
  EXPECT_EQ(t.rt().roomHeight(), static_cast<int>(list.back().y + list.back().height + 260));
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);

  // What each debug row carries: a screen by SCR_GO_ROOM, a language jump, or a debug routine.
  const struct {
    const char* label;
    int routine;
    // The number of the screen to open, or -1 for a row that runs a routine without one; the loop
    // then skips the check of RoomGoto.
    int screen;
  } rows[] = {{"ROOM_TESTA_SUONI", 163, 78},
              {"ROOM_BENVENUTO EN", 164, 7},
              {"ROOM_BENVENUTO ES", 165, 7},
              {"ROOM_BENVENUTO IT", 166, 7},
              {"ANALYTICS", 163, 80},
              {"ROOM_DEBUG_PULSANTI", 163, 74},
              {"ROOM_VOTA_APP", 163, 55},
              {"ROOM_DEBUG_TOTALE", 163, 80},
              {"NOTIFICA DEBUG", 138, -1},
              {"DISATTIVA VISUAL DEBUG", 141, -1},
              {"Lista Notifiche", 137, -1},
              {"RiChiedi Notifiche", 135, -1},
              {"ROOM_MAIN_TRACK_CALORIE", 163, 20},
              {"ROOM_MAIN_TRACK_PESO", 163, 21},
              {"ROOM_AGGIORNA_PESO", 163, 83},
              {"SCR_DEBUG_SETTA_PESO_ANTICO", 215, -1},
              {"ROOM_PROFILO", 163, 82},
              {"ROOM_MAIN_OBIETTIVI", 163, 18},
              {"ROOM_NESSUNA_CONNESSIONE", 163, 68},
              {"ROOM_CRITICA", 163, 56},
              {"ROOM_POST_ALLENAMENTO", 163, 47},
              {"ROOM_NESSUN_COACH", 163, 36},
              {"ROOM_PRIMO_SOCIAL", 163, 28},
              {"ROOM_COACH_INCASSA_PUNTI", 163, 35},
              {"ROOM_CONDIVIDI_APP", 163, 57},
              {"ROOM_PROBLEMI_FACEBOOK", 163, 37},
              {"ROOM_PRIMA_RACCOLTA_PUNTI", 163, 29},
              {"ROOM_FINALE", 163, 45}};
  // The welcome rows share screen 7 and differ by routine, 164 to 166. "ANALYTICS" and
  // "ROOM_DEBUG_TOTALE" share both routine 163 and screen 80, so only the text in
  // VariabileTemporanea tells them apart.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    OBJ_ITEM_SETTING* item = row(t, r.label);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ScriptDaEseguire, r.routine);
    if (r.screen >= 0) { EXPECT_EQ(item->RoomGoto, r.screen); }
    // The other rows must leave this text empty, so that a value meant for one row does not turn
    // up on another.
    EXPECT_EQ(item->VariabileTemporanea, std::string(r.label) == "ANALYTICS" ? "ANALYTICS" : "");
  }
}

TEST(SettingsList, TheVisualDebugRowFollowsTheFlagAtTheNextBuild) {
  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  // Changed before the list is opened, as the label is picked at the build. The row offers the
  // opposite of the current state: 0 gives "ATTIVA", while the desktop's starting state gave
  // "DISATTIVA" in the test above.
  t.g().VisualDebug = 0;
  openSettingsFromHome(t);
  ASSERT_NE(row(t, "ATTIVA VISUAL DEBUG"), nullptr);
  EXPECT_EQ(row(t, "ATTIVA VISUAL DEBUG")->ScriptDaEseguire, routine::SCR_VISUAL_DEBUG_ON);
  EXPECT_EQ(row(t, "DISATTIVA VISUAL DEBUG"), nullptr);
}

TEST(SettingsList, CloseAppOpensTheExitScreenWhoseXReturnsUnderTheSettings) {
  // Android is needed here, being the platform whose list has the "Close app" row.
  TestApp t(on(PlatformKind::Android));
  ASSERT_TRUE(t.startUp());
  openSettingsFromHome(t);
  tapRow(t, "Close app");
  ASSERT_TRUE(t.runUntilRoom(ROOM_USCITA, 5));
  t.frames(3);
  auto* x = t.rt().find<OBJ_CHIUDI>();
  ASSERT_NE(x, nullptr);
  // The button's place is in room units and a tap is in screen units, so the camera's scroll is
  // taken off: a centre at 1300 with the camera at 300 is tapped at 1000.
  t.tap(x->centreX(), x->centreY() - t.rt().camera().y);
  // The X must lead to the home screen from which the settings were opened, not back to the
  // settings list.
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
}

TEST(SettingsList, EachSwitchWritesItsKeyFlipsItsLabelAndKeepsTheScroll) {
  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  // Debug rows are left out so the switches are the only rows that matter here.
  t.g().GlobalDebug = 0;
  openSettingsFromHome(t);
  // Irregular routine numbers: each label runs its own.
  const struct {
    const char* label;
    int routine;
    const char* key;
    // A pointer to member lets one loop check a different global in each step.
    double AppGlobals::*field;
    double value;
    const char* next;
  } steps[] = {{"Disable Music", 124, "StatoMusica", &AppGlobals::StatoMusica, 0, "Enable Music"},
               {"Enable Music", 125, "StatoMusica", &AppGlobals::StatoMusica, 1, "Disable Music"},
               {"Disable breathing", 127, "StatoRespiro", &AppGlobals::StatoRespiro, 0, "Enable breathing"},
               {"Enable breathing", 126, "StatoRespiro", &AppGlobals::StatoRespiro, 1, "Disable breathing"},
               {"Disable Voice", 209, "StatoVoce", &AppGlobals::StatoVoce, 0, "Enable Voice"},
               {"Enable Voice", 210, "StatoVoce", &AppGlobals::StatoVoce, 1, "Disable Voice"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.label);
    ASSERT_NE(row(t, s.label), nullptr);
    EXPECT_EQ(row(t, s.label)->ScriptDaEseguire, s.routine);
    // The tap rebuilds the list, so the row is looked up again by its label afterwards; a pointer
    // kept from before the tap must not be used.
    tapRow(t, s.label);
    EXPECT_EQ(t.g().*s.field, s.value);
    // The file holds text and the global a number, so both are checked: 0 must be stored as "0"
    // and 1 as "1".
    EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", s.key), s.value == 1 ? "1" : "0");
    EXPECT_EQ(row(t, s.label), nullptr);
    EXPECT_NE(row(t, s.next), nullptr);
    EXPECT_EQ(t.room(), ROOM_SETTING);
  }

  // Scrolled to the bottom, a switch rebuilds the list at the same place, and so does the next opening.
  t.drag(288, 800, 288, 300, 10);
  t.frames(40);
  const float scrolled = t.rt().camera().y;
  // Without a real scroll the comparisons below would hold trivially, with 0 equal to 0.
  ASSERT_GT(scrolled, 0);
  // This row has to be in view already. tapRow drags the list when the row's middle lies outside
  // its band, and that would move the camera away from the value just read.
  tapRow(t, "Disable Voice");
  ASSERT_NE(row(t, "Enable Voice"), nullptr);
  EXPECT_FLOAT_EQ(t.rt().camera().y, scrolled);
  // The global holds the place between two visits, which is how the reopened list below can start
  // at the same scroll.
  EXPECT_DOUBLE_EQ(t.g().GlobalYviewSetting, scrolled);
  tapClose(t);
  ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
  openSettingsFromHome(t);
  EXPECT_FLOAT_EQ(t.rt().camera().y, scrolled);
}

TEST(SettingsList, RemindersRowOffersSwitchingOffUntilAskedAndOnDoesNotSchedule) {
  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  t.g().GlobalDebug = 0;
  // The test depends on this starting state, which must offer the same "Disable Notifications"
  // label as state 1 does.
  ASSERT_EQ(t.g().GlobalStatoNotifiche, 2);
  auto& notifier = *t.fakes().notifier;
  // Two waiting notifications, one with the app's reminder tag and one with other data. Switching
  // off must remove the first and leave the second.
  notifier.schedule({2027, 1, 2, 8, 0, 0}, "Come on!", "Train!", std::string(kReminderTag));
  notifier.schedule({2027, 1, 3, 8, 0, 0}, "Other", "Not ours", "elsewhere");
  openSettingsFromHome(t);
  ASSERT_NE(row(t, "Disable Notifications"), nullptr) << "state 2, never asked";
  tapRow(t, "Disable Notifications");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "0");
  // Checked with ASSERT because the next line reads the first element, which an empty list would
  // not have.
  ASSERT_EQ(notifier.pending().size(), 1u);
  EXPECT_EQ(notifier.pending()[0].data, "elsewhere");
  // The state goes from 2 to 0 and then to 1: once the switch has been used, it does not return to
  // 2.
  tapRow(t, "Enable Notifications");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "1");
  EXPECT_EQ(t.g().GlobalStatoNotifiche, 1);
  // The one left is still the "elsewhere" entry; the cancelled reminder does not come back.
  EXPECT_EQ(notifier.pending().size(), 1u) << "switching on schedules nothing by itself";
  EXPECT_NE(row(t, "Disable Notifications"), nullptr);
}

TEST(SettingsList, CloseGoesToTheScreenBelowAndHomeWhenThatIsTheSettings) {
  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  t.rt().gotoRoom(ROOM_TIPS);
  t.frames(3);
  // Set by hand to a screen other than ROOM_TIPS, the room really left, so the test shows that
  // CLOSE follows this global and not the last room visited.
  t.g().StanzaPrecedente = ROOM_MAIN_RISORSE;
  t.rt().gotoRoom(ROOM_SETTING);
  t.frames(3);
  EXPECT_EQ(t.rt().find<OBJ_SETTING>()->RoomDefinita, ROOM_MAIN_RISORSE);
  tapClose(t);
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_RISORSE, 5));

  // The settings naming themselves as the screen below would make CLOSE reopen the same list, so
  // the home screen is expected in its place.
  t.g().StanzaPrecedente = ROOM_SETTING;
  t.rt().gotoRoom(ROOM_SETTING);
  t.frames(3);
  tapClose(t);
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
}

TEST(SettingsList, TheXAndTheBackKeyReturnToThePreviousScreen) {
  // Each pass starts a fresh app, so the way out tried first leaves nothing behind for the second.
  for (bool viaBack : {false, true}) {
    TestApp t(on());
    ASSERT_TRUE(t.startUp());
    openSettingsFromHome(t, ROOM_ELENCO_ESERCIZI);
    // Opening through the gear is what records the main screen here; both ways out are then
    // expected to lead to it.
    ASSERT_EQ(t.g().StanzaPrecedente, ROOM_ELENCO_ESERCIZI);
    if (viaBack) {
      t.back();
    } else {
      auto* x = t.rt().find<OBJ_CHIUDI>();
      ASSERT_NE(x, nullptr);
      t.tap(x->centreX(), x->centreY() - t.rt().camera().y);
    }
    EXPECT_TRUE(t.runUntilRoom(ROOM_ELENCO_ESERCIZI, 5)) << (viaBack ? "back" : "X");
  }
}

TEST(SettingsList, TermsAndPrivacyRowsOpenTheirLinksAndTheAppStays) {
  TestApp t(on(PlatformKind::Desktop, "es"));
  ASSERT_TRUE(t.startUp());
  t.g().GlobalDebug = 0;
  openSettingsFromHome(t);
  // The rows are looked up by their Spanish labels, so this also fails if the list was built in
  // another language.
  tapRow(t, "Condiciones del servicio");
  tapRow(t, "Política de privacidad");
  ASSERT_EQ(t.fakes().urls->opened.size(), 2u);
  EXPECT_EQ(t.fakes().urls->opened[0].url, "https://vivakor.example/terms");
  EXPECT_EQ(t.fakes().urls->opened[1].url, "https://vivakor.example/privacy");
  // Opening a link must not change the room, which also lets the second row be tapped right after
  // the first.
  EXPECT_EQ(t.room(), ROOM_SETTING);
}

TEST(SettingsList, TextsByLanguage) {
  // No app is started: the texts are built straight from a language code and compared letter by
  // letter. A code without texts of its own, such as "fr" below, gives the English ones.
  EXPECT_EQ(SCR_TXT_SETTING("it").TxtExitApp, "Chiudi l'applicazione");
  EXPECT_EQ(SCR_TXT_SETTING("es").TxtExitApp, "Cierra la aplición");
  EXPECT_EQ(SCR_TXT_SETTING("es").TxtRespiroOn, "Reactiva Respiración");
  EXPECT_EQ(SCR_TXT_SETTING("it").TxtCambiaUnita, "Cambia Unità di Misura");
  EXPECT_EQ(SCR_TXT_SETTING("fr").TxtNotificheOn, "Enable Notifications");
  EXPECT_EQ(SCR_TXT_SETTING("es").TxtChiudi, "CIERRA");
  EXPECT_EQ(SCR_TXT_SETTING("it").TxtTitoloPolicy, "Policy");
}
