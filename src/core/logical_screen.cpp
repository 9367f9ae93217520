/*
 * Fits the logical screen to the display's aspect ratio.
 */
#include "core/logical_screen.h"

LogicalScreenSize logicalScreenFor(bool phone, int displayWidth, int displayHeight) {
  LogicalScreenSize s;
  if (!phone || displayWidth <= 0 || displayHeight <= 0) return s;
  s.width = 1024.0 * displayWidth / displayHeight;
  // A 1080 x 2400 phone gives 460.8 here, so the screen becomes 576 x 1280.
  if (s.width < kLarghezzaMinima) {
    s.width = kLarghezzaMinima;
    s.height = kLarghezzaMinima * displayHeight / displayWidth;
  }
  return s;
}
