/*
 * Converts between calendar dates and counts of days or seconds from 1970, and shifts, writes and
 * reads DateTime values. Arithmetic goes through a single number: toEpochSeconds flattens the
 * fields, addSeconds adds to the count, and fromEpochSeconds rebuilds the fields with all carries
 * worked out. Beneath them, daysFromCivil and civilFromDays are inverses that both count years
 * from March.
 */
#include "platform/calendar.h"

#include <cstdio>
#include <ctime>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's civil algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day
  // last, where it shifts no month's offset. 1970-01-01 becomes year 1969, era 4, yoe 369, doy
  // 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections net out the leap days before the division. On the last day of an era, doe
  // 146096, they give 145999 / 365 = 399; a plain division would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// Rounds down where C++ rounds towards zero: second -1 falls on day -1 and leaves 86399, which is
// 23:59:59.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

int DateTime::weekday() const {
  // The remainder is negative before 1970, so 7 is added first: day -1 gives (-1 + 7 + 4) % 7 = 3,
  // returned as 4, a Wednesday.
  long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // 1970-01-01 was a Thursday (5 in 1 = Sunday numbering).
  long long w = (days % 7 + 7 + 4) % 7;  // 0 = Sunday
  return static_cast<int>(w) + 1;
}

long long toEpochSeconds(const DateTime& d) {
  return daysFromCivil(d.year, static_cast<unsigned>(d.month), static_cast<unsigned>(d.day)) * 86400LL +
         d.hour * 3600LL + d.minute * 60LL + d.second;
}

DateTime fromEpochSeconds(long long s) {
  DateTime out;
  long long days = floorDiv(s, 86400);
  long long rest = s - days * 86400;
  civilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest / 60 % 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

DateTime addSeconds(const DateTime& d, long long seconds) { return fromEpochSeconds(toEpochSeconds(d) + seconds); }

DateTime addDays(const DateTime& d, int days) { return addSeconds(d, days * 86400LL); }

std::string dayKey(const DateTime& d) {
  return std::to_string(d.day) + "-" + std::to_string(d.month) + "-" + std::to_string(d.year);
}

DateTime daysAheadAtHour(const DateTime& d, int days, int hour) {
  DateTime out = addDays(d, days);
  out.hour = hour;
  out.minute = 0;
  out.second = 0;
  return out;
}

std::string formatDateTime(const DateTime& d) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                d.second);
  return buf;
}

bool parseDateTime(std::string_view text, DateTime& out) {
  // Fixed positions: YYYY-MM-DD HH:MM with an optional :SS.
  auto digits = [&](std::size_t at, std::size_t n, int& value) {
    if (at + n > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  DateTime d;
  // Only these two lengths go on, which keeps the fixed indexes below inside text.
  if (text.size() != 16 && text.size() != 19) return false;
  if (!digits(0, 4, d.year) || text[4] != '-' || !digits(5, 2, d.month) || text[7] != '-' ||
      !digits(8, 2, d.day) || text[10] != ' ' || !digits(11, 2, d.hour) || text[13] != ':' ||
      !digits(14, 2, d.minute))
    return false;
  d.second = 0;
  if (text.size() == 19 && (text[16] != ':' || !digits(17, 2, d.second))) return false;
  // The month test must come before daysInMonth, which indexes its table with month - 1. As out is
  // set only after these tests, a refused text leaves it unchanged.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month) || d.hour > 23 ||
      d.minute > 59 || d.second > 59)
    return false;
  out = d;
  return true;
}

DateTime SystemCalendar::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  d.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // leap second
  return d;
}
