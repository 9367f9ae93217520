// The settings list's debug rows, tapped as a tester does, each checked by the screen it opens
// or by what its routine changed.
#include <gtest/gtest.h>

#include "services/body_services.h"
#include "debug_support.h"
#include "services/local_reminders.h"

using namespace settings_test;

namespace {

// Chooses the case of the switch below, which is what counts as proof that a row did its work.
enum class Check { Screen, Lingua, Analytics, Reminder, VisualOff, Boxes, AskAgain, OldWeight };

// screen keeps -1 for rows judged without changing room, and lingua is read only for
// Check::Lingua.
struct RowCase {
  const char* label;
  Check check;
  ScreenId screen = -1;
  const char* lingua = "";
};

const RowCase kRows[] = {
    {"ROOM_TESTA_SUONI", Check::Screen, ROOM_TESTA_SUONI},
    {"ROOM_BENVENUTO EN", Check::Lingua, ROOM_BENVENUTO, "en"},
    {"ROOM_BENVENUTO ES", Check::Lingua, ROOM_BENVENUTO, "es"},
    {"ROOM_BENVENUTO IT", Check::Lingua, ROOM_BENVENUTO, "it"},
    {"ANALYTICS", Check::Analytics, ROOM_DEBUG_TOTALE},
    {"ROOM_DEBUG_PULSANTI", Check::Screen, ROOM_DEBUG_PULSANTI},
    {"ROOM_VOTA_APP", Check::Screen, ROOM_VOTA_APP},
    {"ROOM_DEBUG_TOTALE", Check::Screen, ROOM_DEBUG_TOTALE},
    {"NOTIFICA DEBUG", Check::Reminder},
    {"DISATTIVA VISUAL DEBUG", Check::VisualOff},
    {"Lista Notifiche", Check::Boxes},
    {"RiChiedi Notifiche", Check::AskAgain},
    {"ROOM_MAIN_TRACK_CALORIE", Check::Screen, ROOM_MAIN_TRACK_CALORIE},
    {"ROOM_MAIN_TRACK_PESO", Check::Screen, ROOM_MAIN_TRACK_PESO},
    {"ROOM_AGGIORNA_PESO", Check::Screen, ROOM_AGGIORNA_PESO},
    {"SCR_DEBUG_SETTA_PESO_ANTICO", Check::OldWeight},
    {"ROOM_PROFILO", Check::Screen, ROOM_PROFILO},
    {"ROOM_MAIN_OBIETTIVI", Check::Screen, ROOM_MAIN_OBIETTIVI},
    {"ROOM_NESSUNA_CONNESSIONE", Check::Screen, ROOM_NESSUNA_CONNESSIONE},
    {"ROOM_CRITICA", Check::Screen, ROOM_CRITICA},
    {"ROOM_POST_ALLENAMENTO", Check::Screen, ROOM_POST_ALLENAMENTO},
    {"ROOM_NESSUN_COACH", Check::Screen, ROOM_NESSUN_COACH},
    {"ROOM_PRIMO_SOCIAL", Check::Screen, ROOM_PRIMO_SOCIAL},
    {"ROOM_COACH_INCASSA_PUNTI", Check::Screen, ROOM_CONNETTI_FACEBOOK},  // no session: the login first
    {"ROOM_CONDIVIDI_APP", Check::Screen, ROOM_CONDIVIDI_APP},
    {"ROOM_PROBLEMI_FACEBOOK", Check::Screen, ROOM_PROBLEMI_FACEBOOK},
    {"ROOM_PRIMA_RACCOLTA_PUNTI", Check::Screen, ROOM_PRIMA_RACCOLTA_PUNTI},
    {"ROOM_FINALE", Check::Screen, ROOM_FINALE},
};

// Counts only the pending notifications that carry the reminder tag; each comparison adds 0 or 1.
std::size_t tagged(TestApp& t) {
  std::size_t n = 0;
  for (const auto& p : t.fakes().notifier->pending()) n += p.data == kReminderTag;
  return n;
}

}  // namespace

