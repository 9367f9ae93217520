/*
 * Shows the weight history as a line card and stacks the calorie card under it. create() samples
 * early just to learn both heights and size the screen, then starts the build, in which sample()
 * and layout() prepare what draw() paints. layout() also creates the calorie card, since it needs
 * this card's final bottom. Taps go through hit() with an action, and lead to edit() or
 * openMenu().
 */
#include "tracking_diet/obj_main_track_peso.h"

#include <algorithm>

#include "engine/hit_rect.h"
#include "services/body_services.h"
#include "core/analytics.h"
#include "core/routine_table.h"
#include "kit/draw.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "platform/numbers.h"
#include "tracking_diet/obj_main_track_calorie.h"
#include "tracking_diet/obj_menu_range.h"

using namespace chart;

namespace {
constexpr float kTitleX = 40;
constexpr float kGap = 5;           // between the title, the weight and the unit
constexpr float kEditIconHalf = 30;
constexpr float kRowRight = 110;    // the title row ends this far from the card's right edge
constexpr float kSmallestTitle = 0.4f;
constexpr float kModificaScale = 0.8f;
constexpr float kModificaRight = 20;
constexpr float kChevronFromRight = 30;
constexpr double kDateAboveRule = 40;

TextStyle titleStyle(Color c, float scale) {
  return TextStyle{.font = "OpenSans14bold", .color = c, .valign = VAlign::Middle, .scale = scale};
}
TextStyle modificaStyle(float scale) {
  return TextStyle{.font = "OpenSans18", .color = kBlu, .valign = VAlign::Middle, .scale = scale};
}
}  // namespace

void OBJ_MAIN_TRACK_PESO::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  // Both cards' heights are known from the stores now: sample the weights ahead of the build
  // (which samples them again on its own frame) and stack the calorie card under them.
  range_in_force_ = rangeOf(rangeGlobal());
  // Needs range_in_force_, set just above, and itself sets Scala, which the height below depends
  // on.
  sample();
  const double weightBottom = kit::contentTop(gl) + 20 + place(points_, Scala, gl.Larghezza, kFixedPart).altezza;
  // The 20-pixel gap must match the one layout() uses to place the calorie card; otherwise the
  // screen would be sized for a different stack.
  const double calorieTop = weightBottom + 20;
  if (presizeScreen(*this, calorieTop + OBJ_MAIN_TRACK_CALORIE::cardHeightFor(app(), rangeOf(gl.RangeTempoCalorie))))
    return;
  gl.PulsantiAttivi = 1;
  gl.Disattivato = 0;
  // Loaded before startBuild(), because the title and edit rows measure these texts during
  // layout().
  txt_ = SCR_TXT_MAIN_STATISTICHE(gl.GlobalLingua);
  ScreenFrame::build(*this, {.side = ScreenFrame::Side::SettingsOnly});
  ScreenFrame::header(*this, kColore, txt_.TxtTitoloRoom, gl.Larghezza);
  rt.setRoomBackground(rt.currentRoom(), kSfondo);
  SCR_ANALYTICS_SCREEN_VIEW(app());
  startBuild();
}

void OBJ_MAIN_TRACK_PESO::sample() {
  AppGlobals& gl = g();
  // The charts take no temporary unit rule: a unit not chosen yet counts as metric.
  const bool lb = body::isImperial(gl);
  UnitaMisuraAttiva = lb ? "Lb" : "Kg";
  Scala = lb ? kScalaLb : kScalaKg;
  const ValueMap history = body::readWeightMap(app(), lb);
  const body::BodyProfile profile = body::readProfile(app());
  const double peso = lb ? profile.PesoInLb : profile.PesoInKg;
  PesoCorrente = numberToText(peso);
  points_ = weightPoints(history, app().calendar().now(), range_in_force_, peso);
}

void OBJ_MAIN_TRACK_PESO::layout() {
  AppGlobals& gl = g();
  Renderer& r = app().renderer();
  place_ = place(points_, Scala, gl.Larghezza, kFixedPart);
  setCard(kit::contentTop(gl) + 20, place_.altezza);
  placeRangeButton();
  layoutTitleRow(r);
  layoutEditRow(r);
  const double bottomRule = cardBottom() - kTitleRow;
  series_.prepare(r, points_, place_, cardY() + cardHeight() / 2, UnitaMisuraAttiva, bottomRule - kDateAboveRule);
  PuoiDisegnare = 1;

  const double below = cardBottom() + 20;
  auto* lower = runtime().create<OBJ_MAIN_TRACK_CALORIE>(static_cast<float>(kCardX), static_cast<float>(below));
  // The card's create() has already given it the position and role of a card standing alone. Both
  // are replaced at once, before its own layout reads the position and its roomStart() tests the
  // role.
  lower->RuoloCarta = OBJ_MAIN_TRACK_CALORIE::Ruolo::CartaInferiore;
  lower->PassaPlaccaBiancaY = below;
}

