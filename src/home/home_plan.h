#pragma once
#include <string_view>

#include "platform/color.h"

class OBJ_MAIN_HOME;

// SCR_TXT_MAIN_HOME: the home column's own texts, Italian for "it", Spanish for "es", English
// otherwise.
struct TxtMainHome {
  std::string_view TxtTitoloConsiglli;
  std::string_view TxtAlimentazione;
  std::string_view TxtSottoAlimentazione;
  std::string_view TxtConsigli;
  std::string_view TxtRegaloFan;
  std::string_view TxtTitoloStrumenti;
  std::string_view TxtMainStats;
  std::string_view TxtSottoStats;
  std::string_view TxtMainElenco;
  std::string_view TxtSottoElenco;
  std::string_view TxtTitoloSceltiPerTe;
};
TxtMainHome SCR_TXT_MAIN_HOME(std::string_view lingua);

// Constants of the column.
namespace home_plan {
inline constexpr double kAltezzaPlacca = 270;       // a big card; it takes 270 + 20 of the column
inline constexpr double kAltezzaPlaccaSmall = 150;  // a small program card
inline constexpr double kPasso = kAltezzaPlacca + 20;
inline constexpr double kTitolo = 60;               // a section title
inline constexpr double kGrigliaApp = 4 * 325;      // the other-app grid, always four rows
inline constexpr double kAltezzaDieta = 1030;  // the weekly diet screen's height
}  // namespace home_plan

// SCR_MOD_MAIN_HOME: creates the home column in `home`'s context, from its running y QuiY on, and
// moves QuiY to the column's end.
void SCR_MOD_MAIN_HOME(OBJ_MAIN_HOME& home);
