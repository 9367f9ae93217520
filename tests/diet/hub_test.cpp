/*
 * Drives the weekly diet hub in a test app, from the profile check on entry to the ways out of it.
 * A test stores a complete profile, alters single values, enters the hub at its starting height
 * and then looks at the rows, the transitions and the room it ends in. Taps start one of three
 * counted transitions, and the tests follow these to the day, the information screen or the
 * calculator. Content positions are fixed constants that tapContent() turns into screen positions
 * by moving the camera, so a tap after it has to allow for the new scroll.
 */
#include <gtest/gtest.h>

#include "core/stores.h"
#include "diet_support.h"
#include "kit/circle_button.h"
#include "kit/navigation.h"
#include "kit/transitions.h"
#include "tracking_diet/diet_week.h"
#include "tracking_diet/obj_dieta_personalizzata_settimana.h"

namespace {

constexpr ScreenId kHub = ROOM_DIETA_PERSONALIZZATA_SETTIMANA;
constexpr ScreenId kCalc = ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO;
// Content tops of the hub's rows (HeaderH 71).
constexpr float kEditY = 640, kTermsY = 711, kMondayY = 866, kWednesdayY = 1048;

// Null when no hub instance is alive, so callers first make sure that the hub is the current room.
OBJ_DIETA_PERSONALIZZATA_SETTIMANA* hub(TestApp& t) { return t.rt().find<OBJ_DIETA_PERSONALIZZATA_SETTIMANA>(); }

// Joins label and value with a bar so that one comparison covers both. Rows that are links have no
// label and give texts such as "|Edit Profile".
std::vector<std::string> rowTexts(TestApp& t) {
  std::vector<std::string> out;
  for (auto* r : all<OBJ_DIETA_PERSONALIZZATA_ITEM_INFO>(t)) out.push_back(r->Testo + "|" + r->Valore);
  return out;
}

// Counts the three transitions that the hub's own controls start. Back and menu animations are
// left out and have to be checked apart.
int transitions(TestApp& t) {
  return t.rt().instanceCount(OBJ_ANIMA_OVERLAY::kName) + t.rt().instanceCount(OBJ_ANIMA_RIPPLE_SINISTRA::kName) +
         t.rt().instanceCount(OBJ_ANIMA_GIORNO_DIETA::kName);
}

}  // namespace

// Each case spoils one thing in a complete profile, so the redirect can be traced to that value
// alone. The weight case keeps 160 pounds to show that kilograms decide.
TEST(DietHub, AnIncompleteOrMissingProfileOpensTheCalculatorAndTheHubIsNeverDrawn) {
  struct Case {
    const char* what;
    ValueMap changes;
    bool removeFile = false;
  } cases[] = {
      {"no profile file", {}, true},
      {"a new install's profile", freshBodyProfile()},
      {"no sex", {{"Genere", std::string()}}},
      {"no activity", {{"LivelloEsercizi", std::string()}}},
      {"no weight in kg, whatever the pounds", {{"PesoInKg", 0.0}, {"PesoInLb", 160.0}}},
      {"no height", {{"AltezzaInCm", 0.0}}},
      {"no age", {{"EtaInAnni", 0.0}}},
      {"no plan chosen", {{"TipoDieta", std::string()}}},
      {"a plan the hub does not know", {{"TipoDieta", std::string("Dissociata")}}},
  };
  for (const Case& c : cases) {
    // A fresh app for each case, so no value or file removal carries over to the next.
    auto t = dietApp();
    setProfile(*t, completeProfile());
    if (!c.changes.empty()) setProfile(*t, c.changes);
    // Removed after the profile was written, since setProfile() would otherwise leave a file in
    // place again.
    if (c.removeFile) std::filesystem::remove(t->saveDir() / t->g().NomeFileMetabo);
    t->rt().setRoomSize(kHub, t->rt().roomWidth(kHub), 1030);
    // Entered by hand instead of through enterHub(), whose settling frames would hide a hub that
    // was drawn briefly before the redirect.
    t->rt().gotoRoom(kHub);
    for (int f = 0; f < 8; ++f) {
      t->frames(1);
      EXPECT_NE(t->room(), kHub) << c.what;
      EXPECT_FALSE(t->hasText("Sample Weekly Meal Plan")) << c.what;
      EXPECT_FALSE(t->hasText("Sample Plan")) << c.what;
    }
    EXPECT_EQ(t->room(), kCalc) << c.what;
    // The redirect has to change the room without the ripple that the edit row uses.
    EXPECT_EQ(t->rt().instanceCount(OBJ_ANIMA_RIPPLE_SINISTRA::kName), 0) << c.what << ": a direct change";
  }
}

