// The calorie-need calculator as a user fills it in by taps.
#include <gtest/gtest.h>

#include "body_app.h"
#include "kit/side_menu.h"
#include "kit/transitions.h"

using C = BodyPage;
// The calculator's colours as the page's design gives them.
constexpr Color kGreen{127, 192, 76}, kBlue{74, 139, 245}, kTealPlate{178, 223, 219};

namespace {

// Values are kept as the keys to press, digits and a point, because fill() types them on the
// keypads.
struct Person {
  C::Control sex, activity;
  std::string kg, cm, years;
};

// Goes through the page as a user would. The page can be rebuilt after each step, so every tap
// looks up the control's rectangle afresh instead of keeping it from the step before.
void fill(BodyScreens& b, const Person& p) {
  b.tap(p.sex);
  b.enterValue(C::Peso, p.kg);
  b.enterValue(C::Altezza, p.cm);
  b.enterValue(C::Eta, p.years);
  b.tap(p.activity);
}

// Counts the analytics records of kind screen with this name; each true comparison adds 1.
int screenViews(TestApp& t, std::string_view name) {
  int n = 0;
  for (const auto& r : t.fakes().analytics->records) n += r.kind == "screen" && r.category == name;
  return n;
}

}  // namespace

TEST(Calculator, AFreshProfileShowsZerosAndEnterInformationAndPlansDoNothing) {
  BodyScreens b(device("it"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  ASSERT_NE(b.page(), nullptr);
  EXPECT_EQ(b.g().QualeUnita, "KgCmTemp");
  EXPECT_TRUE(b.t().hasText("Alimentazione"));
  for (const char* s : {"PESO: 0 kg", "ALTEZZA: 0 cm", "ETÀ: 0", "UOMO", "DONNA", "Cambia Unità"})
    EXPECT_NE(exactText(b.t(), s), nullptr) << s;
  EXPECT_EQ(b.page()->DietePronte, 0);
  EXPECT_EQ(exactText(b.t(), "Inserisci i dati")->color, kGreen) << "the basal-rate plate";
  // The plans are tapped while the profile is incomplete. Twenty frames leave time for a screen
  // change to show if one had been started by mistake.
  for (C::Control plan : {C::PianoIpo, C::PianoNormo, C::PianoIper}) {
    b.tap(plan);
    b.t().frames(20);
    EXPECT_EQ(b.t().room(), ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  }
  EXPECT_EQ(body::readProfile(b.t().app()).TipoDieta, "");
  // Not ready: the first two plans add a red line under their subtitle, the third says it in blue.
  int red = 0, blue = 0;
  // The same words also stand on the plates in full size. A scale below 1 picks out the subtitle
  // lines of the plans, and the colour then decides which counter goes up.
  for (const DrawCall* d : b.t().renderer().texts())
    if (d->name == "Inserisci i dati" && d->style.scale < 1) (d->color == C::kRosso ? red : blue) += 1;
  EXPECT_EQ(red, 2);
  EXPECT_EQ(blue, 1);
  EXPECT_NE(exactText(b.t(), "Dimagrimento"), nullptr);
  EXPECT_EQ(exactText(b.t(), "Massa"), nullptr);
  EXPECT_EQ(b.t().renderer().findSprite("SPR_ICO_CHEVRON_RIGHT")->color, kGreen) << "only Edit Units has one";
  // The last plan row is 120 high with 30 below it, and the room must end exactly there for the
  // scroll limit to fit the content.
  EXPECT_EQ(b.page()->rect(C::PianoIper).top + 120 + 30, 2614);
  EXPECT_EQ(b.t().rt().roomHeight(), 2614);
}

TEST(Calculator, TheWorkedExamplesFillThePlatesAndStoreEachPlan) {
  // The outer plans are 90 and 110 percent of the need: 2628 gives 2365 and 2891. They are taken
  // before the need is rounded, since 0.9 × 1608 would be 1447.2 while the second case expects
  // 1448.
  struct Case {
    Person person;
    std::string basal, need;
    double ipo, normo, iper;
  };
  const Case cases[] = {
      {{C::Uomo, C::AttiviModerato, "70", "175", "30"}, "1696", "2628", 2365, 2628, 2891},
      {{C::Donna, C::AttiviNo, "60", "165", "40"}, "1340", "1608", 1448, 1608, 1769},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basal);
    BodyScreens b(device("it"));
    b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
    fill(b, c.person);
    ASSERT_EQ(b.page()->DietePronte, 1);
    b.tap(C::PianoNormo);  // brings the plates into view on the way
    b.t().frames(1);
    struct Plan {
      C::Control control;
      std::string tipo;
      double target;
    };
    for (const Plan& p : {Plan{C::PianoIpo, "IpoCalorica", c.ipo}, Plan{C::PianoNormo, "NormoCalorica", c.normo},
                          Plan{C::PianoIper, "IperCalorica", c.iper}}) {
      // Choosing a plan leads away to the weekly screen, so the calculator is opened again for
      // each one. The stored profile fills it without typing.
      b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
      // Set by hand because the plates are looked up among the drawn texts before a tap has
      // scrolled to them.
      b.t().rt().camera().y = 1500;  // the plates and plans in view
      b.t().frames(1);
      const DrawCall* basal = exactText(b.t(), c.basal);
      ASSERT_NE(basal, nullptr);
      EXPECT_EQ(basal->style.font, std::string_view("RobotoThinNumeri71"));
      EXPECT_EQ(basal->color, kGreen);
      EXPECT_EQ(exactText(b.t(), c.need)->color, kBlue);
      EXPECT_EQ(exactText(b.t(), "Inserisci i dati"), nullptr);
      int chevrons = 0;
      // Filtering by the light grey leaves out the green chevron of Edit Units, so only those of
      // the plans are counted.
      for (const DrawCall& d : b.t().renderer().lastFrame())
        chevrons += d.kind == DrawCall::Kind::Sprite && d.name == "SPR_ICO_CHEVRON_RIGHT" && d.color == C::kGrigioChiaro;
      EXPECT_EQ(chevrons, 3) << "each ready plan has its chevron";
      EXPECT_NE(exactText(b.t(), "Massa"), nullptr);
      b.tap(p.control);
      // Read directly after the tap, before the screen changes: the plan is stored at once and not
      // when the ripple ends.
      body::BodyProfile stored = body::readProfile(b.t().app());
      EXPECT_EQ(stored.CalorieTarget, p.target) << p.tipo;
      EXPECT_EQ(stored.TipoDieta, p.tipo);
      ASSERT_TRUE(b.t().runUntilRoom(ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 40));
      // Entered at 1030 as every diet entry does, the hub restarted at its measured height.
      EXPECT_EQ(b.t().rt().roomHeight(), 1538);
    }
  }
}

TEST(Calculator, APlanTapStartsOneRippleAndNothingElseActsUntilTheScreenChanges) {
  // The unit is written before start-up because an English device would otherwise open the pound
  // and feet keypads, and 70 and 175 would mean something else.
  BodyScreens b(device("en"), [](TestApp& t) { t.writeIni("Data_1.ini", "InfoBase", "QualeUnita", "KgCm"); });
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  fill(b, {C::Uomo, C::AttiviModerato, "70", "175", "30"});
  b.tap(C::PianoNormo);
  // This tap and the next come while the ripple of the first plan is running. Had either acted,
  // there would be a second ripple or another stored plan.
  b.tap(C::PianoIper);
  b.tap(C::Uomo);
  EXPECT_EQ(b.t().rt().instanceCount(OBJ_ANIMA_RIPPLE_SINISTRA::kName), 1);
  EXPECT_EQ(body::readProfile(b.t().app()).TipoDieta, "NormoCalorica");
  EXPECT_TRUE(b.t().runUntilRoom(ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 40));
}

TEST(Calculator, ButtonsAndRowsShowWhatIsStored) {
  BodyScreens b(device("en"), [](TestApp& t) { t.writeIni("Data_1.ini", "InfoBase", "QualeUnita", "KgCm"); });
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  fill(b, {C::Donna, C::AttiviIntenso, "72.5", "182", "41"});
  b.t().rt().camera().y = 0;
  b.t().frames(1);
  for (const char* s : {"WEIGHT: 72.50 kg", "HEIGHT: 182 cm", "AGE: 41"}) EXPECT_NE(exactText(b.t(), s), nullptr) << s;
  // Teal behind what is set; the activity row of the stored level.
  auto fillOf = [&](C::Control c) {
    // A plate is recognised by its left edge, top and width in the last frame, so the control has
    // to be in view when its colour is asked for.
    const HitRect& k = b.page()->rect(c);
    for (const DrawCall& d : b.t().renderer().lastFrame())
      if (d.kind == DrawCall::Kind::SpriteStretched && d.x == k.left && d.y == k.top && d.x2 == k.width())
        return d.color;
    // A colour none of the checks expects, so a plate that was not drawn fails the comparison
    // instead of passing by chance.
    return Color{1, 2, 3};
  };
  EXPECT_EQ(fillOf(C::Donna), kTealPlate);
  EXPECT_EQ(fillOf(C::Uomo), kWhite);
  EXPECT_EQ(fillOf(C::Peso), kTealPlate);
  EXPECT_EQ(fillOf(C::CambiaUnita), kWhite);
  EXPECT_EQ(fillOf(C::AttiviIntenso), kTealPlate);
  EXPECT_EQ(fillOf(C::AttiviNo), kWhite);
  body::BodyProfile p = body::readProfile(b.t().app());
  EXPECT_EQ(p.Genere, "Donna");
  EXPECT_EQ(p.LivelloEsercizi, "Esercizio_Intenso");
  EXPECT_EQ(p.AltezzaFT, 6);
  EXPECT_EQ(p.AltezzaIN, 0);

  // Typing 0 unsets the age: the plates ask for information again.
  b.enterValue(C::Eta, "0");
  // The page counts as ready only while every value is set, so clearing the age alone is enough to
  // turn it back.
  EXPECT_EQ(b.page()->DietePronte, 0);
  EXPECT_NE(exactText(b.t(), "AGE: 0"), nullptr);
}

TEST(Calculator, WeightEntriesOnOneDayReplaceAndOnTheNextDayAdd) {
  BodyScreens b(device("it"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  b.enterValue(C::Peso, "80");
  b.enterValue(C::Peso, "79.5");
  // The second weight replaces the first under the same day. 79.5 kg is 175.27 lb, kept as 175.
  EXPECT_EQ(savedMap(b.t(), kKgFile), (ValueMap{{kToday, "79.50"}}));
  EXPECT_EQ(savedMap(b.t(), kLbFile), (ValueMap{{kToday, 175.0}}));
  // The day changes while the page stays open, so the key must be taken when the weight is entered
  // and not when the page was built.
  b.t().calendar().set(DateTime{2026, 12, 27, 7, 30, 0});
  b.enterValue(C::Peso, "79");
  EXPECT_EQ(savedMap(b.t(), kKgFile), (ValueMap{{kToday, "79.50"}, {"27-12-2026", "79"}}));
  EXPECT_EQ(savedMap(b.t(), kLbFile), (ValueMap{{kToday, 175.0}, {"27-12-2026", 174.0}}));
}

TEST(Calculator, NoPlanIsStoredWhileAKeypadIsOpenEvenWithAPlanDraggedUnderAKey) {
  BodyScreens b(device("it"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  fill(b, {C::Uomo, C::AttiviModerato, "70", "175", "30"});
  b.tap(C::Eta);
  ASSERT_NE(b.keypad(), nullptr);
  // Drag the page under the veil to its end: the NormoCaloric row then lies under the key 2.
  for (int i = 0; i < 12; ++i) {
    // Twelve drags of 200 pixels are enough to reach the end of the page. They start beside the
    // keys, so none of them types a digit.
    b.t().drag(30, 900, 30, 700, 10);  // in the margin beside the keys
    b.t().frames(20);
  }
  // The variable five holds the rectangle of key 2, which is why a 2 is expected as the typed
  // number.
  const HitRect five = b.keypad()->layout().digits[2];
  const float keyMid = five.top + five.height() / 2;
  const HitRect& row = b.page()->rect(C::PianoNormo);
  // The row is placed in room coordinates and the keys on the screen, so the camera offset has to
  // come off before the two can be compared.
  const float rowTop = static_cast<float>(row.top) - b.cameraY();
  // Together with the next check this proves the overlap. If the layout moved, the test would stop
  // here instead of passing without a row under the key.
  ASSERT_LT(rowTop, keyMid);
  ASSERT_GT(rowTop + 120, keyMid) << "the plan row lies under the key";
  b.t().tap(five.left + five.width() / 2, keyMid);
  b.t().frames(30);
  EXPECT_EQ(b.t().room(), ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  EXPECT_EQ(b.keypad()->Numero, "2") << "the key took the tap";
  EXPECT_EQ(body::readProfile(b.t().app()).TipoDieta, "");
  EXPECT_EQ(b.t().rt().instanceCount(OBJ_ANIMA_RIPPLE_SINISTRA::kName), 0);
}

TEST(Calculator, TheKeptScrollAcrossRebuildsAndUnitsAndItsResets) {
  BodyScreens b(device("it"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  b.tap(C::AttiviIntenso);  // scrolls the page down to it, then rebuilds
  // The position is taken after the rebuild, so the global and the camera are compared in their
  // settled state.
  const float kept = b.cameraY();
  ASSERT_GT(kept, 0);
  EXPECT_EQ(b.g().fabbisogno_yview, kept);
  b.tap(C::AttiviLeggero);
  EXPECT_EQ(b.cameraY(), kept) << "the rebuild opens where the page was";

  // The tap helper scrolls only when a control is out of view. At 200 the button can be reached as
  // it is, so exactly this position should be kept.
  b.t().rt().camera().y = 200;  // Edit Units still in view
  b.t().frames(1);
  b.tap(C::CambiaUnita);
  EXPECT_EQ(b.t().room(), ROOM_CAMBIA_UNITA);
  EXPECT_EQ(b.g().fabbisogno_yview, 200);
  EXPECT_EQ(b.g().StanzaPrecedente, ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  b.t().back();  // the units screen returns to the kept previous screen
  b.t().frames(3);
  ASSERT_EQ(b.t().room(), ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  EXPECT_EQ(b.cameraY(), 200);
  // The units screen needed the calculator as its previous room; once the calculator is shown
  // again, the value has to point home or back would lead in a circle.
  EXPECT_EQ(b.g().StanzaPrecedente, ROOM_MAIN_HOME) << "while shown, back leads home";

  b.enter(ROOM_MAIN_HOME);
  EXPECT_EQ(b.g().fabbisogno_yview, 0);
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  EXPECT_EQ(b.cameraY(), 0) << "home resets it";

  b.tap(C::AttiviIntenso);
  ASSERT_GT(b.cameraY(), 0);
  // Leaves by the weight screen and not by home, because home clears the kept scroll by itself and
  // would hide what the routine does.
  b.enter(ROOM_MAIN_TRACK_PESO);
  b.t().app().routines().run(139, b.t().app(), nullptr);
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  EXPECT_EQ(b.cameraY(), 0) << "routine 139 resets it";
}

TEST(Calculator, UnitModes) {
  {  // an English device with no unit: pounds and feet, nothing stored
    BodyScreens b(device("en"));
    b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
    EXPECT_EQ(b.g().QualeUnita, "LbFtInTemp");
    // The unit derived from the language lives in memory only, so the settings row must still be
    // absent.
    EXPECT_FALSE(b.t().ini("Data_1.ini", "InfoBase", "QualeUnita").has_value());
    EXPECT_NE(exactText(b.t(), "WEIGHT: 0 lb"), nullptr);
    EXPECT_NE(exactText(b.t(), "HEIGHT: 0 ft 0 in"), nullptr);
    b.tap(C::Peso);
    EXPECT_NE(b.find<OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO>(), nullptr);
    EXPECT_EQ(b.keypad()->Testo, "Weight (Lb):");
    b.type("150");
    b.tap(C::Altezza);
    EXPECT_NE(b.find<OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN>(), nullptr);
    EXPECT_EQ(b.keypad()->Testo, "Height (Ft/In):");
    tapCentre(b.t(), b.keypad()->layout().digits[5]);
    // Switches the keypad from feet to inches, so the 5 before it counts as feet and the 9 after
    // it as inches.
    tapCentre(b.t(), b.keypad()->layout().inches);
    b.type("9");
    b.tap(C::Eta);
    EXPECT_NE(b.find<OBJ_DIETA_TASTIERINO_NUMERICO>(), nullptr) << "age is typed on the base keypad";
    EXPECT_EQ(b.keypad()->Testo, "Enter age:");
    b.type("30");
    for (const char* s : {"WEIGHT: 150 lb", "HEIGHT: 5 ft 9 in", "AGE: 30"}) EXPECT_NE(exactText(b.t(), s), nullptr) << s;
    body::BodyProfile p = body::readProfile(b.t().app());
    // 150 lb are 68.04 kg, and 5 ft 9 in are 152 plus 23 cm.
    EXPECT_EQ(p.PesoInKg, 68);
    EXPECT_EQ(p.AltezzaInCm, 175);
    EXPECT_FALSE(b.t().ini("Data_1.ini", "InfoBase", "QualeUnita").has_value());

    // A language change flips the run-only value at the next build.
    b.g().GlobalLingua = "it";
    // The language is only consulted when the page is built, so the screen has to be entered
    // again.
    b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
    EXPECT_EQ(b.g().QualeUnita, "KgCmTemp");
    EXPECT_NE(exactText(b.t(), "PESO: 68 kg"), nullptr);
    EXPECT_NE(exactText(b.t(), "ALTEZZA: 175 cm"), nullptr);
  }
  {  // a stored choice wins over the language
    BodyScreens b(device("en"), [](TestApp& t) { t.writeIni("Data_1.ini", "InfoBase", "QualeUnita", "KgCm"); });
    b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
    EXPECT_EQ(b.g().QualeUnita, "KgCm");
    EXPECT_NE(exactText(b.t(), "WEIGHT: 0 kg"), nullptr);
    b.tap(C::Peso);
    // The class name is compared because find() uses dynamic_cast, which would accept a derived
    // keypad as well.
    EXPECT_EQ(b.keypad()->className(), "OBJ_DIETA_TASTIERINO_NUMERICO");
    EXPECT_EQ(b.keypad()->Testo, "Weight (Kg):");
  }
}

TEST(Calculator, TheBackArrowOverAnOpenKeypadGoesHomeAndTheSideMenuStaysLive) {
  // The first pass uses the back arrow and the second the side menu, both while the keypad lies
  // over the page.
  for (bool menu : {false, true}) {
    SCOPED_TRACE(menu);
    BodyScreens b(device("it"));
    b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
    b.tap(C::Peso);
    ASSERT_NE(b.keypad(), nullptr);
    if (menu) {
      const float x = static_cast<float>(b.g().AreaSinistra + 60);
      b.t().tap(x, 140);  // the first entry: home
    } else {
      b.t().tap(40, 115);
    }
    ASSERT_TRUE(b.t().runUntilRoom(ROOM_MAIN_HOME, 60));
    // Leaving with the keypad open must not store a weight.
    EXPECT_EQ(body::readProfile(b.t().app()).PesoInKg, 0);
  }
  BodyScreens b(device("it"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  b.tap(C::Peso);
  b.t().back();
  EXPECT_TRUE(b.t().runUntilRoom(ROOM_MAIN_HOME, 10)) << "and the back key";
}

TEST(Calculator, OnePhoneScreenViewPerBuildTwoOnTheFirstEntry) {
  // Run as a phone, since the desktop build sends no screen views to count.
  BodyScreens b(device("it", PlatformKind::Android));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  EXPECT_EQ(screenViews(b.t(), "ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 2) << "the height rule builds it twice";
  b.tap(C::Uomo);
  EXPECT_EQ(screenViews(b.t(), "ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 3);
  // Opening the keypad builds nothing; the one extra view comes from the rebuild after OK.
  b.enterValue(C::Peso, "70");
  EXPECT_EQ(screenViews(b.t(), "ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 4);
  b.tap(C::Eta);
  // Closing without OK rebuilds the page too, so it adds a view just as an entry does.
  tapCentre(b.t(), b.keypad()->layout().close);
  EXPECT_EQ(screenViews(b.t(), "ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO"), 5);
  b.enter(ROOM_AGGIORNA_PESO);
  EXPECT_EQ(screenViews(b.t(), "ROOM_AGGIORNA_PESO"), 1);
}
