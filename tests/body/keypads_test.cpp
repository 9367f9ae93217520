// The five numeric keypads, opened over a plain test screen that freezes nothing of its own.
#include <gtest/gtest.h>

#include "body/body_keypads.h"
#include "body/obj_dieta_tastierino_numerico.h"
#include "body_app.h"
#include "core/app_object.h"

namespace {

// Drives the numeric keypads with taps and frames, then checks what was drawn, which room is
// showing and what reached the saved profile and the dated weight histories. A test fills a plan
// through open(), which enters a room registered just for these tests; the host object of that
// room reads the plan while it is built and creates the keypad, or lets routine 191 pick one. OK
// and the close square build the room again from the same plan, so a keypad pointer taken earlier
// must be fetched afresh. The layout arithmetic is checked first, without an app.
constexpr ScreenId kHostRoom = 990;

// What the host screen opens when it is built.
struct HostPlan {
  std::string keypad;  // class name, or "191" for the big-keypad routine
  std::string cosa = "PesoInKg";
  // Grows with each create() and is not reset by open(), so tests compare it before and after a
  // tap to tell a rebuilt room from one that simply stayed open.
  int builds = 0;
};

// Being a KeypadOpener lets the host be handed to routine 191 as the screen under the keypad. The
// class factory has to set plan before create() runs, because create() uses it at once.
class KeypadHost final : public AppObject, public KeypadOpener {
 public:
  static constexpr const char* kName = "KeypadHost";
  HostPlan* plan = nullptr;
  void create() override {
    ++plan->builds;
    if (plan->keypad.empty()) return;
    if (plan->keypad == "191") {
      app().routines().run(191, app(), this);
      return;
    }
    // The cast is not checked at run time, so the planned name must belong to a class derived from
    // NumericKeypad. CosaModifico decides which profile value OK writes.
    auto* k = static_cast<NumericKeypad*>(runtime().createByName(plan->keypad));
    k->CosaModifico = plan->cosa;
    k->Testo = "Prompt:";
  }
};

class Keypads : public ::testing::Test {
 protected:
  TestOptions options() {
    TestOptions o;
    // The factory hands out the address of the fixture's plan, not a copy, so a host built after a
    // later open() sees the new values.
    o.registerExtra = [this](App& app) {
      app.runtime().registerClass(KeypadHost::kName, [this] {
        auto h = std::make_unique<KeypadHost>();
        h->plan = &plan;
        return h;
      });
      app.runtime().registerRoom(RoomInfo{kHostRoom, "ROOM_TASTIERINO_PROVA", KeypadHost::kName, 0, 0, kWhite});
    };
    return o;
  }
  void open(std::string which, std::string cosa = "PesoInKg") {
    plan.keypad = std::move(which);
    plan.cosa = std::move(cosa);
    t.rt().gotoRoom(kHostRoom);
    // The room is entered and its keypad drawn within these frames; tests look for texts straight
    // after open().
    t.frames(2);
    ASSERT_EQ(t.room(), kHostRoom);
    ASSERT_NE(keypad(), nullptr);
  }
  // Searches by base class, so the same helper serves all the keypad kinds. The pointer lasts no
  // longer than the room's current build, hence the repeated calls after OK or close.
  NumericKeypad* keypad() {
    for (Instance* i : t.rt().instances())
      if (auto* k = dynamic_cast<NumericKeypad*>(i)) return k;
    return nullptr;
  }
  // Accepts digits and points alone, since any other character would index outside the digit keys.
  // The layout is read once, which holds because typing neither moves the keys nor rebuilds the
  // room.
  void type(std::string_view keys) {
    const KeypadLayout l = keypad()->layout();
    for (char c : keys) tapCentre(t, c == '.' ? l.point : l.digits[c - '0']);
  }
  // Must stay declared above t: members are built in order and destroyed in reverse, so the plan
  // exists for as long as the app whose hosts point at it.
  HostPlan plan;
  TestApp t{options()};
  void SetUp() override { ASSERT_TRUE(t.startUp()); }
};

}  // namespace