// The counterpart of the test above: these gaps must not redirect. An unknown word leaves the
// value empty, while a missing number is shown as 0.
TEST(DietHub, ValuesTheCalculatorDoesNotNeedStillLetTheHubShow) {
  struct Case {
    const char* what;
    ValueMap changes;
    std::string row;  // label|value shown
  } cases[] = {
      {"no pounds", {{"PesoInLb", 0.0}}, "Weight|0lb"},
      {"a sex word of another version", {{"Genere", std::string("Altro")}}, "Gender|"},
      {"an activity word of another version", {{"LivelloEsercizi", std::string("Esercizio_Sempre")}}, "Exercise|"},
      {"no target", {{"CalorieTarget", 0.0}}, "Plan|NormoCaloric (0 Kcal)"},
  };
  for (const Case& c : cases) {
    auto t = dietApp();
    setProfile(*t, completeProfile());
    setProfile(*t, c.changes);
    enterHub(*t);
    ASSERT_EQ(t->room(), kHub) << c.what;
    const auto rows = rowTexts(*t);
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << c.what;
  }
}

// With the unit "none" the language decides: English shows pounds and feet, Italian and Spanish
// kilograms and centimetres. A stored unit wins over the language, as the English case with "KgCm"
// shows. Weight in pounds is read from its own field, so setting PesoInLb alone to 160 gives
// "160lb".
TEST(DietHub, ShowsTheProfileAndTheWeekInEachLanguage) {
  struct Case {
    std::string lingua, unita;
    ValueMap changes;
    std::vector<std::string> rows;   // label|value, in creation order
    std::vector<std::string> texts;  // drawn somewhere
  } cases[] = {
      {"en", "none", {},
       {"Plan|NormoCaloric (2628 Kcal)", "Gender|Man", "Age|30", "Weight|154lb", "Height|5 ft9in",
        "Exercise|Moderate", "Goal|Weight Maintenance", "|Edit Profile", "|Terms and Conditions"},
       {"Weekly Supply", "Sample Weekly Meal Plan", "Monday", "Thursday", "Sample Plan"}},
      {"en", "KgCm", {{"PesoInKg", 72.5}, {"EtaInAnni", 40.0}, {"TipoDieta", std::string("IpoCalorica")},
                      {"CalorieTarget", 1850.0}, {"Genere", std::string("Donna")}},
       {"Plan|Low-Calorie (1850 Kcal)", "Gender|Woman", "Age|40", "Weight|72.50kg", "Height|175cm",
        "Exercise|Moderate", "Goal|Burn Fat", "|Edit Profile", "|Terms and Conditions"},
       {"Sunday"}},
      {"en", "LbFtIn", {{"PesoInLb", 160.0}, {"TipoDieta", std::string("IperCalorica")}, {"CalorieTarget", 2891.0}},
       {"Plan|High-calorie (2891 Kcal)", "Gender|Man", "Age|30", "Weight|160lb", "Height|5 ft9in",
        "Exercise|Moderate", "Goal|Muscle Building", "|Edit Profile", "|Terms and Conditions"},
       {}},
      {"it", "none", {{"LivelloEsercizi", std::string("Esercizio_Molto_Intenso")}},
       {"Dieta|NormoCalorica (2628 Kcal)", "Sesso|Uomo", "Età|30", "Peso|70kg", "Altezza|175cm",
        "Esercizio|Molto Intenso", "Obiettivo|Mantenimento", "|Modifica i Parametri", "|Avvertenze e Condizioni"},
       {"Alimentazione", "Esempio Settimanale", "Lunedì", "Mercoledì", "Esempio Dieta"}},
      {"es", "none", {{"LivelloEsercizi", std::string("Esercizio_No")}, {"TipoDieta", std::string("IpoCalorica")}},
       {"Dieta|Hipocalórica (2628 Kcal)", "Sexso|Hombre", "Edad|30", "Peso|70kg", "Altura|175cm",
        "Ejercicio|Sedentario", "Objetivos|Adelgazar", "|Editar la información", "|Advertencias"},
       {"Alimentación", "Ejemplo esquema semanal", "Miércoles", "Ejemplo de dieta"}},
  };
  for (const Case& c : cases) {
    auto t = dietApp(c.lingua);
    // Set before the hub opens, because entering it is what replaces an undecided unit with a
    // temporary one.
    t->g().QualeUnita = c.unita;
    setProfile(*t, completeProfile());
    if (!c.changes.empty()) setProfile(*t, c.changes);
    enterHub(*t);
    ASSERT_EQ(t->room(), kHub) << c.lingua << " " << c.unita;
    // Whole vectors are compared, so a missing, additional or reordered row fails as well.
    EXPECT_EQ(rowTexts(*t), c.rows) << c.lingua << " " << c.unita;
    for (const auto& s : c.texts) EXPECT_TRUE(t->hasText(s)) << c.lingua << ": " << s;
  }
}

