// The debug rows' routines, run by number from a settings-style row as the settings list runs
// them, and looked at in the stores, the notifier and the screens they change.
#include <gtest/gtest.h>

#include "core/routine_table.h"
#include "core/stores.h"
#include "debug/debug_routines.h"
#include "debug_support.h"
#include "home/obj_main_home.h"
#include "kit/list_rows.h"
#include "settings/reminders_prompt.h"

namespace {

const std::string kTag(kReminderTag);
constexpr const char* kKgMap = "QuorvatTraPesoInKg_01.dat";
constexpr const char* kLbMap = "QuorvatTraPesoInLb_01.dat";

// The pending notifications that carry the reminder tag, copied in the notifier's order. The list
// test compares ids by position and relies on that order.
std::vector<PendingNotification> pendingTagged(TestApp& t) {
  std::vector<PendingNotification> out;
  for (auto& n : t.fakes().notifier->pending())
    if (n.data == kTag) out.push_back(n);
  return out;
}

// Runs routine `number` as the settings list does: a tap on a row that holds it.
OBJ_ITEM_SETTING* rowOn(ProvaScreen& s, int number) {
  // tapRow aims at a fixed point, (200, 420), that lies on a row placed here. Move one and the
  // other has to follow.
  auto* row = s.runtime().create<OBJ_ITEM_SETTING>(75, 400);
  row->TestoItem = "DEBUG";
  row->AltezzaTesto = 30;
  row->ScriptDaEseguire = number;
  return row;
}

void tapRow(TestApp& t) {
  t.tap(200, 420);
  t.frames(3);
}

// An app that is already started when the constructor returns. The check is an EXPECT because the
// ASSERT macros return from the function and cannot be used in a constructor.
struct Started {
  explicit Started(TestOptions o) : t(std::move(o)) { EXPECT_TRUE(t.startUp()); }
  TestApp t;
};

// Starts an app and opens the test screen with one row that runs the given routine. The result is
// held by pointer so that the tests can keep a reference to its app.
std::unique_ptr<Started> withRow(int number, TestOptions o = debugOptions(),
                                 std::function<void(OBJ_ITEM_SETTING&)> fields = {}) {
  // The builder takes its values by copy because it runs when the room is opened, and again on
  // each later visit; tests that go to home and back get a fresh row with the same routine.
  auto s = std::make_unique<Started>(withProvaScreen(std::move(o), [number, fields](ProvaScreen& scr) {
    auto* row = rowOn(scr, number);
    // Runs after the row's defaults are set, so it can replace them. Calling an empty
    // std::function would throw, hence the test.
    if (fields) fields(*row);
  }));
  openRoom(s->t, kProvaRoom);
  return s;
}

}  // namespace

