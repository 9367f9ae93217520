#pragma once
#include "platform/calendar.h"

// Starts at a fixed date-time and moves only when told (one frame per frame in headless runs).
class FixedCalendar final : public Calendar {
 public:
  explicit FixedCalendar(DateTime start) : now_(start) {}
  DateTime now() const override;
  void framePassed() override { advanceFrames(1); }
  void advanceFrames(long frames);  // 30 frames a second
  void set(DateTime d);

 private:
  DateTime now_;
  long frameRemainder_ = 0;
};
