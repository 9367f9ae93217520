/*
 * Runs whole screens through TestApp and checks the texts drawn, the instances alive and the room
 * shown. A test picks its TestOptions from offline(), genericPage() or kitScreen(), builds the app
 * from them and steps a frame before it looks at drawn text, because draw calls exist once a frame
 * has run. Taps and the back key then move the app on, and the room, the globals and the ini file
 * show the result. The language table at the start needs no app and calls the text routine
 * directly.
 */
#include <gtest/gtest.h>

#include "kit/header.h"
#include "startup/obj_main_sinistra_generico.h"
#include "startup/obj_nessuna_connessione.h"
#include "kit/obj_tippo.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit_screen.h"

namespace {

// ---- the no-connection screen ----

TestOptions offline(std::string lingua = "en") {
  // Starting directly in this room leaves no earlier screen behind it, which the back key test
  // below relies on.
  TestOptions o;
  o.firstRoom = ROOM_NESSUNA_CONNESSIONE;
  o.online = false;
  o.language = lingua;
  return o;
}

TEST(NoConnection, TextsByLanguage) {
  struct Case {
    const char* lingua;
    const char* title;
    const char* retry;
    const char* close;
  };
  // French has no texts of its own here: a language other than Italian or Spanish gets the English
  // ones.
  const Case cases[] = {
      {"it", "Nessuna connessione internet...", "Riprova!", "Chiudi l'applicazione"},
      {"es", "No hay conexión a internet...", "Inténtalo de nuevo!", "Cierra la aplicación"},
      {"en", "No internet connection...", "Try again!", "Close the Application"},
      {"fr", "No internet connection...", "Try again!", "Close the Application"},
  };
  for (const Case& c : cases) {
    const TxtNessunaConnessione txt = SCR_TXT_NESSUNA_CONNESSIONE(c.lingua);
    EXPECT_EQ(txt.TxtNessunaConnessione, c.title);
    EXPECT_EQ(txt.TxtRiprova, c.retry);
    EXPECT_EQ(txt.TxtChiudiApplicazione, c.close);
  }
}

TEST(NoConnection, ShowsThePromptCardWithBothButtons) {
  TestApp t(offline());
  ASSERT_EQ(t.room(), ROOM_NESSUNA_CONNESSIONE);
  t.frames(1);
  const DrawCall* retry = t.text("Try again!");
  const DrawCall* close = t.text("Close the Application");
  ASSERT_NE(retry, nullptr);
  ASSERT_NE(close, nullptr);
  // Both buttons share the offset 141, so the labels stand at y 541 and 833.
  EXPECT_FLOAT_EQ(retry->y, 400 + 141);
  EXPECT_FLOAT_EQ(close->y, 692 + 141);
  EXPECT_TRUE(t.hasText("To be able to train"));
  EXPECT_EQ(t.rt().instanceCount("OBJ_OVERLAY_NEW"), 1);
  EXPECT_EQ(t.rt().instanceCount("OBJ_BACK"), 1);
}

TEST(NoConnection, TryAgainRunsTheStartUpAgainEvenWhileOffline) {
  TestApp t(offline());
  t.frames(1);
  // The app is still offline at this tap, so leaving the room must not depend on a connection
  // being back.
  t.tap(288, 500);
  EXPECT_EQ(t.room(), ROOM_INI);
  EXPECT_TRUE(t.startUp());  // welcome or home, the social step skipped
  EXPECT_FALSE(t.app().ended());
}

TEST(NoConnection, CloseEndsTheAppAndTheGapDoesNothing) {
  TestApp t(offline());
  t.frames(1);
  // y 687 lies in the gap between the two buttons: the tap must neither change the room nor end
  // the app. The second tap, at 800, hits the close button.
  t.tap(288, 687);
  EXPECT_EQ(t.room(), ROOM_NESSUNA_CONNESSIONE);
  EXPECT_FALSE(t.app().ended());
  t.tap(288, 800);
  EXPECT_TRUE(t.app().ended());
}

TEST(NoConnection, BackKeyWithNoPreviousScreenRunsTheStartUp) {
  TestApp t(offline());
  t.frames(1);
  t.back();
  // The room is read after one more frame, so that the key press has been handled by then.
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_INI);
}

// ---- the generic page ----

constexpr ScreenId kGenerica = 991;

TestOptions genericPage(std::function<void(App&)> routines = {}) {
  TestOptions o;
  o.firstRoom = kGenerica;
  // The lambda holds its own copy of routines, because it is called after genericPage() has
  // returned.
  o.registerExtra = [routines](App& app) {
    app.runtime().registerRoom(RoomInfo{kGenerica, "ROOM_GENERICA", OBJ_MAIN_SINISTRA_GENERICO::kName, 0, 0, kWhite});
    // This name is the last part of the routine names the page looks up: with PROVA it finds
    // SCR_ROOM_GEN_CREA_PROVA, and the LEFT and DRAW routines likewise.
    app.globals().GlobalRoomGenericaCorrente = "PROVA";
    // Calling an empty std::function throws, and the default argument is empty.
    if (routines) routines(app);
  };
  return o;
}

TEST(GenericPage, WithoutItsRoutinesItShowsOnlyItsFrameAndDoesNotScroll) {
  TestApp t(genericPage());
  auto* page = t.rt().find<OBJ_MAIN_SINISTRA_GENERICO>();
  ASSERT_NE(page, nullptr);
  // The height is the sum used in the next test without its extra 1500: 79 + 71 + 100 + 79 = 329.
  // That is less than the 1024 of the screen, so no scroll object appears.
  EXPECT_DOUBLE_EQ(page->contentHeight(), 329);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_MAIN_HOME);
  t.frames(1);
  EXPECT_TRUE(t.hasText("Room Generica"));
  EXPECT_EQ(t.rt().instanceCount("OBJ_BARRA_LATO"), 1);
  EXPECT_EQ(t.rt().instanceCount("OBJ_BARRA_SU"), 1);
}

