/*
 * Exercises settings rows, action rows and title rows: when a release flashes them, when it acts,
 * and what they draw. Both tappable kinds split a tap in two, with the gates read at the release
 * and the action run two frames later, so the tests step frames between the two moments. Recorder
 * routines count the runs and, for settings rows, keep the arguments; other actions are seen
 * through the current room or the fake URL opener.
 */
#include <gtest/gtest.h>

#include "kit/list_rows.h"
#include "core/screen_table.h"
#include "kit_screen.h"

namespace {

// Filled in by the recorder routines through a reference, so it must be declared before the
// TestApp that uses it. `last` holds the arguments of the latest run only.
struct Counter {
  int runs = 0;
  RoutineArgs last;
};

// One settings row at (75, rowY) 80 high, running routine `routine`.
TestOptions settingRow(Counter& c, float rowY = 400, int routine = 990, std::string text = "Musica",
                       int roomHeight = 0) {
  return kitScreen(
      [=](KitScreen& s) {
        if (roomHeight) s.runtime().setRoomSize(s.runtime().currentRoom(), 576, roomHeight);
        auto* row = s.runtime().create<OBJ_ITEM_SETTING>(75, rowY);
        row->TestoItem = text;
        row->AltezzaTesto = 30;
        row->ScriptDaEseguire = routine;
        // RoomGoto and LocalQualeMenu get different values so that a recorded argument tells which
        // field it came from.
        row->RoomGoto = 24;
        row->LocalQualeMenu = 3;
      },
      kKitRoom, [&c](App& app) {
        for (int n : {990, 163, 132})
          app.routines().add(n, "SCR_PROVA_" + std::to_string(n), [&c, n](App&, Instance* caller) {
            // argsOf() is asked with the number the recorder is registered under, because the
            // arguments a row hands over depend on the routine.
            ++c.runs;
            c.last = argsOf(caller, n);
          });
      });
}

OBJ_ITEM_SETTING* settingOf(TestApp& t) { return t.rt().find<OBJ_ITEM_SETTING>(); }

TEST(SettingRow, FlashesThenActsTwoFramesAfterTheRelease) {
  Counter c;
  TestApp t(settingRow(c));
  t.frames(1);
  t.release(200, 440);
  EXPECT_NEAR(settingOf(t)->flash(), 0.3, 1e-9);
  EXPECT_EQ(c.runs, 0);
  t.frames(1);
  EXPECT_EQ(c.runs, 0);
  t.frames(1);
  EXPECT_EQ(c.runs, 1);
  EXPECT_DOUBLE_EQ(settingOf(t)->flash(), 0);
}

// Each release adds 0.3 to the flash, giving 0.6, but the second one does not queue another
// action: three frames later the count is still 1.
TEST(SettingRow, TwoReleasesWithinTwoFramesActOnceWithADoubleFlash) {
  Counter c;
  TestApp t(settingRow(c));
  t.frames(1);
  t.release(200, 440);
  t.release(200, 440);
  EXPECT_NEAR(settingOf(t)->flash(), 0.6, 1e-9);
  t.frames(3);
  EXPECT_EQ(c.runs, 1);
}

TEST(SettingRow, TapBandsAndGates) {
  struct Case {
    const char* what;
    float rowY;
    float tapY;
    int pulsanti, disattivato;
    bool acts;
  };
  const Case cases[] = {
      {"on the row", 400, 440, 1, 0, true},
      {"beside the row", 400, 300, 1, 0, false},
      // The fixed bands come from the screen's fixed parts (none here): see the fixed-band tests.
      {"near the foot", 850, 1024 - 139, 1, 0, true},
      {"near the top", 30, 60, 1, 0, true},
      {"at the release that ends a drag", 400, 440, 0, 0, false},
      {"under a dialog", 400, 440, 1, 1, false},
  };
  for (const Case& k : cases) {
    Counter c;
    TestApp t(settingRow(c, k.rowY));
    t.frames(1);
    t.g().PulsantiAttivi = k.pulsanti;
    t.g().Disattivato = k.disattivato;
    t.release(200, k.tapY);
    // The lock is lifted before the action would fall due. A row that read PulsantiAttivi only at
    // that later moment would act here, so the case proves that the release itself is refused.
    t.g().PulsantiAttivi = 1;
    t.frames(3);
    EXPECT_EQ(c.runs == 1, k.acts) << k.what;
  }
}

// The reverse of the drag case above: once a release is accepted, a lock set afterwards clears the
// flash but does not cancel the pending action.
TEST(SettingRow, ATapFollowedByADragStillActs) {
  Counter c;
  TestApp t(settingRow(c));
  t.frames(1);
  t.release(200, 440);
  t.g().PulsantiAttivi = 0;  // the drag that starts right after
  t.frames(1);
  EXPECT_DOUBLE_EQ(settingOf(t)->flash(), 0);  // the drag clears the flash
  t.frames(1);
  EXPECT_EQ(c.runs, 1);
}

TEST(SettingRow, HandsEachRoutineOnlyItsOwnArguments) {
  struct Case {
    int routine;
    int screen, style;
  };
  // 163 receives the room as `screen`, 132 the menu number as `style`, and 990 neither; -1 and 0
  // are what an argument reads as when it was not handed over. RoomGoto reaches all three.
  for (const Case& k : {Case{163, 24, 0}, Case{132, -1, 3}, Case{990, -1, 0}}) {
    Counter c;
    TestApp t(settingRow(c, 400, k.routine));
    t.frames(1);
    t.tap(200, 440);
    t.frames(2);
    ASSERT_EQ(c.runs, 1) << k.routine;
    EXPECT_EQ(c.last.screen, k.screen) << k.routine;
    EXPECT_EQ(c.last.style, k.style) << k.routine;
    EXPECT_EQ(c.last.RoomGoto, 24) << k.routine;
  }
}

TEST(SettingRow, CopiesItsPageIntoTheGlobalsOnTheTap) {
  Counter c;
  TestApp t(settingRow(c));
  settingOf(t)->VariabileTemporanea = "LINK";
  t.frames(1);
  t.release(200, 440);
  // Checked straight after the release, two frames before the routine is due, so the routine can
  // already rely on the global.
  EXPECT_EQ(t.g().VariabileTemporanea, "LINK");
}

TEST(SettingRow, DefaultRowOpensHome) {
  TestApp t(kitScreen([](KitScreen& s) {
    auto* row = s.runtime().create<OBJ_ITEM_SETTING>(75, 400);
    row->TestoItem = "Home";
  }));
  t.frames(1);
  t.tap(200, 420);
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
}

TEST(SettingRow, DrawsTextIconLineAndNothingForNone) {
  Counter c;
  TestApp t(settingRow(c, 400, 990, "Voce dell'allenatore: perché è utile"));
  settingOf(t)->IconaDestra = OBJ_ITEM_SETTING::kTick;
  t.frames(1);
  const DrawCall* text = t.text("perché");
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->x, 100);
  EXPECT_FLOAT_EQ(text->y, 440);
  EXPECT_EQ(text->font, "OpenSans18");
  // 331 is what remains of the 476-wide card after the text's start at 100 and 45 kept for the
  // icon.
  EXPECT_FLOAT_EQ(text->style.wrapWidth, 476 - 100 - 45);  // clear of the tick
  const DrawCall* tick = t.renderer().findSprite("SPR_ICO_CHECK");
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->color, (Color{0, 128, 128}));
  EXPECT_EQ(rectsOf(t, Color{211, 211, 211}).size(), 1u);
  // The text "none" works as a switch: the whole row disappears, with its icon and its line, not
  // just the label.
  settingOf(t)->TestoItem = "none";
  t.frames(1);
  EXPECT_TRUE(t.renderer().lastFrame().empty());
}