TEST(DebugRows, EveryRowOfBothBlocksReachesItsScreenOrDoesItsWork) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.label);
    // A new app for each row, so a language, room or switch changed by one row cannot affect the
    // next.
    TestApp t(on(PlatformKind::Desktop, "it"));
    ASSERT_TRUE(t.startUp());
    // Emptied so that the "ANALYTICS" found later can only have been set after this point.
    t.g().VariabileTemporanea.clear();
    // Puts a tagged reminder in place before the list is opened, so that the row showing the
    // reminders has something to show.
    t.app().notifier().schedule({2027, 1, 1, 9, 0, 0}, "Dai!", "Allenati", std::string(kReminderTag));
    // Starts from 1, so the 2 expected after asking again is a change.
    t.g().GlobalStatoNotifiche = 1;
    openSettingsFromHome(t);
    // Taken before the tap: the reminder row must add exactly one to this number, and the list row
    // must show one message for each reminder counted.
    const std::size_t before = tagged(t);
    tapRow(t, c.label);
    switch (c.check) {
      case Check::Screen:
        EXPECT_TRUE(t.runUntilRoom(c.screen, 5)) << t.roomName();
        break;
      case Check::Lingua:
        EXPECT_TRUE(t.runUntilRoom(c.screen, 5)) << t.roomName();
        EXPECT_EQ(t.g().GlobalLingua, c.lingua);
        break;
      case Check::Analytics:
        EXPECT_TRUE(t.runUntilRoom(c.screen, 5)) << t.roomName();
        EXPECT_EQ(t.g().VariabileTemporanea, "ANALYTICS");
        t.frames(1);
        EXPECT_TRUE(t.hasText("TXT_ANDROID_TRACK_ID:"));
        break;
      case Check::Reminder:
        EXPECT_EQ(tagged(t), before + 1);
        EXPECT_EQ(t.room(), ROOM_SETTING) << "the list stays";
        break;
      case Check::VisualOff:
        EXPECT_EQ(t.g().VisualDebug, 0);
        // The row is still found under its old label although the switch is already 0, because the
        // tap does not rebuild the list.
        EXPECT_NE(row(t, "DISATTIVA VISUAL DEBUG"), nullptr) << "the label waits for the next build";
        break;
      case Check::Boxes:
        EXPECT_EQ(t.fakes().messages->shown.size(), before);
        break;
      case Check::AskAgain:
        // Read from the settings file, not from the globals, so the new state has to be saved as
        // well as set.
        EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "2");
        break;
      case Check::OldWeight:
        // The entry has to be in both maps, the one read with false and the one read with true.
        EXPECT_TRUE(body::readWeightMap(t.app(), false).contains("7-7-2026"));
        EXPECT_TRUE(body::readWeightMap(t.app(), true).contains("7-7-2026"));
        break;
    }
  }
}

TEST(DebugRows, APhoneListsNoneUntilTheLanguageScreensHiddenSwitch) {
  TestApp t(on(PlatformKind::Android));
  ASSERT_TRUE(t.startUp());
  openSettingsFromHome(t);
  // Checked before the switch is used; otherwise the rows found at the end would prove nothing.
  EXPECT_EQ(row(t, "ROOM_DEBUG_PULSANTI"), nullptr);
  EXPECT_EQ(row(t, "NOTIFICA DEBUG"), nullptr);
  tapRow(t, "Language Setting");
  ASSERT_TRUE(t.runUntilRoom(ROOM_CAMBIA_LINGUA, 5));
  t.frames(2);
  // The number of taps comes from the app's settings, so the test follows a change there. A frame
  // runs after each tap so that they are handled one at a time.
  for (int i = 0; i < t.app().settings().languageSwitchTaps; ++i) {
    t.tap(150, 200);
    t.frames(1);
  }
  ASSERT_EQ(t.g().GlobalDebug, 1);
  // The settings are opened again, since the list seen earlier was built while GlobalDebug was
  // still off.
  openSettingsFromHome(t);
  EXPECT_NE(row(t, "ROOM_DEBUG_PULSANTI"), nullptr);
  EXPECT_NE(row(t, "NOTIFICA DEBUG"), nullptr);
  EXPECT_NE(row(t, "ATTIVA VISUAL DEBUG"), nullptr) << "visual debug stays off on a phone";
}
