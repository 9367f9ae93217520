// The screen table, the back rule across the screen kinds, the close button, the header arrow,
// the input gates at a screen change and the kit's routines.
#include <gtest/gtest.h>

#include <set>

#include "kit/navigation.h"
#include "kit/obj_pagina_segnaposto.h"
#include "core/routine_args.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "kit/view_setters.h"
#include "kit_nav_support.h"

namespace {

// addScreen registers a plain test screen over whatever room already has its number, so these two
// must stay clear of the rooms the tests expect to find untouched.
constexpr ScreenId kA = 930, kB = 931;

// Builds a screen whose create handler makes the view setter first and then the named objects in
// list order. The list is captured by value because the handler runs on every entry to the room,
// long after this call has returned.
ScreenDef withObjects(ScreenId n, const char* name, std::vector<std::string> objects) {
  return ScreenDef{n, name, [objects](TestScreen& s) {
                     s.runtime().create<OBJ_SCRIPT_VIEW_SX>();
                     for (const auto& o : objects) s.runtime().createByName(o);
                   }};
}

// Counts over the whole audio history of one app, so a test that expects exactly 1 needs a fresh
// TestApp and a single navigation.
int stopAlls(TestApp& t) {
  int n = 0;
  for (const auto& c : t.audio().history())
    if (c.op == "stopAll") ++n;
  return n;
}

TEST(ScreenTable, NumbersAndNamesAreUniqueAndEveryRoomIsRegistered) {
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {})}));
  std::set<ScreenId> numbers;
  std::set<std::string> names;
  for (const ScreenEntry& e : screenTable()) {
    // insert().second is false for a value already in the set, so a duplicate number or name fails
    // here and is reported with the entry's name.
    EXPECT_TRUE(numbers.insert(e.number).second) << e.name;
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    const RoomInfo* r = t.rt().room(e.number);
    ASSERT_NE(r, nullptr) << e.name;
    EXPECT_EQ(r->name, e.name);
    EXPECT_EQ(r->controller, e.controller);
    // Compares addresses: the lookup by name must return the table's own entry, not an equal copy.
    EXPECT_EQ(screenEntry(e.name), &e);
  }
  EXPECT_EQ(screenEntry(ROOM_MAIN_HOME)->name, std::string("ROOM_MAIN_HOME"));
  EXPECT_EQ(screenEntry(ROOM_SETTING)->controller, std::string("OBJ_SETTING"));
  EXPECT_EQ(screenEntry(2), nullptr);
}

TEST(ScreenTable, ARoomWithoutItsControllerShowsThePlaceholderWithAWayBack) {
  // OBJ_STANZA_PRECEDENTE records kA as the previous screen when kA ends. The placeholder's close
  // button and the back key both depend on that value to lead here again.
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {"OBJ_STANZA_PRECEDENTE"})}));
  t.frames(1);
  t.rt().gotoRoom(ROOM_MAIN_RISORSE);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_MAIN_RISORSE);
  EXPECT_NE(t.rt().find<OBJ_PAGINA_SEGNAPOSTO>(), nullptr);
  EXPECT_TRUE(t.hasText("ROOM_MAIN_RISORSE"));
  EXPECT_EQ(t.rt().instanceCount("OBJ_CHIUDI"), 1);
  t.tap(500, 45);  // the close button
  t.frames(1);
  EXPECT_EQ(t.room(), kA);

  t.rt().gotoRoom(ROOM_TIPS);
  t.frames(2);
  t.back();
  t.frames(1);
  EXPECT_EQ(t.room(), kA) << "the back key leads back too";
}

TEST(ScreenTable, ARealControllerRegisteredLaterReplacesThePlaceholder) {
  TestOptions o = kitOptions(ROOM_MAIN_RISORSE, {}, [](App& app) {
    // The room already exists and a controller name is given, so addScreen registers only the
    // class. The room keeps its table entry and now finds a controller, which leaves no reason for
    // the placeholder.
    addScreen(app, ScreenDef{ROOM_MAIN_RISORSE, "ROOM_MAIN_RISORSE", [](TestScreen& s) { s.g().VariabileTemporanea = "vero"; }},
              "OBJ_MAIN_RISORSE");
  });
  TestApp t(o);
  t.frames(1);
  EXPECT_EQ(t.rt().find<OBJ_PAGINA_SEGNAPOSTO>(), nullptr);
  EXPECT_EQ(t.g().VariabileTemporanea, "vero");
}

