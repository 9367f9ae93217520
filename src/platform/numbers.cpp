/*
 * Turns doubles into display text and back, with a lenient reader that falls back to 0 and a
 * strict one that returns nothing. Neither reader lets infinity or NaN through, and the writer
 * shows both as 0.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string numberToText(double value) {
  if (!std::isfinite(value)) return "0";
  const double rounded = std::round(value);
  const bool whole = std::fabs(value - rounded) < kNumberTolerance;
  // Rounding -0.0000001 gives negative zero, which would print as "-0", so a zero result is
  // replaced by a plain 0.
  const double shown = whole ? (rounded == 0 ? 0.0 : rounded) : value;
  const char* format = whole ? "%.0f" : "%.2f";
  // A huge value has hundreds of digits: sized first, so none is cut.
  std::string out(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, shown)), '\0');
  // The extra byte is for the terminating null, which lands on the string's own terminator.
  std::snprintf(out.data(), out.size() + 1, format, shown);
  return out;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

double textToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // The leading digits with at most one point, converted at once so every digit counts.
  const std::size_t start = i;
  bool point = false, digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') digits = true;
    else if (c == '.' && !point) point = true;
    else break;
  }
  if (!digits) return 0;
  double v = 0;
  // A value too large for a double leaves v at 0, so an overflowing text reads 0.
  std::from_chars(text.data() + start, text.data() + i, v, std::chars_format::fixed);
  if (!std::isfinite(v)) return 0;
  return negative ? -v : v;
}

std::optional<double> wholeTextNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is therefore
  // refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool nearlyEqual(double a, double b) { return std::fabs(a - b) < kNumberTolerance; }
