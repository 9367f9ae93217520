/*
 * Prepares a seven-day calorie line once in create() and repaints it from the stored vectors in
 * draw(). The day keys come first, then one value per key, then the column positions and fitted
 * labels; all of these share one index, oldest day first, so they must stay equal in length and
 * order.
 */
#include "tracking_diet/obj_main_track_calorie_old.h"

#include <cmath>

#include "core/analytics.h"
#include "core/stores.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "platform/numbers.h"

using namespace chart;

namespace {
constexpr int kDays = 7;
constexpr float kLabelAbove = 45;
constexpr float kLineAbove = 20;  // the line runs 20 above the labels' baseline
constexpr float kKeyScale = 0.6f, kValueScale = 0.7f;

TextStyle oldStyle(float scale) {
  return TextStyle{.font = "OpenSans14bold", .color = kit::kGrigioInchiostro,
                   .halign = HAlign::Center, .valign = VAlign::Middle, .scale = scale};
}
}  // namespace

void OBJ_MAIN_TRACK_CALORIE_old::create() {
  App& a = app();
  const AppGlobals& gl = g();
  txt_ = SCR_TXT_MAIN_STATISTICHE(gl.GlobalLingua);
  ScreenFrame::build(*this, {.side = ScreenFrame::Side::None});
  ScreenFrame::header(*this, kColore, txt_.TxtTitoloRoom, gl.Larghezza);
  SCR_ANALYTICS_SCREEN_VIEW(a);

  // k = 0 asks for the day 6 days ago and k = 6 for today, so back() is today's entry in keys_ and
  // values_.
  for (int k = 0; k < kDays; ++k) keys_.push_back(dayKeyDaysAgo(a, kDays - 1 - k));  // oldest first
  std::string joined;
  // Walks backwards, so the message lists today first; the test on k leaves no slash after the
  // last key.
  for (int k = kDays - 1; k >= 0; --k) joined += keys_[k] + (k > 0 ? "/" : "");
  a.messages().show(joined);

  const ValueMap calories = loadMapFile(a, gl.NomeFileTrackCalorie).value_or(ValueMap{});
  for (const std::string& key : keys_) {
    // A day without an entry counts as 0, and so does a value that is not finite, which keeps NaN
    // and infinity out of the drawing coordinates.
    const double v = calories.contains(key) ? mapNumber(calories, key, 0) : 0;
    values_.push_back(std::isfinite(v) ? v : 0);
  }
  a.messages().show("DataCompleta7: " + keys_.back() + " FIND: CalorieDataCompleta7: " + numberToText(values_.back()));

  Renderer& r = a.renderer();
  // On a width of 700 each column is 100 wide and the points stand at 50, 150 and so on up to 650.
  const double distanza = gl.Larghezza / kDays;
  for (int k = 0; k < kDays; ++k) {
    x_.push_back(static_cast<float>(distanza / 2 + k * distanza));
    keyLabels_.push_back(fitLabel(r, keys_[k], oldStyle(kKeyScale), distanza));
    valueLabels_.push_back(fitLabel(r, numberToText(values_[k]) + " Cal", oldStyle(kValueScale), distanza));
  }
  sameScale(keyLabels_);
  sameScale(valueLabels_);
}

void OBJ_MAIN_TRACK_CALORIE_old::draw(Renderer& r) {
  for (int k = 0; k < kDays; ++k) {
    // For 100 kcal the rise is 200: the value is written at 600 - 200 - 45 = 355 and the line
    // passes at 600 - 20 - 200 = 380. The first day has no segment, as each one is drawn back to
    // the day before.
    const float rise = static_cast<float>(std::round(values_[k] * 2));
    r.drawText(x_[k], kBaseline, keyLabels_[k].text, oldStyle(keyLabels_[k].scale));
    r.drawText(x_[k], kBaseline - rise - kLabelAbove, valueLabels_[k].text, oldStyle(valueLabels_[k].scale));
    if (k > 0) {
      const float prev = static_cast<float>(std::round(values_[k - 1] * 2));
      r.drawLine(x_[k - 1], kBaseline - kLineAbove - prev, x_[k], kBaseline - kLineAbove - rise, 1, kBlu);
    }
  }
}