// Heights come in whole lines of 30, which is why the remainder must be 0. The long text is given
// 150 instead of 366 to force at least three lines.
TEST(SettingRow, MeasuredTextGivesTheRowItsHeight) {
  TestApp t(kitScreen([](KitScreen&) {}));
  const double one = OBJ_ITEM_SETTING::measure(t.renderer(), "Musica", 366);
  const double three = OBJ_ITEM_SETTING::measure(
      t.renderer(), "Una riga lunga che va a capo più volte perché il testo non entra mai in una sola riga", 150);
  EXPECT_DOUBLE_EQ(one, 30);
  EXPECT_GE(three, 90);
  EXPECT_DOUBLE_EQ(std::fmod(three, 30), 0);
}

// ---- action rows ----

struct SocialCase {
  // `link` is text for each kind of row; for ROOM it holds a room number, and "24" leads to
  // ROOM_MAIN_RISORSE.
  std::string tipo = "ROOM", link = "24";
  double height = 100, safeArea = 0;
  float y = 400;
};

TestOptions socialRow(const SocialCase& k, int* runs = nullptr) {
  return kitScreen(
      [k](KitScreen& s) {
        auto* row = s.runtime().create<OBJ_ITEM_SOCIAL>(25, k.y);
        row->TipoItem = k.tipo;
        row->TestoItem = "Seguici";
        row->LinkItem = k.link;
        row->Script = 990;
        row->AltezzaItem = k.height;
        row->SAFE_AREA = k.safeArea;
      },
      kKitRoom, [runs](App& app) {
        // With no counter the routine is not registered at all, which suits the rows that never
        // call a script.
        if (runs) app.routines().add(990, "SCR_PROVA", [runs](App&, Instance*) { ++*runs; });
      });
}

OBJ_ITEM_SOCIAL* socialOf(TestApp& t) { return t.rt().find<OBJ_ITEM_SOCIAL>(); }