TEST(BackRule, BackKeyObjectsAcrossTheScreenKinds) {
  struct Case {
    const char* object;
    ScreenId stanzaPrecedente;
    ScreenId expected;
  };
  const Case cases[] = {
      {"OBJ_BACK", kB, kB},
      {"OBJ_BACK", kA, ROOM_MAIN_HOME},  // the screen itself: home
      {"OBJ_BACK", 1, ROOM_INI},         // the start-up default
      {"OBJ_BACK_SOCIAL", kB, ROOM_MAIN_SOCIAL},
      {"OBJ_BACK_HOME", kB, ROOM_MAIN_HOME},
      {"OBJ_CHIUDI", kB, kB},
      {"OBJ_CHIUDI", kA, ROOM_MAIN_HOME},  // close would re-enter itself: home
  };
  for (const Case& c : cases) {
    TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {c.object}), withObjects(kB, "ROOM_T_B", {})}));
    t.frames(1);
    // Set after the first frame, when the object already exists, so each row checks that the back
    // key uses the value current at the key press and not the one at creation.
    t.g().StanzaPrecedente = c.stanzaPrecedente;
    t.back();
    t.frames(1);
    EXPECT_EQ(t.room(), c.expected) << c.object << " from " << c.stanzaPrecedente;
    EXPECT_EQ(stopAlls(t), 1) << c.object << " stops every sound";
  }
}

TEST(BackRule, OneBackNavigationPerFrame) {
  // The three handlers do not share one target: the first two lead to kB, the last to
  // ROOM_MAIN_SOCIAL. Ending in kB shows that the social one did not override the first, and the
  // single stopAll below shows that the second did not run either.
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {"OBJ_BACK", "OBJ_CHIUDI", "OBJ_BACK_SOCIAL"}),
                            withObjects(kB, "ROOM_T_B", {})}));
  t.frames(1);
  t.g().StanzaPrecedente = kB;
  t.back();
  t.frames(1);
  EXPECT_EQ(t.room(), kB) << "the first back handler went; the later ones in that frame did not";
  EXPECT_EQ(stopAlls(t), 1);
}

TEST(BackRule, PreviousScreenRecorderAndParentRule) {
  // The recorder and the create handler both write StanzaPrecedente. Leaving kA stores kA, which
  // is what brings the back key on kB here again; the handler then runs anew and puts home back,
  // so the two screens cannot send the user to and fro for ever.
  ScreenDef parent{kA, "ROOM_T_A", [](TestScreen& s) {
                     s.runtime().createByName("OBJ_STANZA_PRECEDENTE");
                     s.runtime().createByName("OBJ_BACK");
                     s.g().StanzaPrecedente = ROOM_MAIN_HOME;
                   }};
  TestApp t(kitOptions(kA, {parent, withObjects(kB, "ROOM_T_B", {"OBJ_BACK"})}));
  t.frames(1);
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_MAIN_HOME);
  t.rt().gotoRoom(kB);
  t.frames(1);
  EXPECT_EQ(t.g().StanzaPrecedente, kA) << "written when the screen ended";
  t.back();
  t.frames(1);
  EXPECT_EQ(t.room(), kA);
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_MAIN_HOME) << "the create handler's parent wins over the recorder";
}

TEST(CloseButton, CornerZoneGatesAndCapturedReturnScreen) {
  ScreenDef overlay = withObjects(kA, "ROOM_T_OVERLAY", {"OBJ_CHIUDI"});
  ScreenDef other = withObjects(kB, "ROOM_T_B", {});
  struct Case {
    float x, y;
    int disattivato;
    bool closes;
  };
  // The corner zone is x > 433 (288 + 145) and y < 95, both strict. The first row, (438, 90), is
  // 83 left of the button's centre at x 521 and still closes; 433 and 95 themselves do not.
  const Case cases[] = {
      {288 + 150, 90, 0, true},   // misses the circle, still the corner
      {288 + 145, 45, 0, false},  // on the line: not right of it
      {288 + 150, 95, 0, false},  // not above camera y + 95
      {521, 45, 1, true},         // a dialog does not stop the close
  };
  for (const Case& c : cases) {
    TestOptions o = kitOptions(kB, {overlay, other});
    TestApp t(o);
    t.frames(1);
    // Must be set before the room is entered, because the button captures its return screen when
    // it is created. The later change to home would win if a tap read the global again.
    t.g().StanzaPrecedente = kB;
    t.rt().gotoRoom(kA);
    t.frames(1);
    auto* chiudi = t.rt().find<OBJ_CHIUDI>();
    ASSERT_NE(chiudi, nullptr);
    EXPECT_TRUE(chiudi->armed());
    EXPECT_FLOAT_EQ(chiudi->centreX(), 576 - 55);
    t.g().StanzaPrecedente = ROOM_MAIN_HOME;  // the button returns where it was opened from
    t.g().Disattivato = c.disattivato;
    t.tap(c.x, c.y);
    t.frames(1);
    EXPECT_EQ(t.room(), c.closes ? kB : kA) << c.x << "," << c.y;
  }
}

