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
};

class SystemCalendar final : public Calendar {
 public:
  DateTime now() const override;
};

// Starts at a fixed date-time and moves only when told (one frame per frame in headless runs).
class FixedCalendar final : public Calendar {
 public:
  explicit FixedCalendar(DateTime start) : now_(start) {}
  DateTime now() const override;
  void advanceFrames(long frames);  // 30 frames a second
  void set(DateTime d);

 private:
  DateTime now_;
  long frameRemainder_ = 0;
};
