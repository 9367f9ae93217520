/*
 * Checks the side menu, the settings corner and the top bar, first the table of menu entries on
 * bare globals and then the objects inside a running TestApp. The table gives an entry its label,
 * target room, height, colour and routine, and a press on the menu turns these into a room change
 * or a routine call. The tests aim by the menu's geometry: seven rows of 135 from y 79 down, in a
 * column from x 450 to the screen edge at 576. Menu entries react to the press, while the settings
 * corner waits for the release.
 */
#include <gtest/gtest.h>

#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/side_menu.h"
#include "kit/top_bar.h"
#include "kit/transitions.h"
#include "kit_screen.h"

namespace {

TEST(MenuEntries, LabelsTargetsHeightsAndColoursByLanguage) {
  AppGlobals g;
  struct Case {
    const char* lingua;
    // Counted from 0, while the menu's own arrays count from 1, hence the n - 1 in the loop.
    std::array<const char*, 7> labels;
    int fifthTarget;
    double fifthHeight;
  };
  // The fifth entry is the one whose target changes: room 23 in Italian, room 19 in the other
  // languages. Its height of 1071 belongs to the English menu, which German falls back to.
  const Case cases[] = {
      {"it", {"HOME", "CONSIGLI", "SOCIAL", "DIETA", "ARTICOLI", "RISORSE", "VIDEO"}, 23, 1024},
      {"es", {"INICIO", "CONSEJOS", "SOCIAL", "DIETA", "ESTAD", "RECURSOS", "VIDEO"}, 19, 1024},
      {"en", {"HOME", "TIPS", "SOCIAL", "DIET", "STATISTICS", "RESOURCES", "VIDEO"}, 19, 1071},
      {"de", {"HOME", "TIPS", "SOCIAL", "DIET", "STATISTICS", "RESOURCES", "VIDEO"}, 19, 1071},
  };
  for (const Case& c : cases) {
    g.GlobalLingua = c.lingua;
    const MenuLato m = SCR_MOD_MENU_LATO(g);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(m.SCRITTA[n], c.labels[n - 1]) << c.lingua << " " << n;
    EXPECT_EQ(m.TARGET[5], c.fifthTarget) << c.lingua;
    EXPECT_DOUBLE_EQ(m.ALTEZZA[5], c.fifthHeight) << c.lingua;
  }
  g.GlobalLingua = "en";
  const MenuLato m = SCR_MOD_MENU_LATO(g);
  // Index 0 is padding, so that n means the same entry here as in the menu.
  const std::array<int, 8> targets{0, 6, 62, 17, 0, 19, 24, 67};
  // A height of 0 goes with a room whose size is left alone, as the home test below shows for
  // entry 1.
  const std::array<double, 8> heights{0, 0, 1024, 1024, 0, 1071, 1024, 1024};
  const std::array<Color, 8> colours{Color{},        Color{125, 203, 231}, Color{88, 193, 182}, Color{128, 232, 145},
                                     Color{216, 215, 72}, Color{246, 181, 76}, Color{245, 148, 61}, Color{214, 76, 77}};
  for (int n = 1; n <= 7; ++n) {
    // The fourth entry runs a routine instead of opening a room, so its target carries no meaning
    // and is not compared.
    if (n != 4) { EXPECT_EQ(m.TARGET[n], targets[n]) << n; }
    EXPECT_DOUBLE_EQ(m.ALTEZZA[n], heights[n]) << n;
    EXPECT_EQ(m.COLORE[n], colours[n]) << n;
    EXPECT_EQ(m.SCRIPT[n], n == 4 ? routine::SCR_MENU_DIETA : kNoRoutine) << n;
  }
}

TestOptions menuScreen(std::string lingua = "en") {
  // The language is captured by value because the callback runs after this function has returned.
  return kitScreen([lingua](KitScreen& s) {
    s.g().GlobalLingua = lingua;
    s.runtime().create<OBJ_BARRA_LATO>(0, 0);
  });
}

TEST(SideMenu, APressOnAnEntryGivesItsTargetTheHeightAndStartsTheMenuCircle) {
  TestApp t(menuScreen());
  t.frames(1);
  // A size other than 1024 is set first, so that the check below can tell that the press changed
  // it.
  t.rt().setRoomSize(ROOM_TIPS, 576, 3000);
  // The press is at y 274, inside the second row, which runs from 214 to 349.
  t.press(500, 79 + 135 + 60);  // entry 2, TIPS
  auto circles = t.rt().instances(OBJ_ANIMA_MENU::kName);
  // Stops the test here when there is no circle, since the next line takes the first element.
  ASSERT_EQ(circles.size(), 1u);
  auto* c = static_cast<OBJ_ANIMA_MENU*>(circles[0]);
  EXPECT_EQ(c->Stanza, ROOM_TIPS);
  EXPECT_EQ(c->ColoreCerchio, (Color{88, 193, 182}));
  // The circle starts where the finger went down, not at the middle of the entry.
  EXPECT_FLOAT_EQ(c->x, 500);
  EXPECT_EQ(t.rt().roomHeight(ROOM_TIPS), 1024);
  EXPECT_TRUE(t.runUntilRoom(ROOM_TIPS, 20));  // even though the finger never lifted
}

TEST(SideMenu, HomeKeepsTheHomeHeight) {
  TestApp t(menuScreen());
  t.frames(1);
  t.rt().setRoomSize(ROOM_MAIN_HOME, 576, 1500);
  // y 100 lies in the first row, from 79 to 214.
  t.press(500, 100);
  ASSERT_EQ(t.rt().instanceCount(OBJ_ANIMA_MENU::kName), 1);
  EXPECT_EQ(t.rt().roomHeight(ROOM_MAIN_HOME), 1500);
}

TEST(SideMenu, PressesThatOpenNothing) {
  struct Case {
    const char* what;
    float x, y;
    // The defaults are the state in which a press counts. The last two rows of the table each
    // change one of them.
    int pulsanti = 1, disattivato = 0;
  };
  // 79 + 135 = 214 is the border shared by rows 1 and 2 and belongs to neither. The two gate rows
  // press at (500, 300), well inside row 2, so that nothing but the gate can stop them.
  const Case cases[] = {
      {"on the line between entries 1 and 2", 500, 79 + 135},
      {"in the top bar", 500, 60},
      {"in the content column", 300, 300},
      {"while a drag moves the list", 500, 300, 0, 0},
      {"under a dialog", 500, 300, 1, 1},
  };
  for (const Case& c : cases) {
    TestApp t(menuScreen());
    t.frames(1);
    t.g().PulsantiAttivi = c.pulsanti;
    t.g().Disattivato = c.disattivato;
    t.press(c.x, c.y);
    EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_MENU::kName), 0) << c.what;
  }
}