TEST(DietHub, TheTemporaryUnitRuleFollowsTheLanguageAndIsNeverStored) {
  auto t = dietApp("en");
  setProfile(*t, completeProfile());
  enterHub(*t);
  EXPECT_EQ(t->g().QualeUnita, "LbFtInTemp");
  // The temporary unit lives in the global alone; no entry in the save file means the choice still
  // counts as not made.
  EXPECT_EQ(t->ini("Data_1.ini", "InfoBase", "QualeUnita"), std::nullopt);
  // A temporary unit from the last entry must not be taken for the user's choice, so a new entry
  // in Italian has to move from LbFtInTemp to KgCmTemp.
  t->g().GlobalLingua = "it";
  enterHub(*t);
  EXPECT_EQ(t->g().QualeUnita, "KgCmTemp");
  EXPECT_TRUE(t->hasText("70kg"));
}

// Screen views serve as a counter of builds. An entry costs two, one at 1030 and one after the
// restart at 1538; a return costs one. The totals therefore run 2, 3 after the day, and 5 after
// the menu.
TEST(DietHub, EachEntryRestartsOnceAtItsMeasuredHeightAndAReturnDoesNot) {
  TestOptions o;
  o.platform = PlatformKind::Android;  // phones send a screen view for every build
  auto t = dietApp("en", o);
  setProfile(*t, completeProfile());
  // A foreign programme is put in first, so the later check proves that the hub sets its own.
  t->g().GlobalProgrammaCorrente = "P73";
  enterHub(*t);
  ASSERT_EQ(t->room(), kHub);
  const std::string name = "ROOM_DIETA_PERSONALIZZATA_SETTIMANA";
  EXPECT_EQ(screenViews(*t, name), 2);
  EXPECT_EQ(t->rt().roomHeight(), 1538);
  EXPECT_EQ(hub(*t)->measuredHeight(), 1538);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "ProgDietaNormale");
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);
  EXPECT_EQ(t->g().ColoreHeader, (Color{170, 71, 187}));

  // Into a day and back: one more build, no restart.
  tapContent(*t, 200, kMondayY + 45);
  ASSERT_TRUE(t->runUntilRoom(ROOM_DIETA_PERSONALIZZATA_GIORNO, 60));
  EXPECT_EQ(t->g().StanzaPrecedente, kHub);
  t->frames(10);
  t->back();
  ASSERT_TRUE(t->runUntilRoom(kHub, 30));
  t->frames(5);
  EXPECT_EQ(screenViews(*t, name), 3);

  // The side menu's diet entry is an entry again.
  SCR_MENU_DIETA(t->app(), nullptr);
  // Enough frames for the menu entry to reach the hub and for its restart to be counted too.
  t->frames(40);
  EXPECT_EQ(screenViews(*t, name), 5);
}

