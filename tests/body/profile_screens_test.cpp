// The profile screen (82) and the edit-weight screen (83), the calculator's two copies.
#include <gtest/gtest.h>

#include "body_app.h"
#include "core/units.h"
#include "platform/numbers.h"

using C = BodyPage;

// Plays the edit-weight and profile screens as a user would, entering rooms, tapping controls and
// typing on the keypad, and then reads the result from the room, the camera, the drawn texts and
// the saved files. Most checks follow one value from the keypad through OK into the profile and
// both weight histories, and on to the screen that opens next. The screens share state through the
// app's globals, chiefly the unit mode, the room to go back to and the kept scroll position. A
// final test makes the writes fail to show that OK leaves the screen only once the data is stored.
TEST(EditWeight, TheKeypadOpensAtOnceAndOkLeadsToTheWeightChart) {
  struct Case {
    std::string lingua, keypad, prompt, typed;
    double kg, lb;
    // The expected type matters: the kilogram history holds text, with two decimals for a typed
    // fraction ("72.50") and none for the whole number converted from pounds ("68").
    MapValue kgText;
  };
  const Case cases[] = {
      {"it", "OBJ_DIETA_TASTIERINO_NUMERICO", "Peso in Kg:", "72.5", 72.5, 160, std::string("72.50")},
      {"en", "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO", "Weight (Lb):", "150", 68, 150, std::string("68")},
      // Seventy digits reach both stores whole.
      {"it", "OBJ_DIETA_TASTIERINO_NUMERICO", "Peso in Kg:", "1" + std::string(69, '0'), 1e69,
       poundsFromKg(1e69), numberToText(1e69)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lingua);
    // The language alone decides the unit here: the Italian device gets the kilogram keypad and
    // the English one the pound keypad.
    BodyScreens b(device(c.lingua));
    b.enter(ROOM_AGGIORNA_PESO);
    ASSERT_NE(b.keypad(), nullptr);
    EXPECT_EQ(b.keypad()->className(), c.keypad);
    EXPECT_EQ(b.keypad()->Testo, c.prompt);
    EXPECT_EQ(b.keypad()->CosaModifico, "PesoInKg");
    EXPECT_EQ(b.page()->PulsantiOff, 1);
    EXPECT_TRUE(b.t().hasText(c.lingua == "it" ? "Modifica Peso" : "Edit Weight"));
    // Ends by pressing OK, which is why the next line already expects the chart. Passing false as
    // second argument leaves the value typed but not confirmed.
    b.type(c.typed);
    EXPECT_EQ(b.t().room(), ROOM_MAIN_TRACK_PESO);
    body::BodyProfile p = body::readProfile(b.t().app());
    EXPECT_EQ(p.PesoInKg, c.kg);
    EXPECT_EQ(p.PesoInLb, c.lb);
    EXPECT_EQ(savedMap(b.t(), kKgFile).at(kToday), c.kgText);
    // Reading the text back as a number must give the same double, even for 1e69.
    EXPECT_EQ(mapNumber(savedMap(b.t(), kKgFile), kToday, 0), c.kg);
    EXPECT_EQ(savedMap(b.t(), kLbFile).at(kToday), MapValue(c.lb));
  }
}