TEST(CloseButton, ArmsOneFrameAfterCreationAndFlashesOnlyWithOpenGates) {
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {})}));
  t.frames(1);
  // Created between frames, so it has not had a step yet: unarmed and at scale 0. One frame arms
  // it, and after six in all it has grown to full size.
  auto* c = t.rt().create<OBJ_CHIUDI>();
  EXPECT_FALSE(c->armed());
  EXPECT_FLOAT_EQ(c->scale(), 0);
  t.frames(1);
  EXPECT_TRUE(c->armed());
  t.frames(5);
  EXPECT_FLOAT_EQ(c->scale(), 1);

  t.g().Disattivato = 1;
  t.press(521, 45);
  t.frames(1);
  EXPECT_FLOAT_EQ(c->flash(), 0) << "no flash while a dialog is open";
  // Lifted well outside the corner zone (x 400 is not above 433, y 600 is not below 95), so the
  // release closes nothing and the test can go on in the same screen.
  t.release(400, 600);
  t.g().Disattivato = 0;
  // 29 along both axes is about 41 from (521, 45), and a press there still has to flash. The flash
  // starts in the press itself, without another frame.
  t.press(521 + 29, 45 + 29);
  EXPECT_GT(c->flash(), 0);
  t.frames(10);
  EXPECT_FLOAT_EQ(c->flash(), 0) << "the flash rises and falls";
}

TEST(CloseButton, BackKeyReadsTheCurrentPreviousScreenAndLeavesTheExitScreenAlone) {
  // The extra hook runs after the screen table is registered, so ROOM_USCITA exists and only its
  // controller class is replaced by a test screen with a close button.
  TestOptions o = kitOptions(kA, {withObjects(kA, "ROOM_T_A", {"OBJ_CHIUDI"}), withObjects(kB, "ROOM_T_B", {})},
                             [](App& app) {
                               addScreen(app, withObjects(ROOM_USCITA, "ROOM_USCITA", {"OBJ_CHIUDI"}), "OBJ_USCITA");
                             });
  {
    TestApp t(o);
    t.frames(1);
    // The button was created while the value was still the start-up one. A tap would use that
    // captured value, while the back key reads the global at the moment it is pressed.
    t.g().StanzaPrecedente = kB;
    t.back();
    t.frames(1);
    EXPECT_EQ(t.room(), kB) << "not the captured start-up value 1";
  }
  {
    TestApp t(o);
    t.rt().gotoRoom(ROOM_USCITA);
    t.frames(2);
    t.g().StanzaPrecedente = kB;
    // On ROOM_USCITA the close button must ignore the back key even though a valid previous screen
    // is set; two frames give a wrong navigation time to show.
    t.back();
    t.frames(2);
    EXPECT_EQ(t.room(), ROOM_USCITA);
  }
}

