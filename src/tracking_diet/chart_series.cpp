/*
 * Turns a day map into chart points, then points into positions on a card. weightPoints() and
 * caloriePoints() look days up through the same helpers and windows but fill gaps differently: a
 * weight borrows another value, a calorie count becomes 0. place() needs only the finished points
 * and works out the span, the scale and the offsets. Lookups build a key from a date;
 * newestBefore() alone goes the other way and reads keys back as dates.
 */
#include "tracking_diet/chart_series.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "platform/numbers.h"

namespace chart {

namespace {

// Geometry works on values inside this bound, so differences and middles stay finite.
constexpr double kGeometryBound = 1e300;

// A window of the month and six-month views: days `from` to `to` back, searched newest first.
struct Window {
  int from, to;
};
constexpr int kMonthLast = 33;
// The windows overlap because they share their far end: a lone entry 25 days back lies in all
// three and supplies all three points.
constexpr Window kMonthWindows[] = {{21, kMonthLast}, {14, kMonthLast}, {7, kMonthLast}};  // oldest first
constexpr int kSixMonthsLast = 180;
constexpr Window kSixMonthsWindows[] = {
    {150, kSixMonthsLast}, {120, kSixMonthsLast}, {90, kSixMonthsLast}, {60, kSixMonthsLast}, {30, kSixMonthsLast}};

struct Found {
  double value;
  std::string key;
};

DateTime daysBack(const DateTime& today, int days) { return addDays(today, -days); }

std::optional<Found> newestIn(const ValueMap& map, const DateTime& today, Window w) {
  // Both ends are included, and counting away from today makes the first hit the newest entry.
  for (int i = w.from; i <= w.to; ++i) {
    const DateTime d = daysBack(today, i);
    if (auto v = entryOn(map, d)) return Found{*v, dayKey(d)};
  }
  return std::nullopt;
}

// "d-m-yyyy" read back into (year, month, day); nothing for any other text.
std::optional<std::tuple<int, int, int>> parseDayKey(std::string_view key) {
  int parts[3];
  const char* p = key.data();
  const char* end = key.data() + key.size();
  for (int k = 0; k < 3; ++k) {
    auto [next, ec] = std::from_chars(p, end, parts[k]);
    if (ec != std::errc() || next == p) return std::nullopt;
    p = next;
    if (k < 2) {
      if (p == end || *p != '-') return std::nullopt;
      ++p;
    }
  }
  if (p != end) return std::nullopt;
  const int day = parts[0], month = parts[1], year = parts[2];
  // from_chars accepts a minus sign, so negative parts are turned away here. The day is checked
  // against 31 whatever the month, so "31-2-2024" still counts as a date.
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1) return std::nullopt;
  // Year first, so that comparing two tuples compares the dates.
  return std::tuple{year, month, day};
}

double sane(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

Range rangeOf(std::string_view text) {
  if (text == kMese) return Range::Month;
  if (text == kSeiMesi) return Range::SixMonths;
  return Range::Week;
}

std::optional<double> entryOn(const ValueMap& map, const DateTime& day) {
  const std::string key = dayKey(day);
  // The separate contains() test keeps a stored 0 apart from a day without an entry.
  if (!map.contains(key)) return std::nullopt;
  return sane(mapNumber(map, key, 0));
}

std::optional<double> newestBefore(const ValueMap& map, const DateTime& day) {
  const auto limit = std::tuple{day.year, day.month, day.day};
  std::optional<std::tuple<int, int, int>> best;
  std::optional<double> value;
  for (const auto& [key, v] : map) {
    const auto date = parseDayKey(key);
    // Compares dates, not text: "10-1-2024" sorts before "9-1-2024" as text but is the newer day.
    // If two keys spell the same date, the first in map order stays.
    if (!date || *date >= limit || (best && *date <= *best)) continue;
    best = date;
    value = sane(mapNumber(map, key, 0));
  }
  return value;
}

std::string weekLabel(const DateTime& day) { return std::to_string(day.day) + "/" + std::to_string(day.month); }

std::vector<Point> weightPoints(const ValueMap& map, const DateTime& today, Range range, double profileWeight) {
  std::vector<Point> out;
  if (range == Range::Week) {
    std::optional<double> entries[7];
    std::optional<double> firstStored;
    // A first pass over the whole week is needed because the first day may have to borrow from a
    // later one. With nothing older and a single entry of 80 on the fourth day, all seven points
    // read 80; with an older entry of 79 they read 79 three times, then 80.
    for (int k = 0; k < 7; ++k) {
      entries[k] = entryOn(map, daysBack(today, 6 - k));
      if (entries[k] && !firstStored) firstStored = entries[k];
    }
    const DateTime first = daysBack(today, 6);
    double carried = entries[0] ? *entries[0]
                                : newestBefore(map, first).value_or(firstStored.value_or(sane(profileWeight)));
    for (int k = 0; k < 7; ++k) {
      if (entries[k]) carried = *entries[k];
      out.push_back({carried, weekLabel(daysBack(today, 6 - k))});
    }
    return out;
  }

  // Today's point, then the older ones from the newest back, each falling back to its newer
  // neighbour.
  const double todayValue = entryOn(map, today).value_or(newestBefore(map, today).value_or(sane(profileWeight)));
  const bool month = range == Range::Month;
  const auto windows = month ? std::vector<Window>(std::begin(kMonthWindows), std::end(kMonthWindows))
                             : std::vector<Window>(std::begin(kSixMonthsWindows), std::end(kSixMonthsWindows));
  out.resize(windows.size() + 1);
  out.back() = {todayValue, dayKey(today)};
  // Runs from the newest window to the oldest, because an empty window copies out[k + 1], which
  // must already be filled. The last slot, today's, is set before the loop for the same reason.
  for (std::size_t k = windows.size(); k-- > 0;) {
    const std::string nominal = dayKey(daysBack(today, windows[k].from));
    // Only the month view labels a point with the day its value was found on; the six-month view
    // keeps the window's nominal day.
    if (auto f = newestIn(map, today, windows[k])) out[k] = {f->value, month ? f->key : nominal};
    else out[k] = {out[k + 1].value, nominal};
  }
  return out;
}

std::vector<Point> caloriePoints(const ValueMap& map, const DateTime& today, Range range) {
  std::vector<Point> out;
  if (range == Range::Week) {
    for (int k = 0; k < 7; ++k) {
      const DateTime d = daysBack(today, 6 - k);
      out.push_back({entryOn(map, d).value_or(0), weekLabel(d)});
    }
    return out;
  }
  const bool month = range == Range::Month;
  const auto windows = month ? std::vector<Window>(std::begin(kMonthWindows), std::end(kMonthWindows))
                             : std::vector<Window>(std::begin(kSixMonthsWindows), std::end(kSixMonthsWindows));
  // No point depends on its neighbour here, so the windows can be walked oldest first.
  for (const Window& w : windows) {
    const std::string nominal = dayKey(daysBack(today, w.from));
    if (auto f = newestIn(map, today, w)) out.push_back({f->value, month ? f->key : nominal});
    else out.push_back({0, nominal});
  }
  out.push_back({entryOn(map, today).value_or(0), dayKey(today)});
  return out;
}

Placement place(const std::vector<Point>& points, double scala, double larghezza, double fixedPart) {
  Placement p;
  // No points gives an all-zero placement and avoids the division by the point count further down.
  if (points.empty()) return p;
  auto bounded = [](double v) { return std::clamp(v, -kGeometryBound, kGeometryBound); };
  p.minimo = p.massimo = points.front().value;
  for (const Point& pt : points) {
    p.minimo = std::min(p.minimo, pt.value);
    p.massimo = std::max(p.massimo, pt.value);
  }
  const double lo = bounded(p.minimo), hi = bounded(p.massimo);
  // Halving before adding gives the middle without forming the larger sum.
  p.medio = lo / 2 + hi / 2;
  const double units = hi - lo;
  p.scala = scala;
  // With a span of 200 units, a scale of 100 and a fixed part of 384, the card would be 20384
  // high; the scale drops to 16000 / 200 = 80 and the height is exactly 16384.
  if (units * scala + fixedPart > kMaxCardHeight) p.scala = (kMaxCardHeight - fixedPart) / units;
  p.spazio = units * p.scala;
  p.altezza = p.spazio + fixedPart;
  p.distanza = (larghezza - 40) / static_cast<double>(points.size());
  // Rounding happens in units, before scaling. Values 70 and 73 have their middle at 71.5, so at
  // 10 px per unit they sit at -20 and +20, although spazio is 30: a point can lie up to half a
  // unit beyond the span.
  for (const Point& pt : points) p.offsets.push_back(std::round(bounded(pt.value) - p.medio) * p.scala);
  return p;
}

}  // namespace chart
