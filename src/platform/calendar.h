#pragma once
#include <string>

struct DateTime {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int weekday() const;  // 1 = Sunday ... 7 = Saturday
  bool operator==(const DateTime&) const = default;
};

DateTime addDays(const DateTime& d, int days);
DateTime addSeconds(const DateTime& d, long long seconds);
// "d-m-yyyy" without zero padding (the map files' day key).
std::string dayKey(const DateTime& d);
// N days ahead of d at H:00:00.
DateTime daysAheadAtHour(const DateTime& d, int days, int hour);
// "YYYY-MM-DD HH:MM:SS"
std::string formatDateTime(const DateTime& d);
bool parseDateTime(std::string_view text, DateTime& out);  // "YYYY-MM-DD HH:MM[:SS]"
long long toEpochSeconds(const DateTime& d);  // local-time arithmetic, no time zones
DateTime fromEpochSeconds(long long s);

// Local date and time, injected so tests and tours fix it.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual DateTime now() const = 0;
  // The app ran one frame: a clock that counts frames (the fixed clock of tests, tours and
  // --date runs) moves on; the system clock ignores it.
  virtual void framePassed() {}
};

class SystemCalendar final : public Calendar {
 public:
  DateTime now() const override;
};