TEST(DebugReminder, SchedulesOneGiornoAReminderTwoMinutesAheadAtSecondZero) {
  struct Case {
    DateTime now, expected;
  };
  // Two minutes are added and the seconds dropped, so the wait is under two minutes unless the
  // second is already 0: 10:59:42 gives 11:01:00, 78 seconds later. The second and third cases
  // carry over into the next day and the next year.
  const Case cases[] = {
      {{2026, 12, 26, 10, 59, 42}, {2026, 12, 26, 11, 1, 0}},
      {{2026, 12, 26, 23, 59, 5}, {2026, 12, 27, 0, 1, 0}},
      {{2026, 12, 31, 23, 58, 30}, {2027, 1, 1, 0, 0, 0}},
      {{2026, 6, 3, 8, 15, 0}, {2026, 6, 3, 8, 17, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(formatDateTime(c.now));
    // Each case gets an app of its own, so a reminder from an earlier case is never counted.
    auto s = withRow(routine::SCR_NOTIFICA_DEBUG, debugOptions("it"));
    TestApp& t = s->t;
    const std::size_t before = t.fakes().notifier->pending().size();
    // Set once the screen is up and just before the tap, since the routine reads the clock when it
    // runs.
    t.calendar().set(c.now);
    tapRow(t);
    const auto all = t.fakes().notifier->pending();
    ASSERT_EQ(all.size(), before + 1);
    const PendingNotification& n = all.back();
    EXPECT_EQ(formatDateTime(n.when), formatDateTime(c.expected));
    EXPECT_EQ(n.data, "daily_workout");
    const TxtPushNotification txt = SCR_TXT_PUSH_NOTIFICATION("it");
    EXPECT_EQ(n.title, txt.TxtTitoloNotificaGiornoA);
    EXPECT_EQ(n.text, txt.TxtTestoNotificaGiornoA);
    // The log line carries the moment of the tap, not the time the reminder is due, cut to its
    // first 16 characters.
    EXPECT_TRUE(t.diag().contains("Notifica Push Settata: " + formatDateTime(c.now).substr(0, 16)));
  }
}

TEST(DebugReminderList, OneBoxPerPendingReminderWithItsIdAndNoneForOthers) {
  auto s = withRow(routine::SCR_LISTA_NOTIFICHE);
  TestApp& t = s->t;
  // A reference to the live list of boxes: clearing it empties the fake's record, and boxes shown
  // later appear in it.
  auto& boxes = t.fakes().messages->shown;
  tapRow(t);
  EXPECT_TRUE(boxes.empty()) << "nothing pending, nothing shown";

  // The user answers the reminders prompt: six tagged reminders, and one of another kind.
  openRemindersPrompt(t.app());
  t.frames(1);
  auto* p = t.rt().find<OBJ_PUSH_NOTIFICATION>();
  ASSERT_NE(p, nullptr);
  // The vertical middle of the button with index 1, the answer that schedules the reminders.
  t.tap(static_cast<float>(t.g().Larghezza / 2), p->buttonTop(1) + p->PulsantiH / 2);
  t.frames(OBJ_PUSH_NOTIFICATION::kAnswerFrames + 30);
  // A seventh notification with another tag. It must get no box, yet still be pending at the end.
  t.app().notifier().schedule({2027, 1, 1, 9, 0, 0}, "Altro", "Altro", "coach");
  const auto tagged = pendingTagged(t);
  ASSERT_EQ(tagged.size(), 6u);

  openRoom(t, kProvaRoom);
  boxes.clear();
  tapRow(t);
  ASSERT_EQ(boxes.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(boxes[i], std::to_string(tagged[i].id));
  EXPECT_EQ(t.fakes().notifier->pending().size(), 7u) << "listing cancels nothing";
}

TEST(DebugAskAgain, StoresNeverAskedSoHomeOffersThePromptAgainAfterAWorkout) {
  auto s = withRow(routine::SCR_DEBUG_RICHIEDI_NOTIFICHE);
  TestApp& t = s->t;
  t.app().notifier().schedule({2027, 1, 1, 9, 0, 0}, "Come on!", "Train", kTag);
  // Store and globals are given the same values, so the result does not depend on which of the two
  // a screen reads. The status starts at 1 to make the change to 2 visible.
  ASSERT_TRUE(writeSetting(t.app(), SettingsFile::kInfoBase, "GlobalStatoNotifiche", 1));
  ASSERT_TRUE(writeSetting(t.app(), SettingsFile::kInfoBase, "NumeroAllenamenti", 1));
  t.g().GlobalStatoNotifiche = 1;
  t.g().NumeroAllenamenti = 1;
  tapRow(t);
  EXPECT_EQ(t.g().GlobalStatoNotifiche, 2);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalStatoNotifiche"), "2");
  EXPECT_EQ(pendingTagged(t).size(), 1u) << "pending reminders are left as they are";

  // Home offers the prompt when it is built with status 2 and at least this one workout counted.
  openRoom(t, ROOM_MAIN_HOME);
  t.frames(2);
  EXPECT_NE(t.rt().find<OBJ_PUSH_NOTIFICATION>(), nullptr);
}

TEST(VisualDebug, TheTwoRowsFlipTheFlagAndHomeFollowsAtItsNextBuild) {
  auto s = withRow(routine::SCR_VISUAL_DEBUG_OFF);
  TestApp& t = s->t;
  ASSERT_EQ(t.g().VisualDebug, 1);
  // Home is first seen with the overlay and the exercise entry on; otherwise their absence further
  // down would prove nothing.
  openRoom(t, ROOM_MAIN_HOME);
  t.frames(1);
  EXPECT_TRUE(t.rt().performanceOverlay());
  EXPECT_TRUE(t.hasText("DEBUG ESERCIZI"));

  openRoom(t, kProvaRoom);
  tapRow(t);
  EXPECT_EQ(t.g().VisualDebug, 0);
  EXPECT_EQ(t.g().GlobalDebug, 1) << "debug mode itself stays on";
  openRoom(t, ROOM_MAIN_HOME);
  t.frames(1);
  EXPECT_FALSE(t.rt().performanceOverlay());
  EXPECT_FALSE(t.hasText("DEBUG ESERCIZI"));

  // Run straight from the table with no row, which shows that the routine needs none.
  ASSERT_TRUE(t.app().routines().run(routine::SCR_VISUAL_DEBUG_ON, t.app(), nullptr));
  EXPECT_EQ(t.g().VisualDebug, 1);
  EXPECT_FALSE(t.rt().performanceOverlay()) << "nothing changes until home is built again";
  openRoom(t, ROOM_MAIN_HOME);
  t.frames(1);
  EXPECT_TRUE(t.rt().performanceOverlay());
  EXPECT_TRUE(t.hasText("DEBUG ESERCIZI"));
}

TEST(OldWeight, TwoRunsLeaveOneEntryOfSeventhJulyInEachMap) {
  auto s = withRow(routine::SCR_DEBUG_SETTA_PESO_ANTICO);
  TestApp& t = s->t;
  // Counted before the taps, so entries already there from start-up do not matter. Both runs write
  // the same key, so each map grows by one and not by two.
  const std::size_t kgBefore = mapOnDisk(t, kKgMap).size(), lbBefore = mapOnDisk(t, kLbMap).size();
  tapRow(t);
  tapRow(t);
  const ValueMap kg = mapOnDisk(t, kKgMap), lb = mapOnDisk(t, kLbMap);
  EXPECT_EQ(kg.size(), kgBefore + 1);
  EXPECT_EQ(lb.size(), lbBefore + 1);
  // mapOnDisk gives an empty map when a file cannot be read, so the key is checked before the
  // result of find() is used.
  ASSERT_TRUE(kg.contains("7-7-2026"));
  ASSERT_TRUE(lb.contains("7-7-2026"));
  // The two maps hold different types: kilograms are stored as text and pounds as a number. 117 kg
  // x 2.2046 is about 257.9, hence 258.
  EXPECT_EQ(kg.find("7-7-2026")->second, MapValue(std::string("117")));
  EXPECT_EQ(lb.find("7-7-2026")->second, MapValue(258.0));
}

TEST(OldWeight, ADamagedKilogramMapIsKeptAsideAndBothMapsTakeTheEntry) {
  auto s = withRow(routine::SCR_DEBUG_SETTA_PESO_ANTICO);
  TestApp& t = s->t;
  // The stream is a temporary and closes at the end of this statement, so the bad content is on
  // disk before the tap.
  std::ofstream(t.saveDir() / kKgMap, std::ios::trunc) << "not a map";
  tapRow(t);
  // The unreadable file keeps its bytes under a new name that ends in the time of the test clock.
  // The new map then takes the old name and holds the entry.
  EXPECT_EQ(fileBytes(t.saveDir() / (std::string(kKgMap) + ".unreadable-2026-12-26-09-00-00")), "not a map");
  EXPECT_EQ(mapOnDisk(t, kKgMap).find("7-7-2026")->second, MapValue(std::string("117")));
  EXPECT_EQ(mapOnDisk(t, kLbMap).find("7-7-2026")->second, MapValue(258.0));
  EXPECT_TRUE(t.diag().contains(kKgMap));
}

TEST(StyleSetters, RowsHandTheirLocalStylesToTheMenuAndStartBarGlobals) {
  {
    // Each block starts its own app, so a style set in one cannot pass for the result of another.
    auto s = withRow(routine::SCR_DEBUG_COLORA_MENU, debugOptions(), [](OBJ_ITEM_SETTING& r) {
      r.LocalColoreBarraMenu = Color{12, 34, 56};
      r.LocalColoreScritteMenu = Color{200, 100, 0};
    });
    tapRow(s->t);
    EXPECT_EQ(s->t.g().ColoreBarraMenu, (Color{12, 34, 56}));
    EXPECT_EQ(s->t.g().ColoreScritteMenu, (Color{200, 100, 0}));
  }
  {
    auto s = withRow(routine::SCR_DEBUG_TIPO_MENU_LATO, debugOptions(), [](OBJ_ITEM_SETTING& r) { r.LocalQualeMenu = 2; });
    tapRow(s->t);
    EXPECT_EQ(s->t.g().GlobalQualeMenu, 2);
  }
  {
    auto s = withRow(routine::SCR_DEBUG_QUALE_BARRA_START, debugOptions(),
                     [](OBJ_ITEM_SETTING& r) { r.LocalQualeBarraStart = 2; });
    tapRow(s->t);
    EXPECT_EQ(s->t.g().GlobalQualeBarraStart, 2);
  }
  {
    // A row left at its defaults: black bar, white text, style 1.
    auto s = withRow(routine::SCR_DEBUG_COLORA_MENU);
    tapRow(s->t);
    EXPECT_EQ(s->t.g().ColoreBarraMenu, kBlack);
    EXPECT_EQ(s->t.g().ColoreScritteMenu, kWhite);
  }
}

TEST(StyleSetters, TheThreeMenuPresetsAndTheStartUpHookAreThere) {
  Started s(debugOptions());
  App& app = s.t.app();
  const std::pair<const char*, int> presets[] = {
      {"SCR_DEBUG_MENU_COLORATO", 1}, {"SCR_DEBUG_MENU_GRIGIO", 2}, {"SCR_DEBUG_MENU_GRIGIO_CHIARO", 3}};
  // These run by name and without a row; each preset brings its own style number and reads no
  // local field.
  for (auto [name, style] : presets) {
    ASSERT_TRUE(app.routines().run(name, app, nullptr)) << name;
    EXPECT_EQ(s.t.g().GlobalQualeMenu, style);
  }
  // Only its presence in the table is checked; it is not run here.
  EXPECT_TRUE(app.routines().has("SCR_ATTIVA_DEBUG"));
}

TEST(DebugConstants, HoldThresholdFromTheBuildSettingsAndTheCounterKey) {
  Started shipped(debugOptions());
  EXPECT_EQ(SCR_DEBUG(shipped.t.app()), 2938405);
  Started shortOne(debugOptions("en", PlatformKind::Desktop, settingsWith("hold", {{"hold_frames = 2938405", "hold_frames = 12"}})));
  EXPECT_EQ(SCR_DEBUG(shortOne.t.app()), 12);
  // Takes no app, so the key does not depend on the build settings. It is the key the counters
  // screen shows and writes.
  EXPECT_EQ(SCR_QUALE_CONTATORE(), "ContatoreP5");
}
