#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"
#include "platform/secure_map_file.h"

// What the weight and calorie charts show, worked out from a day map and today's date: the
// points of the range in force (oldest first, each with its value and date label) and where
// they sit on the card. Pure functions, so the screens only load, call and draw.
namespace chart {

// The range globals RangeTempoPeso and RangeTempoCalorie hold one of these texts.
inline constexpr std::string_view kSettimana = "Settimana";
inline constexpr std::string_view kMese = "Mese";
inline constexpr std::string_view kSeiMesi = "6Mesi";

enum class Range { Week, Month, SixMonths };
// "Mese" and "6Mesi" name their ranges; any other text is the week.
Range rangeOf(std::string_view text);

struct Point {
  double value = 0;
  std::string label;
};

// A day map as the charts read it: the value under a day's key as a number (texts converted,
// anything that is no finite number counts as 0); nothing when the day has no entry.
std::optional<double> entryOn(const ValueMap& map, const DateTime& day);
// The entry of the newest day strictly before `day`, the keys read as dates (keys that are no
// date are ignored; the map keeps its keys in text order, not date order).
std::optional<double> newestBefore(const ValueMap& map, const DateTime& day);

// "<day>/<month>" without leading zeros and without the year.
std::string weekLabel(const DateTime& day);

// The weight chart's points. A point with no entry of its own (the week's first day, today in
// the month and six-month views) takes the newest earlier entry; failing that the week's first
// stored value (week only); failing that `profileWeight`. Later week days without an entry
// repeat the day before; older month and six-month points without one take the next newer point.
std::vector<Point> weightPoints(const ValueMap& map, const DateTime& today, Range range, double profileWeight);

// The calorie card's points: days without an entry count 0 kcal. The month and six-month views
// use the weight chart's windows and labels, each window taking its newest entry, 0 when it has
// none, and today its own entry or 0.
std::vector<Point> caloriePoints(const ValueMap& map, const DateTime& today, Range range);

// A card never grows past this (the page holds two cards and must stay well inside what the
// runtime and the renderers keep exactly); a span that would pass it is drawn at a smaller scale.
inline constexpr double kMaxCardHeight = 16384;

// Where n points sit, relative to the card's middle line (positive = higher).
struct Placement {
  double minimo = 0, massimo = 0, medio = 0;
  double scala = 0;     // px per unit as drawn (the asked scale unless the card hit its cap)
  double spazio = 0;    // chart span in px: (max - min) x scala
  double distanza = 0;  // column width: (Larghezza - 40) / n
  double altezza = 0;   // card height: spazio + the card's fixed part
  std::vector<double> offsets;
};

// Offsets are (value - middle) rounded to whole units (halves away from zero), times the scale.
Placement place(const std::vector<Point>& points, double scala, double larghezza, double fixedPart);

// x of point k (0-based) centred in its column: 20 + distanza / 2 + k x distanza.
inline double columnX(const Placement& p, std::size_t k) {
  return 20 + p.distanza / 2 + static_cast<double>(k) * p.distanza;
}

}  // namespace chart