TEST(EditWeight, CloseGivesAFreshKeypadUnitsThenCloseGoesHomeAndThePageTakesNoTaps) {
  BodyScreens b(device("it"));
  // A scroll position left over in the globals; this screen must ignore it and open at 0.
  b.g().fabbisogno_yview = 700;
  b.enter(ROOM_AGGIORNA_PESO);
  EXPECT_EQ(b.t().rt().roomHeight(), b.g().Altezza) << "one screen high";
  EXPECT_EQ(b.cameraY(), 0);
  const std::string before = bodyBytes(b.t());
  b.type("55", false);
  tapCentre(b.t(), b.keypad()->layout().close);
  EXPECT_EQ(b.t().room(), ROOM_AGGIORNA_PESO);
  ASSERT_NE(b.keypad(), nullptr);
  EXPECT_EQ(b.keypad()->Numero, "");
  EXPECT_EQ(bodyBytes(b.t()), before);

  // Where the calculator has its sex and activity controls, beside the keys: nothing changes.
  for (C::Control c : {C::Uomo, C::Donna, C::AttiviNo}) {
    const HitRect& k = b.page()->rect(c);
    // The rectangles are in room coordinates. They serve as tap positions directly because the
    // camera stands at 0.
    b.t().tap(static_cast<float>(k.left + 10), static_cast<float>(k.top + k.height() / 2));
    b.t().frames(2);
  }
  EXPECT_EQ(body::readProfile(b.t().app()).Genere, "");
  EXPECT_EQ(body::readProfile(b.t().app()).LivelloEsercizi, "");

  tapCentre(b.t(), b.keypad()->layout().units);
  EXPECT_EQ(b.t().room(), ROOM_CAMBIA_UNITA);
  EXPECT_EQ(b.g().StanzaPrecedente, ROOM_MAIN_HOME) << "the edit-weight screen does not record itself";
  // Back follows StanzaPrecedente, so having kept home there is what makes this leave the units
  // screen for home.
  b.t().back();
  EXPECT_TRUE(b.t().runUntilRoom(ROOM_MAIN_HOME, 10));
  EXPECT_EQ(bodyBytes(b.t()), before);
}

TEST(Profile, TheCalculatorUnderItsOwnTitleAndTheUnitsScreenComesBackHere) {
  // Stored units win over the language; without this entry an English device would work in pounds
  // and feet, and the metric values below would be read wrongly.
  BodyScreens b(device("en"), [](TestApp& t) { t.writeIni("Data_1.ini", "InfoBase", "QualeUnita", "KgCm"); });
  b.enter(ROOM_PROFILO);
  EXPECT_TRUE(b.t().hasText("User Profile"));
  EXPECT_EQ(b.t().rt().roomHeight(), 2614);
  b.tap(C::Uomo);
  b.enterValue(C::Peso, "70");
  b.enterValue(C::Altezza, "175");
  b.enterValue(C::Eta, "30");
  b.tap(C::AttiviModerato);
  EXPECT_EQ(b.t().room(), ROOM_PROFILO);
  // The camera is moved by hand to where the results are, and one frame has to run before the
  // checks, which read what was drawn.
  b.t().rt().camera().y = 1500;
  b.t().frames(1);
  EXPECT_NE(exactText(b.t(), "1696"), nullptr);
  EXPECT_NE(exactText(b.t(), "2628"), nullptr);

  // An arbitrary position that still shows the units control, so the tap does not scroll and 100
  // is what must come back on return.
  b.t().rt().camera().y = 100;
  b.t().frames(1);
  b.tap(C::CambiaUnita);
  EXPECT_EQ(b.t().room(), ROOM_CAMBIA_UNITA);
  EXPECT_EQ(b.g().StanzaPrecedente, ROOM_PROFILO);
  b.t().back();
  ASSERT_TRUE(b.t().runUntilRoom(ROOM_PROFILO, 10));
  EXPECT_EQ(b.cameraY(), 100);

  b.tap(C::PianoIper);
  ASSERT_TRUE(b.t().runUntilRoom(ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 40));
  // The higher-calorie plan adds a tenth to the daily need: 2628 + 262.8 = 2890.8, stored as 2891.
  EXPECT_EQ(body::readProfile(b.t().app()).CalorieTarget, 2891);
  EXPECT_EQ(body::readProfile(b.t().app()).TipoDieta, "IperCalorica");
}