TEST(HeaderArrow, ActsOnlyOnAReleaseInsideItsOpenZone) {
  struct Case {
    float x, y;
    bool big;
    const char* expected;  // transition class, or nullptr
  };
  // The zone is open on all four sides: 0 < x < 90 and 79 < y < 150. (89, 149) acts, while 90, 0,
  // 79 and 150 each fail on one edge with the other coordinate well inside.
  const Case cases[] = {
      {45, 110, false, "OBJ_ANIMA_BACK"}, {45, 110, true, "OBJ_ANIMA_BACK_BIG"}, {89, 149, false, "OBJ_ANIMA_BACK"},
      {90, 110, false, nullptr},          {0, 110, false, nullptr},             {45, 79, false, nullptr},
      {45, 150, false, nullptr},
  };
  for (const Case& c : cases) {
    const bool big = c.big;
    ScreenDef s{kA, "ROOM_T_A", nullptr, nullptr, [big](TestScreen& scr, float x, float y) {
                  if (big) SCR_PREMI_FRECCIA_BACK_BIG(scr.app(), x, y, Color{1, 2, 3}, "Titolo");
                  else SCR_PREMI_FRECCIA_BACK(scr.app(), x, y, Color{1, 2, 3}, "Titolo");
                }};
    TestApp t(kitOptions(kA, {s, withObjects(kB, "ROOM_T_B", {})}));
    t.frames(1);
    t.g().StanzaPrecedente = kB;
    // The offset also shows that only the lift counts: for (89, 149) the press at (95, 143) is
    // outside the zone and the arrow acts, for (45, 150) the press at (51, 144) is inside and it
    // does not.
    t.press(c.x + 6, c.y - 6);  // a finger trembles a little between press and lift
    t.release(c.x, c.y);
    const char* found = nullptr;
    if (t.rt().instanceCount("OBJ_ANIMA_BACK")) found = "OBJ_ANIMA_BACK";
    if (t.rt().instanceCount("OBJ_ANIMA_BACK_BIG")) found = "OBJ_ANIMA_BACK_BIG";
    EXPECT_STREQ(found, c.expected) << c.x << "," << c.y;
    if (!c.expected) continue;
    // The cast serves both class names, so OBJ_ANIMA_BACK_BIG has to stay derived from
    // OBJ_ANIMA_BACK.
    auto* b = static_cast<OBJ_ANIMA_BACK*>(t.rt().instances(c.expected).front());
    EXPECT_EQ(b->Stanza, kB);
    EXPECT_EQ(b->ColoreRettangolo, (Color{1, 2, 3}));
    EXPECT_EQ(b->TestoHeader, "Titolo");
    EXPECT_EQ(stopAlls(t), 1);
  }
}

TEST(InputGates, AScreenEnteredFromAnOpenDialogOrDragStartsWithBothOpen) {
  // -1 is neither gate value, so it would betray a create handler that never ran.
  int seenPulsanti = -1, seenDisattivato = -1;
  ScreenDef b{kB, "ROOM_T_B", [&](TestScreen& s) {
                seenPulsanti = s.g().PulsantiAttivi;
                seenDisattivato = s.g().Disattivato;
              }};
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {}), b}));
  t.frames(1);
  // Both gates are shut before the change. They are read inside the new screen's create handler,
  // so the reset has to happen before that handler and not merely by the end of the frame.
  t.g().Disattivato = 1;
  t.g().PulsantiAttivi = 0;
  t.rt().gotoRoom(kB);
  t.frames(1);
  EXPECT_EQ(seenPulsanti, 1);
  EXPECT_EQ(seenDisattivato, 0);
}

// A control that hands routine arguments, as rows and bars do.
struct ArgsCaller final : AppObject, RoutineArgsSource {
  // The same arguments are returned whatever routine number asks, so a test fills them once before
  // it runs the routine.
  RoutineArgs args;
  RoutineArgs routineArgs(int) const override { return args; }
};