TEST(ActionRow, FlashAndActionBands) {
  struct Case {
    const char* what;
    float rowY, tapY;
    double safeArea;
    bool flashes, acts;
  };
  // Flash and action have separate limits. A tap at 100 flashes without acting, and one at 1024 -
  // 100 = 924 acts without flashing. With a SAFE_AREA of 61 the same tap at 924 does neither.
  const Case cases[] = {
      {"in the middle", 400, 450, 0, true, true},
      {"under the top bar and header strip", 40, 100, 0, true, false},
      {"just above the bottom of the screen", 900, 1024 - 100, 0, false, true},
      {"in the exit screen's safe area", 900, 1024 - 100, 61, false, false},
  };
  for (const Case& k : cases) {
    SocialCase sc;
    sc.y = k.rowY;
    sc.safeArea = k.safeArea;
    TestApp t(socialRow(sc));
    t.frames(1);
    t.release(100, k.tapY);
    EXPECT_EQ(socialOf(t)->flash() > 0, k.flashes) << k.what;
    t.frames(2);
    EXPECT_EQ(t.room() == ROOM_MAIN_RISORSE, k.acts) << k.what;
  }
}

TEST(ActionRow, EachKindDoesItsOwnThing) {
  {
    SocialCase k;
    k.tipo = "LINK";
    k.link = "https://vivakor.example/page";
    TestApp t(socialRow(k));
    t.frames(1);
    t.tap(100, 450);
    t.frames(2);
    ASSERT_EQ(t.fakes().urls->opened.size(), 1u);
    EXPECT_EQ(t.fakes().urls->opened[0].url, "https://vivakor.example/page");
    EXPECT_EQ(t.fakes().urls->opened[0].target, "_top");
  }
  {
    SocialCase k;
    k.tipo = "SCRIPT";
    int runs = 0;
    TestApp t(socialRow(k, &runs));
    t.frames(1);
    t.tap(100, 450);
    t.frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(t.room(), kKitRoom);
  }
  {
    SocialCase k;
    k.tipo = "none";
    TestApp t(socialRow(k));
    t.frames(1);
    t.tap(100, 450);
    // One frame more than an action needs, so a late one would have shown up by now.
    t.frames(3);
    EXPECT_EQ(t.room(), kKitRoom);
    EXPECT_TRUE(t.fakes().urls->opened.empty());
  }
}

// Frames are counted from the action, not from the tap: the veil is still up after 29 more and
// gone after the 30th. PulsantiAttivi has to return to 1 with it, or the screen would go on
// ignoring taps.
TEST(ActionRow, ShareHoldsTheScreenUnderTheVeilForThirtyFrames) {
  SocialCase k;
  k.tipo = "SHARE";
  TestApp t(socialRow(k));
  t.frames(1);
  t.tap(100, 450);
  t.frames(2);  // the action runs two frames after the release
  EXPECT_TRUE(socialOf(t)->veil());
  EXPECT_EQ(t.g().PulsantiAttivi, 0);
  EXPECT_TRUE(t.hasText("loading..."));
  t.frames(29);
  EXPECT_TRUE(socialOf(t)->veil());
  t.frames(1);
  EXPECT_FALSE(socialOf(t)->veil());
  EXPECT_EQ(t.g().PulsantiAttivi, 1);
  EXPECT_FALSE(t.hasText("loading..."));
}

TEST(ActionRow, ARowOfAnotherHeightKeepsItsCircleAndTextFiftyBelowItsTop) {
  SocialCase k;
  k.height = 140;
  TestApp t(socialRow(k));
  t.frames(1);
  auto circles = calls(t, [](const DrawCall& d) { return d.kind == DrawCall::Kind::Circle; });
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_FLOAT_EQ(circles[0]->x, 75);
  EXPECT_FLOAT_EQ(circles[0]->y, 450);
  const DrawCall* text = t.text("Seguici");
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->y, 450);
  // Only the text's x follows the height: 25 + 140 + 10 = 175. Its y and the circle stay 50 below
  // the top, at 450, although the middle of a 140-high row would be 470.
  EXPECT_FLOAT_EQ(text->x, 25 + 140 + 10);
  EXPECT_FLOAT_EQ(text->alpha, 0.6f);
}

// ---- titles ----

TEST(TitleRow, DrawsFaintlyAtThirtySevenOrNotAtAll) {
  TestApp t(kitScreen([](KitScreen& s) {
    auto* a = s.runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(25, 300);
    a->TestoTitolo = "Perché allenarsi";
    a->AltezzaPlacca = 70;
    // This second title has no text and must add no draw call, so the single text found below
    // belongs to the first, at 300 + 37 = 337.
    s.runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(25, 500);
  }));
  t.frames(1);
  auto texts = t.renderer().texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0]->y, 337);
  EXPECT_FLOAT_EQ(texts[0]->alpha, 0.4f);
  EXPECT_FLOAT_EQ(texts[0]->style.wrapWidth, 400);
}

}  // namespace