TEST(GenericPage, RunsItsRoutinesByName) {
  // The counters are declared before the app because the routines keep references to them, so they
  // must outlive it.
  int releases = 0, draws = 0;
  TestApp t(genericPage([&](App& app) {
    app.routines().addNamed("SCR_ROOM_GEN_CREA_PROVA", [](App&, Instance* caller) {
      auto* page = static_cast<OBJ_MAIN_SINISTRA_GENERICO*>(caller);
      page->TitoloRoom = "Pagina di prova";
      // Moving QuiY down is how a routine claims room for its content: the page adds its margins
      // to it and comes to 1829, which is taller than the screen and brings the scroll object.
      page->QuiY += 1500;
    });
    app.routines().addNamed("SCR_ROOM_GEN_LEFT_PROVA", [&releases](App&, Instance*) { ++releases; });
    app.routines().addNamed("SCR_ROOM_GEN_DRAW_PROVA", [&draws](App&, Instance* caller) {
      // Calls made while drawing is not set are left out of the count.
      if (static_cast<OBJ_MAIN_SINISTRA_GENERICO*>(caller)->drawing) ++draws;
    });
  }));
  t.frames(1);
  EXPECT_TRUE(t.hasText("Pagina di prova"));
  EXPECT_EQ(t.rt().roomHeight(), static_cast<int>(79 + 71 + 1500 + 100 + 79));
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_GT(draws, 0);
  t.g().Disattivato = 1;  // the release routine runs whatever the gates
  t.tap(300, 500);
  EXPECT_EQ(releases, 1);
}

// ---- the tip card ----

TEST(TipCard, ATapMarksTheWelcomeAsSeenAndTheCardLeavesFourFramesLater) {
  TestApp t(kitScreen([](KitScreen& s) {
    // The gate is closed before the card exists, so the check at the end shows that it is the
    // leaving card that opens it again.
    s.g().Disattivato = 1;
    auto* tip = s.runtime().create<OBJ_TIPPO>(0, 0);
    tip->TestoTip = "Benvenuto!";
  }));
  t.frames(1);
  EXPECT_TRUE(t.hasText("Benvenuto!"));
  t.tap(50, 50);
  EXPECT_DOUBLE_EQ(t.g().Benvenuto, 0);
  // The mark has to reach the ini file as well as the global, or it would be lost when the app
  // closes.
  EXPECT_EQ(t.ini(t.g().IniPrincipale, "InfoBase", "Benvenuto"), "0");
  // Two steps of two frames bracket the departure: the card is still there after the first and
  // gone after the second.
  t.frames(2);
  EXPECT_EQ(t.rt().instanceCount(OBJ_TIPPO::kName), 1);
  t.frames(2);
  EXPECT_EQ(t.rt().instanceCount(OBJ_TIPPO::kName), 0);
  EXPECT_EQ(t.g().Disattivato, 0);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
}

// ---- the standard frame ----

TEST(ScreenFrame, CreatesTheStandardObjectsOfAMainScreen) {
  struct Case {
    ScreenFrame::Side side;
    bool record;
    // Null stands for a screen without any side object.
    const char* sideClass;
  };
  const Case cases[] = {
      {ScreenFrame::Side::Menu, true, "OBJ_BARRA_LATO"},
      {ScreenFrame::Side::SettingsOnly, false, "OBJ_SOLO_MENU_SETTING"},
      {ScreenFrame::Side::None, false, nullptr},
  };
  for (const Case& c : cases) {
    TestApp t(kitScreen([c](KitScreen& s) {
      ScreenFrame::Parts parts;
      parts.side = c.side;
      parts.recordPrevious = c.record;
      ScreenFrame::build(s, parts);
      // The colour given here must also end up in ColoreHeader, which is checked after the build.
      OBJ_HEADER* h = ScreenFrame::header(s, Color{9, 9, 9}, "Titolo", 576);
      EXPECT_DOUBLE_EQ(h->LarghezzaHeader, 576);
      ScreenFrame::contentHeight(s, 900);  // not taller than the screen: nothing changes
    }));
    EXPECT_EQ(t.rt().instanceCount("OBJ_SCRIPT_VIEW_SX"), 1);
    EXPECT_EQ(t.rt().instanceCount("OBJ_BARRA_SU"), 1);
    EXPECT_EQ(t.rt().instanceCount("OBJ_BACK"), 1);
    EXPECT_EQ(t.rt().instanceCount("OBJ_STANZA_PRECEDENTE"), c.record ? 1 : 0);
    // The sum catches a second side object next to the expected one, and must be 0 when the side
    // is None. The line after it checks that the one found is of the right class.
    EXPECT_EQ(t.rt().instanceCount("OBJ_BARRA_LATO") + t.rt().instanceCount("OBJ_SOLO_MENU_SETTING"),
              c.sideClass ? 1 : 0);
    if (c.sideClass) { EXPECT_EQ(t.rt().instanceCount(c.sideClass), 1); }
    EXPECT_EQ(t.g().ColoreHeader, (Color{9, 9, 9}));
    EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
    EXPECT_EQ(t.rt().roomHeight(), 1024);
  }
}

}  // namespace