TEST(Routines, KitRoutinesByNumber) {
  struct Case {
    int number;
    RoutineArgs args;
    ScreenId expectedRoom;
    const char* lingua;  // GlobalLingua afterwards, or nullptr for unchanged
    int frames;
  };
  RoutineArgs toB;
  // Both target fields are filled so that one set of arguments serves every row, whichever field a
  // routine reads.
  toB.screen = kB;
  toB.RoomGoto = kB;
  toB.colour = Color{146, 217, 97};
  // Direct jumps get one frame; START_RIPPLE and SCR_MENU_DIETA go through a transition and get
  // ten. SCR_GOTO_PROSSIMO_LIVELLO and SCR_MENU_DIETA are handed kB as well but must go to their
  // own fixed screens.
  const Case cases[] = {
      {routine::SCR_ROOM_GOTO, toB, kB, nullptr, 1},
      {routine::SCR_ROOM_GOTO, RoutineArgs{}, ROOM_MAIN_HOME, nullptr, 1},  // RoomGoto left at 6
      {routine::SCR_GO_ROOM, toB, kB, nullptr, 1},
      {routine::SCR_GO_ROOM_LINGUA_EN, toB, kB, "en", 1},
      {routine::SCR_GO_ROOM_LINGUA_ES, toB, kB, "es", 1},
      {routine::SCR_GO_ROOM_LINGUA_IT, toB, kB, "it", 1},
      {routine::SCR_GOTO_PROSSIMO_LIVELLO, toB, ROOM_MAIN_PROGRAMMA, nullptr, 1},
      {routine::START_RIPPLE, toB, kB, nullptr, 10},
      {routine::SCR_MENU_DIETA, toB, ROOM_DIETA_PERSONALIZZATA_SETTIMANA, nullptr, 10},
  };
  for (const Case& c : cases) {
    TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {}), withObjects(kB, "ROOM_T_B", {})}));
    t.frames(1);
    // A marker that no routine sets, so a language left alone can be told from one that was
    // written.
    t.g().GlobalLingua = "none";
    auto* caller = t.rt().create<ArgsCaller>();
    caller->args = c.args;
    EXPECT_TRUE(t.app().routines().run(c.number, t.app(), caller)) << c.number;
    t.frames(c.frames);
    EXPECT_EQ(t.room(), c.expectedRoom) << c.number;
    EXPECT_EQ(t.g().GlobalLingua, c.lingua ? c.lingua : "none") << c.number;
    if (c.lingua) {
      EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "GlobalLingua").has_value()) << "not saved";
    }
  }
}

TEST(Routines, DietEntryAndStartRippleDetails) {
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {})}));
  t.frames(1);
  // The routine is run without a caller below, so the circle takes its centre from this last touch
  // at (200, 300).
  t.tap(200, 300);
  t.app().routines().run(routine::SCR_MENU_DIETA, t.app(), nullptr);
  // The routine sets the target room's height before that room is entered.
  EXPECT_EQ(t.rt().roomHeight(ROOM_DIETA_PERSONALIZZATA_SETTIMANA), 1030);
  auto* m = t.rt().find<OBJ_ANIMA_MENU>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->ColoreCerchio, (Color{216, 215, 72}));
  EXPECT_EQ(m->Stanza, ROOM_DIETA_PERSONALIZZATA_SETTIMANA);
  EXPECT_FLOAT_EQ(m->x, 200);
  EXPECT_FLOAT_EQ(m->y, 300);

  EXPECT_EQ(t.app().routines().name(188), "SCR_RIPPLE_TOUCH_START");
  // A number without a routine must give the name "none" and not fail.
  for (int unowned : {116, 124, 139, 175, 191, 215}) EXPECT_EQ(t.app().routines().name(unowned), "none") << unowned;
}

TEST(Routines, UrlOpenHandsTheCallersLinkToTheSystem) {
  TestApp t(kitOptions(kA, {withObjects(kA, "ROOM_T_A", {})}));
  t.frames(1);
  auto* caller = t.rt().create<ArgsCaller>();
  caller->args.QualeUrlAprire = "https://vivakor.example/termini";
  t.app().routines().run(routine::SCR_URL_OPEN, t.app(), caller);
  ASSERT_EQ(t.fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t.fakes().urls->opened[0].url, "https://vivakor.example/termini");
  // Opening a link is no navigation: the screen stays where it is.
  EXPECT_EQ(t.room(), kA);
}

TEST(BottomCloseBar, StartsThePinkMenuTransitionHomeFromItsBand) {
  struct Case {
    float x, y;
    bool acts;
  };
  // Horizontally 10 to 440 is inside, with 9 and 441 just out. The row (441, 955) fails on x
  // alone, since y 954 and 980 both act; y 1020 is already below the band.
  const Case cases[] = {{200, 980, true}, {9, 980, false}, {200, 1020, false}, {441, 955, false}, {440, 954, true}};
  for (const Case& c : cases) {
    ScreenDef s{kA, "ROOM_T_A", nullptr, nullptr,
                [](TestScreen& scr, float x, float y) { SCR_PREMI_CHIUDI(scr.app(), x, y); }};
    TestApp t(kitOptions(kA, {s}));
    t.frames(1);
    t.tap(c.x, c.y);
    auto* m = t.rt().find<OBJ_ANIMA_MENU>();
    EXPECT_EQ(m != nullptr, c.acts) << c.x << "," << c.y;
    if (m) {
      EXPECT_EQ(m->Stanza, ROOM_MAIN_HOME);
    }
  }
}

}  // namespace