TEST(Profile, OpensWhereTheCalculatorWasLeftUnlessHomeCameBetween) {
  BodyScreens b(device("es"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  b.tap(C::PianoIpo);
  // The tap scrolled down to reach the plan button. The calculator and the profile screen share
  // this position, and passing through home resets it to 0.
  const float kept = b.cameraY();
  ASSERT_GT(kept, 1000);
  b.enter(ROOM_PROFILO);
  EXPECT_EQ(b.cameraY(), kept);
  EXPECT_TRUE(b.t().hasText("Perfil de Usuario"));
  b.enter(ROOM_MAIN_HOME);
  b.enter(ROOM_PROFILO);
  EXPECT_EQ(b.cameraY(), 0);
}

TEST(BodyScreensAll, AFifteenDigitWeightGoesThroughEveryScreen) {
  // Fifteen digits stay below 2^53, so a double holds the number exactly and the text can be
  // expected back digit for digit.
  const std::string digits = "123456789012345";
  BodyScreens b(device("it"));
  b.enter(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  b.tap(C::Uomo);
  b.enterValue(C::Peso, digits);
  b.enterValue(C::Altezza, digits);
  b.enterValue(C::Eta, "1");
  b.tap(C::AttiviMoltoIntenso);
  ASSERT_EQ(b.page()->DietePronte, 1);
  EXPECT_NE(exactText(b.t(), "PESO: " + digits + " kg"), nullptr);
  b.t().rt().camera().y = 1500;
  b.t().frames(1);
  EXPECT_GT(b.page()->CalorieGiornaliereNecessarie, 1e15);
  b.tap(C::PianoIper);
  // Read before the next frames run, since the page is gone once the plan's room opens.
  const double need = b.page()->CalorieGiornaliereNecessarie;
  ASSERT_TRUE(b.t().runUntilRoom(ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 40));
  EXPECT_EQ(body::readProfile(b.t().app()).CalorieTarget, std::round(need + need / 10));

  b.enter(ROOM_PROFILO);
  b.t().rt().camera().y = 1500;
  b.t().frames(2);
  b.g().QualeUnita = "LbFtIn";
  b.enter(ROOM_PROFILO);
  EXPECT_NE(b.t().text("ft"), nullptr);
  b.enter(ROOM_AGGIORNA_PESO);
  b.type(digits + digits);
  EXPECT_EQ(b.t().room(), ROOM_MAIN_TRACK_PESO);
  // Thirty digits are more than a double can hold exactly, so the expected value goes through the
  // same text conversion instead of being written as a literal.
  EXPECT_EQ(body::readProfile(b.t().app()).PesoInLb, textToNumber(digits + digits));
}

TEST(EditWeight, AWeightThatDidNotReachTheDiskKeepsTheKeypadOpen) {
  // Each body file in turn replaced by a folder, so its write fails.
  for (const char* file : {"QuorvatTraPesoInKg_01.dat", "QuorvatTraPesoInLb_01.dat", "QuorvatMeta_01.dat"}) {
    SCOPED_TRACE(file);
    BodyScreens b(device("it"));
    b.enter(ROOM_AGGIORNA_PESO);
    // Done after the screen has opened, so loading is not disturbed and it is the write on OK that
    // meets the folder.
    std::filesystem::remove(b.t().saveDir() / file);
    std::filesystem::create_directory(b.t().saveDir() / file);
    b.type("72.5");
    EXPECT_EQ(b.t().room(), ROOM_AGGIORNA_PESO) << "not closed as saved";
    ASSERT_NE(b.keypad(), nullptr);
    EXPECT_EQ(b.keypad()->Numero, "72.5") << "the typed value is still there to try again";
    EXPECT_TRUE(b.t().diag().contains(file));

    std::filesystem::remove(b.t().saveDir() / file);  // the disk is writable again
    // OK is pressed without typing again: the value kept in the keypad is what gets saved.
    tapCentre(b.t(), b.keypad()->layout().ok);
    EXPECT_EQ(b.t().room(), ROOM_MAIN_TRACK_PESO);
    EXPECT_EQ(body::readProfile(b.t().app()).PesoInKg, 72.5);
  }
}
