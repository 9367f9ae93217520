#pragma once
#include "programs/day_screen.h"

// Screen 13: one day of a program's calendar, its cards sized by how many exercises it holds.
class OBJ_MAIN_GIORNO_PROGRAMMA final : public ProgramDayScreen {
 public:
  static constexpr const char* kName = "OBJ_MAIN_GIORNO_PROGRAMMA";

 protected:
  Variant variant() const override { return Variant{}; }
  day_layout::CardSpec cards(int n) const override;
};
