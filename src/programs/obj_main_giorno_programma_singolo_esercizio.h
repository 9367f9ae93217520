#pragma once
#include "programs/day_screen.h"

// Screen 14: a calendar day built around one exercise: big cards with a larger icon, the tip for
// everyone, the placard only after three exercises, and the taller START bar.
class OBJ_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO final : public ProgramDayScreen {
 public:
  static constexpr const char* kName = "OBJ_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO";
  static constexpr double kBigBarH = 140;

 protected:
  Variant variant() const override {
    return Variant{.tipForEveryone = true,
                   .placardFrom = 4,
                   .bigBar = true,
                   .tintBackground = false,
                   .backgroundBelowTip = true};
  }
  day_layout::CardSpec cards(int) const override {
    // The big bar's whole band is the bar's: a card tap there would start a second screen change.
    // 20 between cards, as on the program day: 270 apart, the 300-high cards would overlap.
    return {.big = true, .height = 300, .iconY = 125, .iconScale = 1.5, .step = 320, .barH = kBigBarH};
  }
};
