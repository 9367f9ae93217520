#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

class ExerciseCard;
class OBJ_ITEM_NEUTRO_SCRIPT;
struct ProgramDay;

// Pieces the day screens (12, 13, 14) build their pages from.
namespace day_layout {

inline constexpr double kTitleBandH = 71;
inline constexpr double kBottomBarH = 100;  // what the pages reserve for the bar under them
inline constexpr int kBeneath = 10;         // drawing depth of the docked placard, under the page

// How the cards of a day look.
struct CardSpec {
  bool big = false;  // OBJ_ITEM_ANTEPRIMA_BIG instead of OBJ_ITEM_ANTEPRIMA
  double height = 150;
  double iconY = 75;  // icon centre below the card's top
  double iconScale = 1;
  double step = 170;          // the next card starts this much lower
  double barH = kBottomBarH;  // the bar under the list, whose band takes no card taps
};

// One card and its icon per exercise from `y`; returns the running y after the last card.
double createCards(AppObject& screen, const ProgramDay& day, const CardSpec& layout, double y);

// The docked START invitation; it runs `script` (188 with screen 41 and green, or 116).
OBJ_ITEM_NEUTRO_SCRIPT* createStartPlacard(AppObject& screen, double y, const std::string& text, double textH,
                                           int script);

// A white band across the column with a line at its bottom and `text` centred.
void drawTitleBand(Renderer& r, double top, double width, const std::string& text);
// The grey list background with its shade under it.
void drawListBackground(Renderer& r, double top, double height, double width);

}  // namespace day_layout