TEST(SideMenu, TheDietEntryRunsItsRoutine) {
  // Declared before the app, whose routine keeps a reference to it.
  int runs = 0;
  TestApp t(kitScreen([](KitScreen& s) { s.runtime().create<OBJ_BARRA_LATO>(0, 0); }, kKitRoom,
                      [&runs](App& app) {
                        app.routines().add(routine::SCR_MENU_DIETA, "SCR_MENU_DIETA",
                                           [&runs](App&, Instance*) { ++runs; });
                      }));
  t.frames(1);
  // The press is at y 544, inside the fourth row, from 484 to 619.
  t.press(500, 79 + 3 * 135 + 60);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_MENU::kName), 0);
}

TEST(SideMenu, DrawsItsLabelsCentredInEachStyle) {
  for (int style : {1, 2, 3, 4}) {
    TestApp t(menuScreen("it"));
    // Set before the first frame, so that the labels looked up below are drawn in this style.
    t.g().GlobalQualeMenu = style;
    t.frames(1);
    const DrawCall* label = t.text("ARTICOLI");
    ASSERT_NE(label, nullptr) << style;
    // The column is 126 wide, from 450 to 576, so its middle is 63 further in.
    EXPECT_FLOAT_EQ(label->x, 450 + 63) << style;
    // The fifth row starts at 79 + 540 = 619, and half a row more gives 686.5.
    EXPECT_FLOAT_EQ(label->y, 79 + 4 * 135 + 67.5f) << style;
    EXPECT_FLOAT_EQ(label->style.scale, 0.7f) << style;
    EXPECT_EQ(label->style.halign, HAlign::Center) << style;
    // Separators are recognised by their look, faint rectangles one unit high, as draw calls do
    // not say which object made them.
    auto separators = calls(t, [](const DrawCall& d) {
      return d.kind == DrawCall::Kind::Rect && d.alpha == 0.1f && d.y2 - d.y == 1;
    });
    // Seven entries have six borders between them, and style 4 is the one that draws them.
    EXPECT_EQ(separators.size(), style == 4 ? 6u : 0u) << style;
    // The line along the left edge of the column, one unit wide, belongs to all four styles.
    auto edge = calls(t, [](const DrawCall& d) {
      return d.kind == DrawCall::Kind::Rect && d.alpha == 0.3f && d.x == 450 && d.x2 == 451;
    });
    EXPECT_EQ(edge.size(), 1u) << style;
  }
}

