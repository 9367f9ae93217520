/*
 * Turns frames into whole seconds at 30 a second and carries the leftover frames over to the next
 * call.
 */
#include "backends/headless/fixed_calendar.h"

DateTime FixedCalendar::now() const { return now_; }

void FixedCalendar::advanceFrames(long frames) {
  constexpr long kFramesPerSecond = 30;
  long total = frameRemainder_ + frames;
  long seconds = total / kFramesPerSecond;
  frameRemainder_ = total % kFramesPerSecond;
  // Division truncates towards zero: -10 frames give 0 s and remainder -10, corrected to -1 s and
  // 20 frames.
  if (frameRemainder_ < 0) {
    frameRemainder_ += kFramesPerSecond;
    --seconds;
  }
  if (seconds != 0) now_ = addSeconds(now_, seconds);
}

void FixedCalendar::set(DateTime d) {
  now_ = d;
  frameRemainder_ = 0;
}
