#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/app_object.h"

// The texts of the program's weekly frequency, shared by the information screen and the older
// weekly-frequency screen.
struct TxtProgrammaFrequenza {
  std::string TxtFrequenza;
  std::string TxtChiudi;
  std::array<std::string, 7> giorni;  // TxtLunedi .. TxtDomenica, Monday first
};
TxtProgrammaFrequenza SCR_TXT_PROGRAMMA_FREQUENZA(std::string_view lingua);

// Plate pictures, the same on both screens so a rest day looks alike wherever it shows; the
// white day names read on both.
inline constexpr const char* kSprPlaccaAllenamento = "SPR_PIXEL_VERDE_388e3c";
inline constexpr const char* kSprPlaccaLibera = "SPR_PIXEL_GRIGIO_757575";

// The two columns of weekday plates: Monday, Wednesday, Friday, Sunday on the left, 15 inside
// the panel; Tuesday, Thursday, Saturday on the right, 5 right of the centre line. Each plate is
// GlobalMezzoOverlay - 20 wide and `plateH` high, 10 apart from `top`, with its day's name.
struct WeekdayPlate {
  float x, y, w, h;
  int day;  // 0 = Monday
};
std::array<WeekdayPlate, 7> weekdayPlates(const AppGlobals& g, float top, float plateH);
void drawWeekdayPlates(AppObject& screen, Renderer& r, float top, float plateH, const std::array<int, 7>& flags,
                       const TxtProgrammaFrequenza& txt);
