#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/app_object.h"

// The weekly-frequency band of the calendar and the one-day program screen: a heading and seven
// weekday columns, Monday first, each with its letter and a circle ticked on a training day.

struct TxtFrequenzaSettimanale {
  std::string TxtFrequenza;
  std::array<std::string, 7> giorni;  // TxtLun .. TxtDom
};
TxtFrequenzaSettimanale SCR_TXT_FREQUENZA(std::string_view lingua);

inline constexpr double kFrequencyBandH = 250;
inline constexpr float kFrequencyCircleR = 28 * 0.8f;  // the weekday circle at 80 %

// The centre x of weekday k (0 = Monday) across a content column `column` wide.
inline float weekdayX(double column, int k) {
  const float s = static_cast<float>(column - 50) / 7;
  return 25 + s / 2 + k * s;
}

// Draws the band whose page top is `top` (content coordinates) in `colour`; its parts scroll
// slower than the page (camera y / 1.7, 1.6 and 1.4).
void drawFrequencyBand(AppObject& screen, Renderer& r, double top, Color colour,
                       const std::array<int, 7>& flags, const TxtFrequenzaSettimanale& txt);
