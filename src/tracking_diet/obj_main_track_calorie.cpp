/*
 * Turns the stored calorie map into a card of bars or a line. sample() loads the points for the
 * range in force, layout() converts them to pixel positions and fitted labels, and draw() paints
 * only those results, waiting until PuoiDisegnare is set. As the screen's controller the card also
 * builds the frame in roomStart(); as a lower card it leaves that to its creator.
 */
#include "tracking_diet/obj_main_track_calorie.h"

#include <algorithm>
#include <cmath>

#include "core/analytics.h"
#include "core/stores.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "platform/numbers.h"
#include "tracking_diet/obj_menu_range.h"

using namespace chart;

namespace {
constexpr double kMiddleBelowCentre = 50;
constexpr float kValueAboveBar = 30;
constexpr float kDateUnderBaseline = 40;
constexpr float kTitleX = 40;
constexpr const char* kUnitaCalorie = "Cal";
}  // namespace

void OBJ_MAIN_TRACK_CALORIE::create() {
  txt_ = SCR_TXT_MAIN_STATISTICHE(g().GlobalLingua);
  // The position for a card alone on its screen. A creator that stacks the card overwrites it
  // right after creation, so it is read in layout() and not used here.
  PassaPlaccaBiancaY = kit::contentTop(g()) + 20;
  startBuild();
}

double OBJ_MAIN_TRACK_CALORIE::cardHeightFor(App& app, Range range) {
  // A map that cannot be loaded counts as empty. The arguments to place() must stay the same as in
  // layout(), or the height reserved for the screen would differ from the card's real one.
  const ValueMap calories = loadMapFile(app, app.globals().NomeFileTrackCalorie).value_or(ValueMap{});
  return place(caloriePoints(calories, app.calendar().now(), range), kScala, app.globals().Larghezza, kFixedPart)
      .altezza;
}

// Only the screen's own controller gets here: the weight chart creates its lower card after the
// screen started.
void OBJ_MAIN_TRACK_CALORIE::roomStart() {
  if (RuoloCarta != Ruolo::Controllore) return;
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  if (chart::presizeScreen(*this, PassaPlaccaBiancaY + cardHeightFor(app(), rangeOf(rangeGlobal())))) return;
  gl.PulsantiAttivi = 1;
  gl.Disattivato = 0;
  ScreenFrame::build(*this, {.side = ScreenFrame::Side::SettingsOnly});
  ScreenFrame::header(*this, kColore, txt_.TxtTitoloRoom, gl.Larghezza);
  rt.setRoomBackground(rt.currentRoom(), kSfondo);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_MAIN_TRACK_CALORIE::sample() {
  const ValueMap calories = loadMapFile(app(), g().NomeFileTrackCalorie).value_or(ValueMap{});
  points_ = caloriePoints(calories, app().calendar().now(), range_in_force_);
}

void OBJ_MAIN_TRACK_CALORIE::layout() {
  Renderer& r = app().renderer();
  place_ = place(points_, kScala, g().Larghezza, kFixedPart);
  setCard(PassaPlaccaBiancaY, place_.altezza);
  middle_ = cardY() + cardHeight() / 2 + kMiddleBelowCentre;
  baseline_ = middle_ + place_.spazio / 2;
  placeRangeButton();
  // draw() makes the same choice from range_in_force_, so each branch has to prepare all that its
  // counterpart there reads.
  if (range_in_force_ == Range::Week) layoutBars(r);
  else series_.prepare(r, points_, place_, middle_, kUnitaCalorie, baseline_ + kDateUnderBaseline);
  PuoiDisegnare = 1;
  applyTallScreenRule(*this, screenHeightFor(cardBottom()));
}

// A bar rises from the baseline by 2 px per kcal above the week's smallest day; rounding a
// half away from zero never takes a bar below the baseline.
void OBJ_MAIN_TRACK_CALORIE::layoutBars(Renderer& r) {
  barX_.clear();
  barTop_.clear();
  barValues_.clear();
  barDates_.clear();
  for (std::size_t k = 0; k < points_.size(); ++k) {
    barX_.push_back(static_cast<float>(columnX(place_, k)));
    // Screen y grows downwards, so min() is what holds a bar at the baseline: with the middle at
    // 400 and the baseline at 500, an offset of -101 would give 501 and is kept at 500.
    barTop_.push_back(static_cast<float>(std::min(baseline_, middle_ - place_.offsets[k])));
    barValues_.push_back(fitLabel(r, numberToText(points_[k].value) + " " + kUnitaCalorie, valueStyle(kLabelScale),
                                  place_.distanza));
    barDates_.push_back(fitLabel(r, points_[k].label, dateStyle(kLabelScale), place_.distanza));
  }
  // Each label was fitted to its column on its own; these calls work on the whole list and so must
  // follow the last push_back.
  sameScale(barValues_);
  sameScale(barDates_);
}

void OBJ_MAIN_TRACK_CALORIE::globalRelease(float px, float py) {
  if (accepts(py) && range_.contains(px, py)) hit(range_, kOpenMenu, kMenuFrames);
}

void OBJ_MAIN_TRACK_CALORIE::openMenu(float ax, float ay) { runtime().create<OBJ_MENU_RANGE_CALORIE>(ax, ay); }

void OBJ_MAIN_TRACK_CALORIE::draw(Renderer& r) {
  if (PuoiDisegnare == 0) return;
  const float left = static_cast<float>(kCardX), right = static_cast<float>(g().Larghezza - kCardX);
  const float base = static_cast<float>(baseline_);
  drawFrame(r);
  r.drawRect(left, base, right, base + 1, kArgento);
  r.drawText(kTitleX, static_cast<float>(cardY() + kTitleRow / 2), txt_.TxtCalorie,
             TextStyle{.font = "OpenSans14bold", .color = kBlack, .valign = VAlign::Middle});
  drawVeil(r, range_);
  if (range_in_force_ != Range::Week) {
    series_.draw(app(), r);
    return;
  }
  for (std::size_t k = 0; k < barX_.size(); ++k) {
    r.drawLine(barX_[k], base, barX_[k], barTop_[k], kBarWidth, kBlu);
    r.drawText(barX_[k], barTop_[k] - kValueAboveBar, barValues_[k].text, valueStyle(barValues_[k].scale));
    r.drawText(barX_[k], base + kDateUnderBaseline, barDates_[k].text, dateStyle(barDates_[k].scale));
  }
}
