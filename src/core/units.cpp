/*
 * Converts weights and heights between metric and imperial units, rounding to whole numbers; the
 * height split works on the number's written text, not on the raw product.
 */
#include "core/units.h"

#include <cmath>
#include <string>

#include "platform/numbers.h"

FeetInches feetInchesFromCm(double cm) {
  std::string text = numberToText(cm * kFeetPerCm);
  auto point = text.find('.');
  FeetInches r;
  r.feet = textToNumber(text.substr(0, point));
  // 175 cm gives 5.7414, written "5.74": 0.74 * 12 = 8.88, so 9 inches.
  if (point != std::string::npos) r.inches = std::round(textToNumber("0." + text.substr(point + 1)) * 12);
  // 5.97 ft rounds to 12 inches: that is 6 ft 0 in, not 5 ft 12 in.
  if (r.inches >= 12) {
    r.feet += 1;
    r.inches -= 12;
  }
  return r;
}

double poundsFromKg(double kg) { return std::round(kg * kLbPerKg); }

double kgFromPounds(double lb) { return std::round(lb / kLbPerKg); }

double cmFromFeetInches(double feet, double inches) {
  return std::round(feet / kFeetPerCm) + std::round(inches / kInchesPerCm);
}