TEST(DietHub, RowsTakeNoTapWhileTheListMovesOverTheHeaderOrWhenInert) {
  auto t = dietApp();
  setProfile(*t, completeProfile());
  enterHub(*t);
  // Waits a few frames before looking, so a transition that starts late is also caught.
  auto tapNothing = [&](const char* what) {
    t->frames(3);
    EXPECT_EQ(transitions(*t), 0) << what;
    EXPECT_EQ(t->room(), kHub) << what;
  };
  // Switched off just around the tap and restored before the check, so the frames that follow run
  // with active buttons and a tap that was merely postponed would still show.
  t->g().PulsantiAttivi = 0;
  tapContent(*t, 200, kWednesdayY + 45);
  t->g().PulsantiAttivi = 1;
  tapNothing("a release while a drag moves the list");
  // Scrolled so that Monday's row lies under the header: the tap lands on the header band.
  t->rt().camera().y = kMondayY - 150;
  // With the camera at 866 - 150 = 716, screen y 175 is content y 891, inside Monday's row. A row
  // that ignored the header would therefore react.
  t->tap(200, 175);
  tapNothing("a release over the header");
  t->rt().camera().y = 0;
  // With the camera at 0, content and screen positions are the same, so the row tops can be tapped
  // directly.
  for (float y : {340.f, 400.f, 460.f, 520.f, 580.f}) t->tap(100, y + 30);
  tapNothing("the profile rows");
  t->tap(300, 430);
  tapNothing("the age row");
}

// A second tap during a transition could start another one or change the chosen day. Each control
// goes first once, then the others are tapped while its transition runs.
TEST(DietHub, OnceATransitionStartsNothingElseOnTheHubTakesATap) {
  struct Case {
    const char* first;
    std::function<void(TestApp&)> start;
  } cases[] = {
      {"a weekday row", [](TestApp& t) { tapContent(t, 200, kWednesdayY + 45); }},
      {"the terms row", [](TestApp& t) { tapContent(t, 200, kTermsY + 35); }},
      {"edit profile", [](TestApp& t) { tapContent(t, 200, kEditY + 35); }},
      {"the header button", [](TestApp& t) { t.tap(409, 150); }},
  };
  for (const Case& c : cases) {
    auto t = dietApp();
    setProfile(*t, completeProfile());
    enterHub(*t);
    c.start(*t);
    ASSERT_EQ(transitions(*t), 1) << c.first;
    // Every other control of the hub, each while the hub is still up.
    const float cam = t->rt().camera().y;
    // Row positions subtract the camera value read after the first tap, because tapContent() may
    // have scrolled the page.
    const std::pair<float, float> others[] = {
        {409, 150},                  // header button
        {200, kMondayY + 45 - cam},  // another weekday, when on screen
        {200, kTermsY + 35 - cam},   // terms
        {20, 110},                   // back arrow
        {520, 300},                  // side menu
    };
    for (auto [x, y] : others) {
      if (t->room() != kHub) break;
      t->tap(x, y);
      // Checked again after the tap, since the running transition may reach its room meanwhile and
      // the counts would then describe another screen.
      if (t->room() != kHub) break;
      EXPECT_EQ(transitions(*t), 1) << c.first << " then " << x << "," << y;
      EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMA_BACK") + t->rt().instanceCount("OBJ_ANIMA_MENU"), 0) << c.first;
    }
    // The animation that is alive tells where the hub is heading: a day, the information screen
    // or, for the ripple, the calculator.
    const ScreenId target = t->rt().instanceCount(OBJ_ANIMA_GIORNO_DIETA::kName) ? ROOM_DIETA_PERSONALIZZATA_GIORNO
                            : t->rt().instanceCount(OBJ_ANIMA_OVERLAY::kName)    ? ROOM_DIETA_INFO
                                                                                 : kCalc;
    ASSERT_TRUE(t->runUntilRoom(target, 60)) << c.first;
    EXPECT_EQ(t->g().Disattivato, 0) << c.first << ": the next screen takes taps";
    // The later tap on Monday must not have replaced the Wednesday chosen first, which would show
    // here as "1".
    if (target == ROOM_DIETA_PERSONALIZZATA_GIORNO) { EXPECT_EQ(t->g().GlobalGiornoDieta, "3") << c.first; }
  }
}