TEST(KeypadLayout, TheFiveLayoutsFromPanelWidthAndKeyHeight) {
  // Column keypads (S 450, square keys).
  KeypadLayout b = KeypadLayout::compute(450, 0, 1024, false);
  // Four key widths and four 10-px gaps fill the panel: (450 - 40) / 4 = 102.5. A key height of 0
  // asks for square keys. Three columns and two gaps take 327.5, and half of the remaining 122.5
  // is the 61.25 margin.
  EXPECT_FLOAT_EQ(b.keyW, 102.5f);
  EXPECT_FLOAT_EQ(b.keyH, 102.5f);
  EXPECT_FLOAT_EQ(b.marginX, 61.25f);
  const float rows[] = {574, 686.5f, 799, 911.5f}, cols[] = {61.25f, 173.75f, 286.25f};
  for (int d = 1; d <= 9; ++d) {
    // Digits run with 7, 8, 9 on top: d = 8 gives row 2 - 7 / 3 = 0 and column 7 % 3 = 1, while d
    // = 1 gives row 2, column 0. The fourth row is left for 0 and the point.
    EXPECT_FLOAT_EQ(b.digits[d].top, rows[2 - (d - 1) / 3]) << d;
    EXPECT_FLOAT_EQ(b.digits[d].left, cols[(d - 1) % 3]) << d;
  }
  EXPECT_FLOAT_EQ(b.digits[0].left, 61.25f);
  // Zero covers two columns and the gap between them: 2 * 102.5 + 10.
  EXPECT_FLOAT_EQ(b.digits[0].width(), 215);
  EXPECT_FLOAT_EQ(b.point.left, 286.25f);
  // The rows are stacked upwards from 10 px above the screen's bottom, so the last one starts at
  // 1014 - 102.5 = 911.5 and the others follow in steps of 112.5.
  EXPECT_FLOAT_EQ(b.point.bottom, 1014);
  EXPECT_FLOAT_EQ(b.ok.left, 61.25f);
  EXPECT_FLOAT_EQ(b.ok.top, 461.5f);
  EXPECT_FLOAT_EQ(b.ok.width(), 158.75f);
  EXPECT_FLOAT_EQ(b.reset.left, 230);
  EXPECT_FLOAT_EQ(b.reset.right, 388.75f) << "OK and RESET span the three columns";
  EXPECT_FLOAT_EQ(b.typedY, 411.5f);
  EXPECT_FLOAT_EQ(b.promptY, 361.5f);
  EXPECT_FLOAT_EQ(b.close.left, 338.75f);
  EXPECT_FLOAT_EQ(b.close.top, 341.5f);
  EXPECT_FLOAT_EQ(b.units.left, 200);
  EXPECT_FLOAT_EQ(b.units.top, 150);
  EXPECT_FLOAT_EQ(b.units.right, 450);

  KeypadLayout f = KeypadLayout::compute(450, 0, 1024, true);
  // With the feet and inches boxes the close square sits 30 px higher than on the plain keypad,
  // 311.5 against 341.5.
  EXPECT_FLOAT_EQ(f.feet.left, 120);
  EXPECT_FLOAT_EQ(f.feet.top, 391.5f);
  EXPECT_FLOAT_EQ(f.inches.left, 230);
  EXPECT_FLOAT_EQ(f.fieldTextY, 414.5f);
  EXPECT_FLOAT_EQ(f.close.top, 311.5f);

  // Full width, keys a tenth of the screen high (both big keypads).
  KeypadLayout big = KeypadLayout::compute(576, 102.4f, 1024, false);
  // The width rule is unchanged, (576 - 40) / 4 = 134, but the height is given, so rows step by
  // 112.4 and the first starts at 1014 - 102.4 - 3 * 112.4 = 574.4.
  EXPECT_FLOAT_EQ(big.keyW, 134);
  EXPECT_FLOAT_EQ(big.marginX, 77);
  EXPECT_FLOAT_EQ(big.firstY, 574.4f);
  EXPECT_FLOAT_EQ(big.ok.top, 462);
  EXPECT_FLOAT_EQ(big.ok.width(), 206);
  EXPECT_FLOAT_EQ(big.reset.left, 293);
  EXPECT_FLOAT_EQ(big.typedY, 412);
  EXPECT_FLOAT_EQ(big.promptY, 362);
  EXPECT_FLOAT_EQ(big.close.left, 449);
  EXPECT_FLOAT_EQ(big.close.top, 342);
  EXPECT_FLOAT_EQ(big.units.left, 326);
  EXPECT_GT(big.close.top, big.units.bottom) << "the close square clears the units button";
}

TEST_F(Keypads, TypedKeysShowAsTypedAndOkRecordsTheWeight) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO");
  EXPECT_EQ(keypad()->SpazioDisponibile, 450);
  EXPECT_EQ(keypad()->TxtCambiaUnita, "Edit Units");
  type("70.5");
  const DrawCall* typed = t.text("70.5");
  ASSERT_NE(typed, nullptr);
  // Half of the 450-px panel: the typed text is placed by the panel's centre, at the layout's
  // typedY.
  EXPECT_FLOAT_EQ(typed->x, 225);
  EXPECT_FLOAT_EQ(typed->y, 411.5f);
  const int builds = plan.builds;
  tapCentre(t, keypad()->layout().ok);
  EXPECT_EQ(plan.builds, builds + 1) << "OK rebuilds the screen";
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.PesoInKg, 70.5);
  // 70.5 kg is about 155.4 lb, and the converted unit is kept whole. The kilogram history holds
  // text with two decimals, the pound history a number, so the expected values differ in type as
  // well.
  EXPECT_EQ(p.PesoInLb, 155);
  EXPECT_EQ(savedMap(t, kKgFile).at(kToday), MapValue(std::string("70.50")));
  EXPECT_EQ(savedMap(t, kLbFile).at(kToday), MapValue(155.0));
}

