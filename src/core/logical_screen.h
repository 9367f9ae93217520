#pragma once

// The logical screen every screen is laid out in. On a phone it is 1024 high with the display's
// aspect, but never narrower than kLarghezzaMinima: a display taller than 16:9 keeps that width
// and gets a taller screen instead, so the content column and the side menu both fit. Desktop
// test builds use kLarghezzaMinima x 1024.
struct LogicalScreenSize {
  double width = 576, height = 1024;
};

inline constexpr double kLarghezzaMinima = 576;

LogicalScreenSize logicalScreenFor(bool phone, int displayWidth, int displayHeight);