TEST(SettingsCorner, AReleaseAtTheTopRightOpensTheSettingsOverlay) {
  struct Case {
    const char* what;
    bool menu;  // side menu, or the settings corner alone
    float x, y;
    bool opens;
  };
  const Case cases[] = {
      {"side menu corner", true, 560, 40, true},
      {"corner alone", false, 560, 40, true},
      {"left of the corner", true, 515, 40, false},
      {"below the corner", true, 560, 80, false},
  };
  for (const Case& c : cases) {
    TestApp t(kitScreen([menu = c.menu](KitScreen& s) {
      if (menu) s.runtime().create<OBJ_BARRA_LATO>(0, 0);
      else s.runtime().create<OBJ_SOLO_MENU_SETTING>(0, 0);
    }));
    t.frames(1);
    // In the row below the corner this press lands at y 86, inside the first menu entry. It may
    // start a menu circle, which does not disturb the check because overlays alone are counted.
    t.press(c.x - 6, c.y + 6);  // the corner takes the release, not the press
    t.release(c.x, c.y);
    auto overlays = t.rt().instances(OBJ_ANIMA_OVERLAY::kName);
    // An assertion and not an expectation, because the lines below read the first overlay.
    ASSERT_EQ(overlays.size() == 1, c.opens) << c.what;
    if (c.opens) {
      EXPECT_EQ(static_cast<OBJ_ANIMA_OVERLAY*>(overlays[0])->Stanza, ROOM_SETTING) << c.what;
      EXPECT_EQ(static_cast<OBJ_ANIMA_OVERLAY*>(overlays[0])->ColoreOverlay, (Color{88, 193, 182})) << c.what;
    }
  }
}

TEST(SettingsCorner, ThreeWhiteBarsAndNoEntriesForTheCornerAlone) {
  TestApp t(kitScreen([](KitScreen& s) { s.runtime().create<OBJ_SOLO_MENU_SETTING>(0, 0); }));
  t.frames(1);
  auto bars = rectsOf(t, kWhite);
  ASSERT_EQ(bars.size(), 3u);
  // Each bar starts 61/6 + 5 below the one before, which gives about 15.17, 30.33 and 45.5.
  const float tops[] = {61.0f / 6 + 5, 2 * (61.0f / 6) + 10, 3 * (61.0f / 6) + 15};
  for (int k = 0; k < 3; ++k) {
    // The bars run from x 521 to 561, which leaves 15 free at the right edge.
    EXPECT_FLOAT_EQ(bars[k]->x, 576 - 55);
    EXPECT_FLOAT_EQ(bars[k]->x2 - bars[k]->x, 40);
    EXPECT_NEAR(bars[k]->y, tops[k], 1e-4);
  }
  EXPECT_TRUE(t.renderer().texts().empty());
  // The same press would open the second entry if the whole side menu were there.
  t.press(500, 300);
  EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_MENU::kName), 0);
}

TEST(TopBar, TitleAndBandInTheAccentColourPerLanguage) {
  struct Case {
    const char* lingua;
    const char* title;
  };
  for (const Case& c : {Case{"it", "Stennira"}, Case{"es", "Dolmaro"}, Case{"en", "Vivakor"}}) {
    TestApp t(kitScreen([lingua = c.lingua](KitScreen& s) {
      s.g().GlobalLingua = lingua;
      // A colour that nothing else on this screen uses, so that the search by colour below finds
      // the band alone.
      s.g().ColoreHeader = Color{1, 2, 3};
      s.runtime().create<OBJ_BARRA_SU>(0, 0);
    }));
    t.frames(1);
    const DrawCall* title = t.text(c.title);
    ASSERT_NE(title, nullptr) << c.lingua;
    EXPECT_FLOAT_EQ(title->x, 77);
    // With the middle alignment checked next, this y is the centre line of the title and not its
    // top.
    EXPECT_FLOAT_EQ(title->y, 35.5f);
    EXPECT_EQ(title->style.valign, VAlign::Middle);
    auto band = rectsOf(t, Color{1, 2, 3});
    ASSERT_EQ(band.size(), 1u);
    EXPECT_FLOAT_EQ(band[0]->x2, 576);
    EXPECT_FLOAT_EQ(band[0]->y2, 79);
    const DrawCall* logo = t.renderer().findSprite("SPR_LOGO");
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->xscale, 0.5f);
  }
}

}  // namespace