TEST(DietHub, EditProfileOpensTheCalculatorAtItsTop) {
  auto t = dietApp();
  setProfile(*t, completeProfile());
  enterHub(*t);
  // Stands for a scroll position kept from an earlier visit. The tap has to clear it, or the
  // calculator would open part of the way down.
  t->g().fabbisogno_yview = 900;
  tapContent(*t, 200, kEditY + 35);
  EXPECT_EQ(t->g().fabbisogno_yview, 0);
  auto* ripple = t->rt().find<OBJ_ANIMA_RIPPLE_SINISTRA>();
  ASSERT_NE(ripple, nullptr);
  EXPECT_EQ(ripple->Stanza, kCalc);
  EXPECT_EQ(ripple->ColoreCerchio, (Color{170, 71, 187}));
  EXPECT_FLOAT_EQ(ripple->x, 25);
  // As with a weekday row, the circle starts 35 below the top of the tapped row, in screen
  // coordinates.
  EXPECT_FLOAT_EQ(ripple->y, kEditY - t->rt().camera().y + 35);
  ASSERT_TRUE(t->runUntilRoom(kCalc, 60));
  t->frames(3);
  EXPECT_EQ(t->rt().camera().y, 0);
  EXPECT_EQ(t->g().StanzaPrecedente == kHub || t->g().StanzaPrecedente == ROOM_MAIN_HOME, true);
}

TEST(DietHub, TheInformationScreenOpensByItsRowAndByTheHeaderButtonAndEveryWayOutReturns) {
  struct Open {
    const char* how;
    std::function<void(TestApp&)> open;
  } opens[] = {
      {"row", [](TestApp& t) { tapContent(t, 200, kTermsY + 35); }},
      {"header button", [](TestApp& t) { t.tap(409, 150); }},
  };
  struct Leave {
    const char* how;
    std::function<void(TestApp&)> leave;
  } leaves[] = {
      {"CLOSE", [](TestApp& t) { t.tap(static_cast<float>(t.g().Larghezza / 2), static_cast<float>(t.g().Altezza - 90)); }},
      {"close circle", [](TestApp& t) { t.tap(static_cast<float>(t.g().Larghezza / 2 + t.g().GlobalMezzoOverlay - 5), 45); }},
      {"back key", [](TestApp& t) { t.back(); }},
  };
  // Two ways in and three ways out give six combinations, each on its own app.
  for (const Open& o : opens)
    for (const Leave& l : leaves) {
      auto t = dietApp();
      setProfile(*t, completeProfile());
      enterHub(*t);
      o.open(*t);
      auto* overlay = t->rt().find<OBJ_ANIMA_OVERLAY>();
      ASSERT_NE(overlay, nullptr) << o.how;
      EXPECT_EQ(overlay->ColoreOverlay, (Color{170, 71, 187}));
      ASSERT_TRUE(t->runUntilRoom(ROOM_DIETA_INFO, 60)) << o.how;
      EXPECT_EQ(t->g().StanzaPrecedente, kHub);
      // Lets the information screen settle, so the way out is tried on a finished screen and not
      // during its opening.
      t->frames(15);
      l.leave(*t);
      // Leaving gets 10 frames against 60 for opening, so closing has to return almost at once.
      ASSERT_TRUE(t->runUntilRoom(kHub, 10)) << o.how << " then " << l.how;
    }
}

TEST(DietHub, TheBackArrowGoesHomeWhereverTheHubWasEnteredFrom) {
  auto t = dietApp();
  setProfile(*t, completeProfile());
  // Names another screen as the previous one before entry. If the arrow simply followed that
  // value, it would lead to the exercise list instead of home.
  t->g().StanzaPrecedente = ROOM_ELENCO_ESERCIZI;
  enterHub(*t);
  t->tap(40, 79 + 35);
  ASSERT_NE(t->rt().find<OBJ_ANIMA_BACK>(), nullptr);
  ASSERT_TRUE(t->runUntilRoom(ROOM_MAIN_HOME, 60));
}