// "Weight: <weight> <unit>" and the edit icon, shrunk together when a long weight would run into
// the range button.
void OBJ_MAIN_TRACK_PESO::layoutTitleRow(Renderer& r) {
  titolo_ = txt_.TxtPeso + ": ";
  const float wT = r.textWidth(titolo_, titleStyle(kBlack, 1));
  const float wP = r.textWidth(PesoCorrente, titleStyle(kBlu, 1));
  const float wU = r.textWidth(UnitaMisuraAttiva, titleStyle(kBlu, 1));
  // What is left for the three texts once the margins, the two gaps and the icon's full width are
  // taken off.
  const float room = static_cast<float>(g().Larghezza - kCardX - kRowRight) - kTitleX - 2 * kGap - 2 * kEditIconHalf;
  const float texts = wT + wP + wU;
  // Widths were measured at scale 1. Texts of 500 in a room of 400 give 0.8; texts of 1200 would
  // give 0.33 and are held at 0.4, so below that limit the row may still be wider than its room.
  titleScale_ = texts > room ? std::max(kSmallestTitle, room / texts) : 1;
  // Each x builds on the one before, with the texts shrunk but the gaps and icon at full size. At
  // scale 0.8 with widths 200, 250 and 50, the weight starts at 205, the unit at 410, and the icon
  // is centred on 480.
  pesoX_ = kTitleX + wT * titleScale_ + kGap;
  unitaX_ = pesoX_ + wP * titleScale_ + kGap;
  editIconX_ = unitaX_ + wU * titleScale_ + kEditIconHalf;
  topEdit_ = Button{HitRect::ofSize(kCardX + kButtonInset, cardY() + kButtonInset,
                                    texts * titleScale_ + 2 * kEditIconHalf + 20, kButtonSize)};
}

void OBJ_MAIN_TRACK_PESO::layoutEditRow(Renderer& r) {
  const double right = g().Larghezza - kCardX;
  // Measured at full scale although draw() uses kModificaScale; the difference makes room for the
  // chevron. A full width of 200 starts the text 220 before the card's right edge and ends it
  // about 60 before, with the chevron centred at 30.
  const float full = r.textWidth(txt_.TxtModificaPeso, modificaStyle(1));
  modificaX_ = static_cast<float>(right - kModificaRight) - full;
  const double bottomRule = cardBottom() - kTitleRow;
  // Reaches from 10 pixels left of the text to 5 short of the card's right edge, so the chevron
  // can be tapped too.
  bottomEdit_ =
      Button{HitRect::ofSize(modificaX_ - 10.0, bottomRule + kButtonInset, full + 25.0, kButtonSize)};
}

void OBJ_MAIN_TRACK_PESO::globalRelease(float px, float py) {
  if (!accepts(py)) return;
  if (topEdit_.contains(px, py) || bottomEdit_.contains(px, py)) {
    // Both buttons lead to the same action, but the one actually pressed is passed on, the upper
    // one first. The tap point is kept because edit() takes no arguments and starts its ripple
    // there.
    hit(topEdit_.contains(px, py) ? topEdit_ : bottomEdit_, kEdit, kEditFrames);
    tapX_ = px;
    tapY_ = py;
  } else if (range_.contains(px, py)) {
    hit(range_, kOpenMenu, kMenuFrames);
  }
}

void OBJ_MAIN_TRACK_PESO::openMenu(float ax, float ay) { runtime().create<OBJ_MENU_RANGE_PESO>(ax, ay); }

// The ripple covers the screen, then runs the big keypad's routine.
void OBJ_MAIN_TRACK_PESO::edit() {
  const Camera& cam = runtime().camera();
  // Taps are kept in content coordinates and the ripple is placed on the screen: a tap at y = 900
  // with the camera at 300 starts it at 600.
  auto* ripple = runtime().create<OBJ_ANIMA_RIPPLE_SCRIPT>(tapX_ - cam.x, tapY_ - cam.y);
  ripple->Script = routine::SCR_CREA_TASTIERINO_BIG;
  ripple->QuandoScripto = "POI";
  ripple->ColoreCerchio = g().ColoreHeader;
}

void OBJ_MAIN_TRACK_PESO::draw(Renderer& r) {
  // Until layout() has run there are no positions, scales or prepared series to draw from.
  if (PuoiDisegnare == 0) return;
  const double w = g().Larghezza - 2 * kCardX;
  const float right = static_cast<float>(kCardX + w);
  const float titleY = static_cast<float>(cardY() + kTitleRow / 2);
  const float bottomRule = static_cast<float>(cardBottom() - kTitleRow);
  const float editY = bottomRule + static_cast<float>(kTitleRow / 2);
  drawFrame(r);
  r.drawRect(static_cast<float>(kCardX), bottomRule, right, bottomRule + 1, kArgento);

  r.drawText(kTitleX, titleY, titolo_, titleStyle(kBlack, titleScale_));
  r.drawText(pesoX_, titleY, PesoCorrente, titleStyle(kBlu, titleScale_));
  r.drawText(unitaX_, titleY, UnitaMisuraAttiva, titleStyle(kBlu, titleScale_));
  kit::drawCentred(app(), r, kSprEdit, editIconX_, titleY, 0, 0, kArgento);
  r.drawText(modificaX_, editY, txt_.TxtModificaPeso, modificaStyle(kModificaScale));
  kit::drawCentred(app(), r, kit::kSprChevron, right - kChevronFromRight, editY, 0, 0, kArgento);

  drawVeil(r, topEdit_);
  drawVeil(r, range_);
  drawVeil(r, bottomEdit_);
  series_.draw(app(), r);
}
