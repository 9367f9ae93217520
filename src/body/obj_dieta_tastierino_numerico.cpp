/*
 * Lays out, draws and runs the numeric keypads, and opens the full-width weight keypad. Creation
 * computes one set of rectangles that both drawing and release testing use, so what is seen and
 * what responds stay together. Digits collect as text; OK turns the text into a number, hands it
 * to the body services according to CosaModifico, and leaves the keypad only if the write
 * succeeds. The feet-and-inches variant swaps the single text for two fields through the virtual
 * hooks.
 */
#include "body/obj_dieta_tastierino_numerico.h"

#include "body/body_keypads.h"
#include "services/body_services.h"
#include "body/body_texts.h"
#include "core/app.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "core/units.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "platform/numbers.h"

namespace {

// The 20 in the margin formula is two of these gaps and the 5 in the OK width is half of one, so a
// new gap means changing those too.
constexpr float kGap = 10;
constexpr float kUnitsW = 250, kUnitsH = 50, kUnitsTop = 150;  // just under the top bar and the header
constexpr float kCloseSide = 50;
constexpr float kFieldW = 100, kFieldH = 50;

void fill(Renderer& r, const HitRect& k, Color c, float alpha = 1) {
  r.drawSpriteStretched(kit::kSprPixel, 0, k.left, k.top, k.width(), k.height(), c, alpha);
}

void label(Renderer& r, const HitRect& k, std::string_view text, Color c,
           std::string_view font = "OpenSans18") {
  TextStyle s{.font = font, .color = c, .halign = HAlign::Center, .valign = VAlign::Middle};
  r.drawText((k.left + k.right) / 2, (k.top + k.bottom) / 2, text, s);
}

// On one line; a text longer than `room` shrinks rather than run past the panel or its field.
void centredText(Renderer& r, float x, float y, std::string_view text, float room) {
  TextStyle s{.color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  s.scale = kit::shrinkToFit(r, text, s, room, 0.05f);
  r.drawText(x, y, text, s);
}

}  // namespace

// ---- layout ----

KeypadLayout KeypadLayout::compute(float S, float keyH, float altezza, bool feetInches) {
  KeypadLayout l;
  l.S = S;
  // For S = 450 a key is 102.5 wide, three keys and two gaps take 327.5, and the margin on each
  // side is 61.25.
  l.keyW = (S - 40) / 4;
  l.keyH = keyH > 0 ? keyH : l.keyW;
  l.marginX = (S - (3 * l.keyW + 20)) / 2;
  // Anchored to the bottom: four rows and their three gaps of 10 end 10 above the screen's lower
  // edge. With a height of 800 and keys of 80, the first row starts at 440 and the last ends at
  // 790.
  l.firstY = altezza - 40 - 4 * l.keyH;
  auto key = [&](int row, int col, float w) {
    return HitRect::ofSize(l.marginX + col * (l.keyW + kGap), l.firstY + row * (l.keyH + kGap), w, l.keyH);
  };
  // 7 8 9 / 4 5 6 / 1 2 3 / 0 (two columns wide) and the point.
  for (int d = 1; d <= 9; ++d) l.digits[d] = key(2 - (d - 1) / 3, (d - 1) % 3, l.keyW);
  // Two keys plus the gap between them, so the point lines up under the third column.
  l.digits[0] = key(3, 0, 2 * l.keyW + kGap);
  l.point = key(3, 2, l.keyW);

  // One and a half keys plus half a gap: OK, a gap and RESET together span exactly the three
  // columns below.
  const float okW = 1.5f * l.keyW + 5;
  const float okTop = l.firstY - kGap - l.keyH;
  l.ok = HitRect::ofSize(l.marginX, okTop, okW, l.keyH);
  l.reset = HitRect::ofSize(l.marginX + okW + kGap, okTop, okW, l.keyH);
  // Everything above the keys hangs from the top of OK, so taller keys push the typed text, the
  // prompt and the close square upwards.
  l.typedY = okTop - 50;
  l.promptY = okTop - 100;
  // The right edge lines up with the keys. With feet and inches the square sits 30 higher, so that
  // it ends above the row of the two fields.
  l.close =
      HitRect::ofSize(S - l.marginX - kCloseSide, l.promptY - (feetInches ? 50 : 20), kCloseSide, kCloseSide);
  l.units = HitRect::ofSize(S - kUnitsW, kUnitsTop, kUnitsW, kUnitsH);
  // Two fields of 100 either side of the middle, 10 apart. In the other keypads these rectangles
  // keep their default value.
  if (feetInches) {
    l.feet = HitRect::ofSize(S / 2 - 105, okTop - 70, kFieldW, kFieldH);
    l.inches = HitRect::ofSize(S / 2 + 5, okTop - 70, kFieldW, kFieldH);
    l.fieldTextY = okTop - 47;
  }
  return l;
}

// ---- the keypad ----

void NumericKeypad::create() {
  const AppGlobals& gl = g();
  // The width is settled before the layout is computed from it; a later change to
  // SpazioDisponibile alone does not move the keys.
  SpazioDisponibile = fullWidth_ ? gl.Larghezza : gl.AreaSinistra;
  depth = kDepth;
  TxtCambiaUnita = SCR_TXT_TASTIERINO(gl.GlobalLingua).TxtCambiaUnita;
  // A key height of 0 asks for square keys.
  layout_ = KeypadLayout::compute(static_cast<float>(SpazioDisponibile),
                                  tenthKeys_ ? static_cast<float>(gl.Altezza / 10) : 0,
                                  static_cast<float>(gl.Altezza), kind_ == Kind::FeetInches);
}

void NumericKeypad::globalRelease(float x, float y) {
  // The keypad is fixed on the screen while the page under it may be scrolled.
  y -= runtime().camera().y;
  // Keys append to whatever field() returns, so the same handler serves the single number and the
  // two height fields.
  const KeypadLayout& l = layout_;
  for (int d = 1; d <= 9; ++d)
    if (l.digits[d].contains(x, y)) field() += static_cast<char>('0' + d);
  if (l.digits[0].contains(x, y)) field() += '0';
  if (l.point.contains(x, y)) field() += '.';
  if (l.ok.contains(x, y)) pressOk();
  if (l.reset.contains(x, y)) field().clear();
  // Leaves by restarting the screen, and what was typed is not recorded.
  if (l.close.contains(x, y)) runtime().restartRoom();
  fieldTaps(x, y);
  if (l.units.contains(x, y)) runtime().gotoRoom(ROOM_CAMBIA_UNITA);
}

// The keypad's kind decides the unit the number is read in, not the current units setting. A
// CosaModifico that matches none of the three writes nothing and still reports success, so OK
// moves on.
bool NumericKeypad::record(double v) {
  App& a = app();
  if (CosaModifico == body::kPesoInKg) {
    if (kind_ == Kind::Metric) return body::recordWeightKg(a, v);
    if (kind_ == Kind::Pound) return body::recordWeightLb(a, v);
    // never opened for a weight: the profile only, as pounds
    return body::changeProfile(a, ValueMap{{std::string(body::kPesoInLb), v}, {std::string(body::kPesoInKg), kgFromPounds(v)}});
  }
  if (CosaModifico == body::kAltezzaInCm) {
    if (kind_ == Kind::Metric) return body::recordHeightCm(a, v);
    return body::changeProfile(a, ValueMap{{std::string(body::kAltezzaInCm), v}});  // never opened for a height
  }
  if (CosaModifico == body::kEtaInAnni) return body::recordAge(a, v);
  return true;
}

void NumericKeypad::pressOk() {
  // A value that did not reach the disk keeps the keypad open with what was typed.
  if (!record(textToNumber(Numero))) return;
  // The edit-weight page opens its keypad at every build, so restarting it would only bring the
  // keypad back; it goes on to the weight chart instead. Elsewhere the restart rebuilds the page,
  // which reads the profile afresh.
  Runtime& rt = runtime();
  if (rt.currentRoom() == ROOM_AGGIORNA_PESO) rt.gotoRoom(ROOM_MAIN_TRACK_PESO);
  else rt.restartRoom();
}

void NumericKeypad::drawTyped(Renderer& r) { centredText(r, layout_.S / 2, layout_.typedY, Numero, layout_.S - 20); }

void NumericKeypad::drawGui(Renderer& r) {
  const KeypadLayout& l = layout_;
  // Drawn first, since the translucent black must darken the page below and not the keys.
  fill(r, HitRect{0, 0, l.S, static_cast<float>(g().Altezza)}, kBlack, 0.9f);
  fill(r, l.ok, kit::kVerdeScuro);
  label(r, l.ok, "OK", kWhite);
  fill(r, l.reset, kit::kRosso);
  label(r, l.reset, "RESET", kWhite);
  static constexpr int kOrder[] = {7, 8, 9, 4, 5, 6, 3, 2, 1, 0};
  static constexpr const char* kDigitText[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int d : kOrder) {
    fill(r, l.digits[d], kWhite);
    label(r, l.digits[d], kDigitText[d], kBlack);
  }
  fill(r, l.point, kWhite);
  label(r, l.point, ".", kBlack);
  // The fields go before the typed text, which would otherwise be covered by their boxes.
  drawFields(r);
  drawTyped(r);
  // The prompt stops short of the close square on its right.
  centredText(r, l.S / 2, l.promptY, Testo, 2 * (l.close.left - l.S / 2) - 10);
  fill(r, l.close, kit::kRosa);
  kit::drawCentred(app(), r, "SPR_ICO_CLOSE", (l.close.left + l.close.right) / 2,
                   (l.close.top + l.close.bottom) / 2, 0);
  fill(r, l.units, kit::kGrigioScuro);
  label(r, l.units, TxtCambiaUnita, kWhite, "OpenSans14bold");
}

// ---- feet and inches ----

void OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN::fieldTaps(float x, float y) {
  // A release outside both fields leaves the selection as it was, so digit keys keep typing into
  // the same one.
  if (layout_.feet.contains(x, y)) QualeCampo = "FT";
  if (layout_.inches.contains(x, y)) QualeCampo = "IN";
}

void OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN::drawFields(Renderer& r) {
  // Anything but "IN" counts as feet, the same test field() uses, so the brighter box is the one
  // that takes the keys.
  const bool feet = QualeCampo != "IN";
  fill(r, layout_.feet, kit::kBluApp, feet ? 0.9f : 0.4f);
  fill(r, layout_.inches, kit::kBluApp, feet ? 0.4f : 0.9f);
}

void OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN::drawTyped(Renderer& r) {
  // 55 either side of the middle is the centre of each field: the left one runs from S/2 - 105 to
  // S/2 - 5. The room of 92 leaves 4 free at each end.
  centredText(r, layout_.S / 2 - 55, layout_.fieldTextY, NumeroFT, kFieldW - 8);
  centredText(r, layout_.S / 2 + 55, layout_.fieldTextY, NumeroIN, kFieldW - 8);
}

bool OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN::record(double v) {
  // For a height, v is ignored: it comes from Numero, while this keypad's keys type into NumeroFT
  // and NumeroIN.
  if (CosaModifico == body::kAltezzaInCm) return body::recordHeightFtIn(app(), textToNumber(NumeroFT), textToNumber(NumeroIN));
  return NumericKeypad::record(v);
}

// ---- routine 191 ----

void SCR_CREA_TASTIERINO_BIG(App& app, Instance* caller) {
  AppGlobals& gl = app.globals();
  const TxtDietaCalcolo txt = SCR_TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(gl.GlobalLingua);
  // A caller that is not a KeypadOpener, or a null one, makes the cast give null and is skipped;
  // the keypad opens all the same.
  if (auto* opener = dynamic_cast<KeypadOpener*>(caller)) opener->PulsantiOff = 1;
  NumericKeypad* k = nullptr;
  // The units setting picks keypad and prompt together, so the number is asked for in the unit it
  // will be recorded in.
  if (body::isImperial(gl)) {
    k = app.runtime().create<OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG>();
    k->Testo = txt.TxtPesoInLb;
  } else {
    k = app.runtime().create<OBJ_DIETA_TASTIERINO_NUMERICO_BIG>();
    k->Testo = txt.TxtPesoInKg;
  }
  // The pound keypad gets this key too: record() looks for PesoInKg to recognise a weight and
  // takes the unit from the keypad's kind.
  k->CosaModifico = std::string(body::kPesoInKg);
  k->SpazioDisponibile = gl.Larghezza;
}

// Makes the five keypad classes known to the runtime and ties the opener above to its routine id
// and name.
void registerKeypads(App& app) {
  app.runtime().registerClasses<OBJ_DIETA_TASTIERINO_NUMERICO, OBJ_DIETA_TASTIERINO_NUMERICO_BIG,
                                OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO, OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG,
                                OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN>();
  app.routines().add(routine::SCR_CREA_TASTIERINO_BIG, "SCR_CREA_TASTIERINO_BIG", SCR_CREA_TASTIERINO_BIG);
}