TEST_F(Keypads, EdgesAndGapsDoNothingRepeatedPointsStayAndResetClears) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO", "EtaInAnni");
  const KeypadLayout l = keypad()->layout();
  const HitRect seven = l.digits[7];
  // Hits are strict: a tap exactly on a key's border counts as outside, as does one in the 10-px
  // gap.
  t.tap(seven.left, seven.top + 20);       // left edge
  t.tap(seven.left + 20, seven.bottom);    // bottom edge
  t.tap(seven.right + 5, seven.top + 20);  // the gap to 8
  t.tap(l.ok.left + 20, l.ok.top);         // OK's top edge
  t.frames(2);
  EXPECT_EQ(keypad()->Numero, "");
  type("0..3.");
  EXPECT_EQ(keypad()->Numero, "0..3.") << "leading zeros and extra points stay";
  EXPECT_TRUE(t.hasText("0..3."));
  tapCentre(t, l.reset);
  EXPECT_EQ(keypad()->Numero, "");
  type("1234567890");
  EXPECT_EQ(keypad()->Numero, "1234567890");
  EXPECT_EQ(exactText(t, "1234567890")->style.scale, 1);
  // Adds fifty digits to the ten already there. Ten still fit at scale 1; sixty must be drawn
  // narrower, to at most 450 - 20 = 430 px, without dropping any.
  type("12345678901234567890123456789012345678901234567890");
  const DrawCall* longText = exactText(t, keypad()->Numero);
  ASSERT_NE(longText, nullptr);
  EXPECT_LE(t.renderer().textWidth(longText->name, longText->style), l.S - 20) << "one line, inside the panel";
  tapCentre(t, l.reset);
  type("41");
  tapCentre(t, l.ok);
  EXPECT_EQ(body::readProfile(t.app()).EtaInAnni, 41);
}

TEST_F(Keypads, CloseAndUnitsWriteNothing) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO");
  // A byte comparison of the saved body data catches any write, even one that would store an equal
  // value in another form.
  const std::string before = bodyBytes(t);
  type("88");
  const int builds = plan.builds;
  tapCentre(t, keypad()->layout().close);
  EXPECT_EQ(plan.builds, builds + 1) << "close rebuilds the screen";
  EXPECT_EQ(bodyBytes(t), before);
  EXPECT_EQ(keypad()->Numero, "") << "the rebuilt screen's keypad starts empty";

  type("88");
  tapCentre(t, keypad()->layout().units);
  EXPECT_EQ(t.room(), ROOM_CAMBIA_UNITA);
  EXPECT_EQ(bodyBytes(t), before);
}

TEST_F(Keypads, OkWithNothingTypedStoresZeroWhichReadsUnset) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO", "AltezzaInCm");
  type("180");
  tapCentre(t, keypad()->layout().ok);
  EXPECT_EQ(body::readProfile(t.app()).AltezzaInCm, 180);
  // This keypad belongs to the rebuilt room, so the 180 is gone from it and the point is its whole
  // text. The earlier height is overwritten with 0, in feet and inches too.
  tapCentre(t, keypad()->layout().point);
  tapCentre(t, keypad()->layout().ok);
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.AltezzaInCm, 0) << "a lone point reads 0";
  EXPECT_EQ(p.AltezzaFT, 0);
  EXPECT_EQ(p.AltezzaIN, 0);
}

TEST_F(Keypads, HeightsOnTheMetricKeypadCarryTwelveInches) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO", "AltezzaInCm");
  type("182");
  tapCentre(t, keypad()->layout().ok);
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.AltezzaInCm, 182);
  // 182 cm is about 71.65 inches, or 5 ft 11.65. Rounding the inches gives 12, which has to become
  // one more foot and 0 inches.
  EXPECT_EQ(p.AltezzaFT, 6);
  EXPECT_EQ(p.AltezzaIN, 0);
}

