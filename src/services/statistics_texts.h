#pragma once
#include <string>
#include <string_view>

// The statistics texts: screen 19 and the weight and calorie charts all run this routine, so it
// lives apart from any one screen.
struct TxtMainStatistiche {
  std::string TxtTitoloRoom, TxtMinuti, TxtCalorie, TxtPeso, TxtModificaPeso;
};
TxtMainStatistiche SCR_TXT_MAIN_STATISTICHE(std::string_view lingua);
