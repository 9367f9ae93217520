#include "platform/numbers.h"

#include <cmath>
#include <cstdio>

std::string numberToText(double value) {
  if (!std::isfinite(value)) return "0";
  double rounded = std::round(value);
  char buf[64];
  if (std::fabs(value - rounded) < kNumberTolerance) {
    std::snprintf(buf, sizeof buf, "%.0f", rounded == 0 ? 0.0 : rounded);
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", value);
  }
  return buf;
}

double textToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double whole = 0, scale = 0.1;
  bool fraction = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      if (fraction) {
        whole += (c - '0') * scale;
        scale /= 10;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else if (c == '.' && !fraction) {
      fraction = true;
    } else {
      break;
    }
  }
  return negative ? -whole : whole;
}

bool nearlyEqual(double a, double b) { return std::fabs(a - b) < kNumberTolerance; }