TEST_F(Keypads, PoundKeypadKeepsThePoundsAsTypedAndWholeKilograms) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO");
  EXPECT_EQ(keypad()->SpazioDisponibile, 450);
  type("155.5");
  tapCentre(t, keypad()->layout().ok);
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.PesoInLb, 155.5);
  // 155.5 lb is about 70.5 kg, stored as 71. The typed unit keeps its fraction and the derived one
  // is rounded, the mirror image of the metric keypad.
  EXPECT_EQ(p.PesoInKg, 71);
  EXPECT_EQ(savedMap(t, kKgFile).at(kToday), MapValue(std::string("71")));
  EXPECT_EQ(savedMap(t, kLbFile).at(kToday), MapValue(155.5));
  // A metric entry on the same day is replaced in both histories.
  type("150");
  tapCentre(t, keypad()->layout().ok);
  // Comparing the whole map proves that the second entry of the day took the first one's place
  // instead of adding a key. 150 lb is about 68.04 kg.
  EXPECT_EQ(savedMap(t, kKgFile), (ValueMap{{kToday, "68"}}));
  EXPECT_EQ(savedMap(t, kLbFile), (ValueMap{{kToday, 150.0}}));
}

TEST_F(Keypads, FeetAndInchesTypeIntoTheSelectedField) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN", "AltezzaInCm");
  auto* k = static_cast<OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN*>(keypad());
  const KeypadLayout l = k->layout();
  EXPECT_EQ(k->QualeCampo, "FT");
  type("5");
  tapCentre(t, l.inches);
  EXPECT_EQ(k->QualeCampo, "IN");
  type("11");
  tapCentre(t, l.reset);
  EXPECT_EQ(k->NumeroFT, "5") << "RESET clears only the selected field";
  EXPECT_EQ(k->NumeroIN, "");
  type("14");
  tapCentre(t, l.feet);
  type("");
  EXPECT_EQ(k->QualeCampo, "FT");
  const DrawCall* feet = nullptr;
  for (const DrawCall* c : t.renderer().texts())
    if (c->name == "5" && c->color == kWhite) feet = c;  // not the key label
  ASSERT_NE(feet, nullptr);
  EXPECT_FLOAT_EQ(feet->x, 170);
  EXPECT_FLOAT_EQ(feet->y, 414.5f);
  EXPECT_TRUE(t.hasText("14"));
  tapCentre(t, l.ok);
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.AltezzaFT, 5) << "stored as typed";
  EXPECT_EQ(p.AltezzaIN, 14);
  // Fourteen inches are not carried into feet, but the centimetres count them in full: 5 * 12 + 14
  // = 74 inches, about 187.96 cm.
  EXPECT_EQ(p.AltezzaInCm, 188);

  // Only feet typed: the empty inches read 0.
  auto* fresh = static_cast<OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN*>(keypad());
  EXPECT_EQ(fresh->NumeroFT, "") << "the rebuilt screen's keypad starts empty";
  EXPECT_EQ(fresh->NumeroIN, "");
  EXPECT_EQ(fresh->QualeCampo, "FT");
  type("6");
  tapCentre(t, l.ok);
  p = body::readProfile(t.app());
  EXPECT_EQ(p.AltezzaInCm, 183);
  EXPECT_EQ(p.AltezzaIN, 0);
}

TEST_F(Keypads, RoutineOneNinetyOneOpensTheBigWeightKeypadOfTheUnitMode) {
  struct Case {
    std::string unita, lingua, cls, prompt;
  };
  const Case cases[] = {
      {"none", "en", "OBJ_DIETA_TASTIERINO_NUMERICO_BIG", "Weight (Kg):"},
      {"KgCmTemp", "it", "OBJ_DIETA_TASTIERINO_NUMERICO_BIG", "Peso in Kg:"},
      {"LbFtInTemp", "en", "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG", "Weight (Lb):"},
      {"LbFtIn", "es", "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG", "Peso (Lb):"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unita);
    t.g().QualeUnita = c.unita;
    t.g().GlobalLingua = c.lingua;
    open("191");
    NumericKeypad* k = keypad();
    EXPECT_EQ(k->className(), c.cls);
    EXPECT_EQ(k->Testo, c.prompt);
    EXPECT_EQ(k->CosaModifico, "PesoInKg");
    EXPECT_EQ(k->SpazioDisponibile, t.g().Larghezza);
    // Nothing in the host's own create() sets PulsantiOff, so the 1 shows that the routine acted
    // on the opener it was given.
    EXPECT_EQ(t.rt().find<KeypadHost>()->PulsantiOff, 1);
    EXPECT_FLOAT_EQ(k->layout().keyH, static_cast<float>(t.g().Altezza / 10));
  }
  // The pound big keypad records pounds and rebuilds the screen under it.
  type("200");
  tapCentre(t, keypad()->layout().ok);
  EXPECT_EQ(t.room(), kHostRoom);
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.PesoInLb, 200);
  EXPECT_EQ(p.PesoInKg, 91);
}

TEST_F(Keypads, TheKeypadDrawsUnderTheTopBarAndHeader) {
  open("OBJ_DIETA_TASTIERINO_NUMERICO");
  // Objects with a larger depth are drawn earlier and so end up underneath.
  EXPECT_GT(keypad()->depth, 0) << "drawn before the depth-0 frame objects";
}
