// Screen transitions: the frame each changes screen, their survival over the new screen, their
// removal, and the launchers' origins.
#include <gtest/gtest.h>

#include "kit/scrollers.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "kit/view_setters.h"
#include "kit_nav_support.h"

namespace {

// Ids of three screens that exist only in these tests. A transition starts on kFrom and usually
// leads to kTo; kTall stands in as the target when its own height matters.
constexpr ScreenId kFrom = 920, kTo = 921, kTall = 922;

// The builder of kTall adds one each time it runs, so a restart of that screen shows up as a
// second count. The counter outlives each TestApp, hence the reset.
int tallBuilds = 0;  // reset by each test that reads it

// Each call returns a fresh table. Order matters: the launcher test picks kTo out of it as
// screens()[1].
std::vector<ScreenDef> screens() {
  return {ScreenDef{kFrom, "ROOM_T_DA", [](TestScreen& s) { s.runtime().create<OBJ_SCRIPT_VIEW_SX>(); }},
          ScreenDef{kTo, "ROOM_T_A", [](TestScreen& s) { s.runtime().create<OBJ_SCRIPT_VIEW_SX>(); }},
          ScreenDef{kTall, "ROOM_T_ALTA", [](TestScreen& s) {
                      ++tallBuilds;
                      s.runtime().create<OBJ_SCRIPT_VIEW_SX>();
                      // Comes after the count, so the build that asks for the restart is counted
                      // as well as the one that follows it.
                      applyTallScreenRule(s, 2500);
                    }}};
}

// Runs frames until the screen changes; returns the frame (1 = the creation frame) or -1.
int changeFrame(TestApp& t, int maxFrames = 40) {
  // The count starts at this call, not at the transition's creation. Called right after creation
  // it gives the transition's own frame number; called seven frames later, a change on the eighth
  // frame returns 1.
  const ScreenId start = t.room();
  for (int f = 1; f <= maxFrames; ++f) {
    t.frames(1);
    // Any change of screen ends the wait, not just one to the intended target, so callers that
    // care check t.room() themselves.
    if (t.room() != start) return f;
  }
  return -1;
}

// Frames after the change until no object of `cls` is left, or -1.
int framesToRemoval(TestApp& t, const char* cls, int maxFrames = 60) {
  // Looks before it runs a frame: 0 means the object was already gone, and 5 means it was still
  // there after four frames and gone after the fifth.
  for (int f = 0; f <= maxFrames; ++f) {
    if (t.rt().instanceCount(cls) == 0) return f;
    t.frames(1);
  }
  return -1;
}

// Creates transition T in the step of the current screen's first frame, as a tap would.
template <class T, class F>
T* startIn(TestApp& t, F setFields, float x = 100, float y = 200) {
  // The fields are set after create returns but before another frame runs, so the first step
  // already sees its target and colour. The pointer is good only while the instance lives; tests
  // read through it before the removal.
  auto* tr = t.rt().create<T>(x, y);
  setFields(*tr);
  return tr;
}

// Drives each class through creation, change and fade by its frame numbers alone. Both counts are
// exact, so altering a growth or fade step in a transition means updating its row here.
TEST(Transitions, EachScreenChangingMemberChangesOnceAtItsFrameAndEndsOverTheNewScreen) {
  struct Case {
    const char* cls;
    int changeAt;  // counting the frame of creation as 1
    int removedAfter;
  };
  const Case cases[] = {
      {"OBJ_ANIMA_MENU", 10, 10},        {"OBJ_ANIMA_RIPPLE_START", 10, 5}, {"OBJ_ANIMA_RIPPLE_SINISTRA", 10, 5},
      {"OBJ_ANIMA_OVERLAY", 8, 5},       {"OBJ_ANIMA_BACK", 4, 6},          {"OBJ_ANIMA_BACK_BIG", 4, 8},
  };
  for (const Case& c : cases) {
    TestApp t(kitOptions(kFrom, screens()));
    t.frames(1);
    Instance* i = t.rt().createByName(c.cls, 100, 200);
    ASSERT_NE(i, nullptr) << c.cls;
    // createByName returns a plain Instance, so the target is set through whichever family the
    // object belongs to. OBJ_ANIMA_BACK_BIG gets its target through the OBJ_ANIMA_BACK cast. A new
    // class outside these three families needs a cast of its own, or it has no target.
    if (auto* circle = dynamic_cast<CircleTransition*>(i)) circle->Stanza = kTo;
    if (auto* o = dynamic_cast<OBJ_ANIMA_OVERLAY*>(i)) o->Stanza = kTo;
    if (auto* b = dynamic_cast<OBJ_ANIMA_BACK*>(i)) b->Stanza = kTo;
    // Created between frames, its first step comes with the next frame.
    EXPECT_EQ(changeFrame(t), c.changeAt) << c.cls;
    EXPECT_EQ(t.room(), kTo) << c.cls;
    EXPECT_EQ(t.rt().instanceCount(c.cls), 1) << c.cls << " survives the change it made";
    EXPECT_EQ(framesToRemoval(t, c.cls), c.removedAfter) << c.cls;
    EXPECT_EQ(t.room(), kTo) << c.cls << " changed screen only once";
  }
}

TEST(Transitions, MenuCircleGrowsThenFadesByATenth) {
  TestApp t(kitOptions(kFrom, screens()));
  t.frames(1);
  auto* m = startIn<OBJ_ANIMA_MENU>(t, [](OBJ_ANIMA_MENU& a) {
    a.Stanza = kTo;
    a.ColoreCerchio = Color{125, 203, 231};
  });
  t.frames(1);
  // The radius gains 111 a frame from 1: 112 after one frame, 1 + 9 * 111 = 1000 after nine, 1111
  // after ten. Exactly 1000 does not yet change the screen; the tenth frame does, and takes the
  // first tenth off the alpha as well.
  EXPECT_FLOAT_EQ(m->Raggio, 112);
  t.frames(8);
  EXPECT_FLOAT_EQ(m->Raggio, 1000);
  EXPECT_EQ(m->Passato, 0);
  t.frames(1);
  EXPECT_EQ(m->Passato, 1);
  EXPECT_NEAR(m->AlfaCerchio, 0.9, 1e-5);
  bool drawn = false;
  for (const auto& d : t.renderer().lastFrame())
    if (d.kind == DrawCall::Kind::Circle && d.radius == 1111 && d.color == Color{125, 203, 231}) drawn = true;
  EXPECT_TRUE(drawn) << "the circle is drawn over the new screen";
}

TEST(Transitions, AChangeMadeByOtherMeansRemovesATransitionThatHasNotChangedYet) {
  TestApp t(kitOptions(kFrom, screens()));
  t.frames(1);
  // The target differs from the screen the test goes to by hand, so a late change by the circle
  // would show in the final room check.
  startIn<OBJ_ANIMA_MENU>(t, [](OBJ_ANIMA_MENU& a) { a.Stanza = kTall; });
  t.frames(3);
  t.rt().gotoRoom(kTo);
  t.frames(1);
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_MENU"), 0);
  // Nineteen frames in all, well past the tenth, at which the circle would have changed the
  // screen.
  t.frames(15);
  EXPECT_EQ(t.room(), kTo);
}

TEST(Transitions, SurviveTheTargetsRestartForItsHeight) {
  tallBuilds = 0;
  TestApp t(kitOptions(kFrom, screens()));
  t.frames(1);
  startIn<OBJ_ANIMA_RIPPLE_START>(t, [](OBJ_ANIMA_RIPPLE_START& a) { a.Stanza = kTall; });
  EXPECT_EQ(changeFrame(t), 10);
  EXPECT_EQ(t.room(), kTall);
  EXPECT_EQ(tallBuilds, 2) << "the target restarted once for its height";
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_RIPPLE_START"), 1);
  // The same five frames as with a target of normal height: the restart neither cuts the fade
  // short nor begins it again.
  EXPECT_EQ(framesToRemoval(t, "OBJ_ANIMA_RIPPLE_START"), 5);
  EXPECT_EQ(tallBuilds, 2);
}

TEST(Transitions, OverlayCardEndsOnTheOverlayScreensCard) {
  TestApp t(kitOptions(kFrom, screens()));
  t.frames(1);
  auto* o = startIn<OBJ_ANIMA_OVERLAY>(t, [](OBJ_ANIMA_OVERLAY& a) { a.Stanza = kTo; });
  t.frames(4);
  EXPECT_LT(o->tintAlpha(), 1);
  t.frames(1);
  EXPECT_FLOAT_EQ(o->tintAlpha(), 1) << "opaque from the fifth frame";
  // Frame 4 + 1 + 3 = 8, the frame in which an overlay changes the screen.
  t.frames(3);
  EXPECT_EQ(t.room(), kTo);
  EXPECT_LT(o->insetX(), 4);
  EXPECT_LT(o->insetY(), 4);
  EXPECT_FLOAT_EQ(o->tintAlpha(), 0) << "the tint goes at once";
  // The card drawn in the frame of the change: the overlay card, less what is left of the insets.
  const DrawCall* card = nullptr;
  // The card is recognised by being white and partly transparent; if several match, the last drawn
  // wins. No frame may run before the checks below, as the pointer refers to this frame's draw
  // list.
  for (const auto& d : t.renderer().lastFrame())
    if (d.kind == DrawCall::Kind::Rect && d.color == kWhite && d.alpha > 0.7f && d.alpha < 0.9f) card = &d;
  ASSERT_NE(card, nullptr);
  EXPECT_NEAR(card->x, 50, 1);
  EXPECT_NEAR(card->y, 40, 2);
  EXPECT_NEAR(card->x2, 576 - 50, 1);
  EXPECT_NEAR(card->y2, 1024 - 40, 2);
}

TEST(Transitions, BackSlideLeavesWhenItsPanelLandsOnTheFarEdge) {
  TestOptions o = kitOptions(kFrom, screens());
  // The app is started by hand so that the width can be replaced first.
  o.start = false;
  TestApp t(o);
  // 568 is 8 * 71, and the panel moves 71 a frame, so it lands exactly on the edge: 71 at the
  // change, 497 six frames later, 568 on the next, when it must go. At the usual 576 it would
  // still be short at 568 and need one frame more, the 8 in the table of the first test.
  t.g().Larghezza = 568;
  t.app().start();
  t.frames(1);
  auto* b = startIn<OBJ_ANIMA_BACK_BIG>(t, [](OBJ_ANIMA_BACK_BIG& a) { a.Stanza = kTo; }, 0, 0);
  t.frames(4);
  EXPECT_EQ(t.room(), kTo);
  EXPECT_FLOAT_EQ(b->panelX(), 71);
  t.frames(6);
  EXPECT_FLOAT_EQ(b->panelX(), 497);
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_BACK_BIG"), 1);
  t.frames(1);  // x reaches 568 exactly
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_BACK_BIG"), 0);
}

TEST(Transitions, CardExpansionRecoloursTheHeaderOnlyFromBelowAndAlwaysEnds) {
  struct Case {
    float y;  // lower edge of the card's coloured top, on screen
    bool recolours;
  };
  // The limit is 30 below the header line at 150: a card starting at 180 recolours the header, one
  // at 179 does not. The cases above the line check that the transition still changes the screen
  // and ends.
  const Case cases[] = {{600, true}, {150 + 30, true}, {150 + 29, false}, {120, false}, {20, false}};
  for (const Case& c : cases) {
    for (const char* cls : {"OBJ_ANIMA_AREA_SINISTRA", "OBJ_ANIMA_AREA_SINISTRA_SMALL"}) {
      TestApp t(kitOptions(kFrom, screens()));
      t.frames(1);
      // Black differs from the card's colour, so the header can match it only if the transition
      // wrote it.
      t.g().ColoreHeader = kBlack;
      auto* a = static_cast<OBJ_ANIMA_AREA_SINISTRA*>(t.rt().createByName(cls, 25, c.y));
      a->Stanza = kTo;
      a->ColoreRettangoloA = Color{245, 148, 61};
      const int at = changeFrame(t);
      EXPECT_GT(at, 0) << cls << " y " << c.y;
      // Read before framesToRemoval, which runs until the object is gone.
      EXPECT_EQ(a->headerRecoloured(), c.recolours) << cls << " y " << c.y;
      EXPECT_EQ(t.g().ColoreHeader == (Color{245, 148, 61}), c.recolours) << cls << " y " << c.y;
      EXPECT_EQ(framesToRemoval(t, cls), 4) << cls << " y " << c.y;
    }
  }
}

TEST(Transitions, CardExpansionRisesToTheHeaderLineAndFillsTheColumn) {
  TestApp t(kitOptions(kFrom, screens()));
  t.frames(1);
  auto* a = startIn<OBJ_ANIMA_AREA_SINISTRA>(t, [](OBJ_ANIMA_AREA_SINISTRA& c) { c.Stanza = kTo; }, 25, 850);
  t.frames(7);
  EXPECT_FLOAT_EQ(a->colourBottom(), 150) << "the coloured part's lower edge reaches the header line in 7 frames";
  EXPECT_FLOAT_EQ(a->left(), 0);
  EXPECT_FLOAT_EQ(a->right(), 450);
  EXPECT_FLOAT_EQ(a->pictureAlpha(), 0);
  EXPECT_EQ(t.room(), kFrom) << "the line counts as reached the first frame the body is not below it";
  EXPECT_EQ(changeFrame(t), 1);
  EXPECT_GT(a->bodyBottom(), 1024);
}

TEST(Transitions, ScriptRippleRunsItsRoutineOnceAtItsMoment) {
  struct Case {
    const char* when;
    int runsAtFrame;
  };
  const Case cases[] = {{"SUBITO", 1}, {"POI", 10}};
  for (const Case& c : cases) {
    TestApp t(kitOptions(kFrom, screens()));
    std::vector<long> runs;
    t.app().routines().add(500, "SCR_PROVA", [&runs](App& app, Instance*) { runs.push_back(app.runtime().frameCount()); });
    t.frames(1);
    // Taken before the ripple exists, so a difference of 1 is its first frame.
    const long created = t.rt().frameCount();
    auto* s = startIn<OBJ_ANIMA_RIPPLE_SCRIPT>(t, [&](OBJ_ANIMA_RIPPLE_SCRIPT& r) {
      r.Script = 500;
      r.QuandoScripto = c.when;
    });
    // Long enough for the later case to run at frame 10 and fade out; a routine run twice would
    // leave two entries in runs.
    t.frames(30);
    ASSERT_EQ(runs.size(), 1u) << c.when;
    EXPECT_EQ(runs[0] - created, c.runsAtFrame) << c.when;
    EXPECT_EQ(t.room(), kFrom) << "it changes no screen";
    EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_RIPPLE_SCRIPT"), 0) << "faded";
    (void)s;
  }
}

TEST(Transitions, EffectsThatChangeNoScreen) {
  TestApp t(kitOptions(kFrom, screens()));
  t.frames(1);
  auto* ch = t.rt().create<OBJ_ANIMAZIONE_CHALLANGE>(200, 200);
  t.frames(9);
  // Nine frames at 0.04 each leave 0.64.
  EXPECT_NEAR(ch->AlfaCerchio, 1 - 9 * 0.04, 1e-4);
  t.frames(1);
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMAZIONE_CHALLANGE"), 0) << "removed in the frame its radius reaches 1100";

  t.rt().create<POPOUT>(0, 0);
  t.frames(4);
  EXPECT_EQ(t.rt().instanceCount("POPOUT"), 1);
  t.frames(1);  // x 595 > 576
  EXPECT_EQ(t.rt().instanceCount("POPOUT"), 0);

  auto* q = t.rt().create<OBJ_QUINTAX>(0, 0);
  t.frames(3);
  // The effect's own field, not the screen width of the same name in the globals.
  EXPECT_FLOAT_EQ(q->Larghezza, 213);

  t.tap(300, 500);
  t.rt().create<OBJ_ANIMA_RIPPLE_OVERLAY>(300, 500);
  t.frames(8);
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_OVERLAY"), 0);
  t.frames(1);
  ASSERT_EQ(t.rt().instanceCount("OBJ_ANIMA_OVERLAY"), 1) << "created once its radius passes 900";
  auto* ov = t.rt().find<OBJ_ANIMA_OVERLAY>();
  EXPECT_EQ(ov->Stanza, ROOM_ANTEPRIMA);
  EXPECT_FLOAT_EQ(ov->x, 300);
  EXPECT_FLOAT_EQ(ov->y, 500);
  // The ripple is still past 900 here, so this catches one that creates a card every frame. It
  // also stops short of the overlay's eighth frame, when it would move to ROOM_ANTEPRIMA.
  t.frames(3);
  EXPECT_EQ(t.rt().instanceCount("OBJ_ANIMA_OVERLAY"), 1) << "only one";
}

TEST(Transitions, LaunchersStartFromTheTouchOnScreenAndResetTheListScroll) {
  ScreenDef tall{923, "ROOM_T_SCORRE", [](TestScreen& s) {
                   s.runtime().create<OBJ_SCRIPT_VIEW_SX>();
                   applyTallScreenRule(s, 3000);
                 }};
  TestApp t(kitOptions(923, {tall, screens()[1]}));
  t.frames(1);
  // With the list scrolled by 700, a launcher that used room coordinates would start at y 1040
  // instead of 340.
  t.rt().camera().y = 700;
  t.tap(120, 340);
  struct Case {
    const char* name;
    std::function<Instance*(App&)> launch;
    const char* cls;
    float x, y;
    bool resetsYview;
  };
  const Case cases[] = {
      {"SCR_MENU_TOUCH", [](App& a) { return SCR_MENU_TOUCH(a, kTo, kBlack); }, "OBJ_ANIMA_MENU", 120, 340, true},
      {"SCR_RIPPLE_TOUCH_START", [](App& a) { return SCR_RIPPLE_TOUCH_START(a, kTo, kBlack); }, "OBJ_ANIMA_RIPPLE_START",
       120, 340, false},
      {"SCR_RIPPLE_TOUCH_ALLENAMENTO", [](App& a) { return SCR_RIPPLE_TOUCH_ALLENAMENTO(a, kTo, kBlack); },
       "OBJ_ANIMA_RIPPLE_START", 288, 512, false},
      {"SCR_RIPPLE_TOUCH_SINISTRA", [](App& a) { return SCR_RIPPLE_TOUCH_SINISTRA(a, kTo, kBlack); },
       "OBJ_ANIMA_RIPPLE_SINISTRA", 120, 340, false},
      {"SCR_TRANS_RIPPLE_SCRIPT", [](App& a) { return SCR_TRANS_RIPPLE_SCRIPT(a, 500, kBlack, 3); },
       "OBJ_ANIMA_RIPPLE_SCRIPT", 120, 340, false},
      {"SCR_ANIMA_BACK", [](App& a) { return SCR_ANIMA_BACK(a, kTo, kBlack, "Titolo"); }, "OBJ_ANIMA_BACK", 0, 0, true},
      {"SCR_ANIMA_BACK_BIG", [](App& a) { return SCR_ANIMA_BACK_BIG(a, kTo, kBlack, "Titolo"); }, "OBJ_ANIMA_BACK_BIG",
       0, 0, true},
  };
  for (const Case& c : cases) {
    // Set again for each case, because an earlier launcher may have cleared it.
    t.g().GlobalYview = 321;
    Instance* i = c.launch(t.app());
    ASSERT_NE(i, nullptr) << c.name;
    EXPECT_EQ(i->className(), c.cls) << c.name;
    EXPECT_FLOAT_EQ(i->x, c.x) << c.name;
    EXPECT_FLOAT_EQ(i->y, c.y) << c.name;
    EXPECT_EQ(t.g().GlobalYview == 0, c.resetsYview) << c.name;
    // No frame runs inside the loop, so no launched transition takes a step or changes the screen;
    // each is removed before the next is launched.
    i->destroy();
  }
}

}  // namespace
