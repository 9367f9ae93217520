#pragma once

// Body-unit conversions shared by start-up and the body-profile keypads.
inline constexpr double kLbPerKg = 2.2046;
inline constexpr double kFeetPerCm = 0.032808;
inline constexpr double kInchesPerCm = 0.3937;

struct FeetInches {
  double feet = 0;
  double inches = 0;  // 0 to 11
  bool operator==(const FeetInches&) const = default;
};

// The feet-and-inches split of a height in centimetres: the feet as the app writes numbers (no
// decimals when whole, else two), the whole part as feet and the two decimals as a fraction of
// a foot, times 12 and rounded. Twelve inches are carried into the next foot.
FeetInches feetInchesFromCm(double cm);

// Whole pounds for a weight in kilograms.
double poundsFromKg(double kg);
// Whole kilograms for a weight in pounds.
double kgFromPounds(double lb);
// Centimetres for a height typed in feet and inches: each part rounded by itself, then added
// (5 ft 9 in is 152 + 23 = 175 cm).
double cmFromFeetInches(double feet, double inches);
