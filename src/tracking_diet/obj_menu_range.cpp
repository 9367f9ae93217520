/*
 * Carries a range menu from opening to choice. create() picks the labels and keeps the panel on
 * screen, step() raises the fade that draw() paints with, and a release inside an option arms a
 * timer numbered after that option. timer() turns the number back into a range value, stores it
 * and restarts the room. The option index links kValues, the labels, highlight_ and the timers, so
 * all four must keep one order.
 */
#include "tracking_diet/obj_menu_range.h"

#include <algorithm>

#include "engine/hit_rect.h"
#include "tracking_diet/chart_card.h"

namespace {
using chart::kArgento;
using chart::kGrigio;
constexpr float kFadeStep = 0.1f;
constexpr float kHighlightAlpha = 0.5f;
constexpr float kShadowH = 4;
constexpr int kMenuDepth = -100;  // over both cards
constexpr std::string_view kValues[RangeMenu::kOptions] = {chart::kSettimana, chart::kMese, chart::kSeiMesi};
}  // namespace

TxtMenuRangePeso SCR_TXT_MENU_RANGE_PESO(std::string_view lingua) {
  if (lingua == "it") return {"Settimana", "1 Mese", "6 Mesi"};
  if (lingua == "es") return {"Semana", "1 Mes", "6 Mesi"};
  return {"Week", "1 Month", "6 Mesi"};
}

void RangeMenu::create() {
  depth = kMenuDepth;
  txt_ = SCR_TXT_MENU_RANGE_PESO(g().GlobalLingua);
  // A card low on a page that does not scroll would hang its menu below the screen: the panel
  // rises until its shadow ends at the screen's bottom.
  const float lowest = runtime().camera().y + static_cast<float>(g().Altezza) - kH - kShadowH;
  // With the camera at 0 and Altezza 1024, lowest is 1024 - 400 - 4 = 620: an anchor at 700 rises
  // to 620, one at 500 stays.
  y = std::min(y, lowest);
}

void RangeMenu::step() { fade_ = std::min(1.0f, fade_ + kFadeStep); }

void RangeMenu::globalRelease(float px, float py) {
  if (!HitRect::holdingEdges(x - kW, y, x, y + kH).contains(px, py)) {  // its edges are the menu's
    g().PulsantiAttivi = 1;
    g().Disattivato = 0;
    destroy();
    return;
  }
  for (int k = 0; k < kOptions; ++k) {
    // A highlighted option is skipped, so tapping it again does not set its timer a second time.
    if (HitRect{x - kW, optionTop(k), x, optionTop(k + 1)}.contains(px, py) && !highlight_[k]) {
      highlight_[k] = true;
      setTimer(k, kConfirmFrames);
    }
  }
}

void RangeMenu::timer(int n) {
  if (n < 0 || n >= kOptions) return;
  // Stored before the restart, so the chart built afterwards can read the new range.
  rangeGlobal() = std::string(kValues[n]);
  runtime().restartRoom();
  destroy();
}

void RangeMenu::draw(Renderer& r) {
  const float left = x - kW, bottom = y + kH;
  r.drawSpriteStretched(kSprPannello, 0, left, y, kW, kH, kWhite, fade_);
  r.drawRect(left, y, x, bottom, kArgento, fade_, true);
  r.drawRect(left, bottom, x, bottom + kShadowH, kArgento, fade_ / 2);
  const std::string* labels[kOptions] = {&txt_.TxtSettimana, &txt_.TxtMese, &txt_.Txt6Mesi};
  for (int k = 0; k < kOptions; ++k) {
    const float top = optionTop(k), end = optionTop(k + 1);
    // Drawn before the label, which therefore stays on top of the highlight.
    if (highlight_[k]) r.drawRect(left, top, x, end, kArgento, kHighlightAlpha);
    r.drawText(left + kW / 2, (top + end) / 2, *labels[k],
               TextStyle{.font = "OpenSans14bold", .color = kGrigio, .alpha = fade_, .halign = HAlign::Center,
                         .valign = VAlign::Middle});
  }
}
