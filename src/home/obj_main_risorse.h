#pragma once
#include <string_view>

#include "core/app_object.h"

// SCR_TXT_MAIN_RISORSE: the header title.
struct TxtMainRisorse {
  std::string_view TitoloRoom;
};
TxtMainRisorse SCR_TXT_MAIN_RISORSE(std::string_view lingua);

// The resources screen (24): the maker's other apps as a grid of cards and its workout videos as
// a list of rows, under two section titles.
class OBJ_MAIN_RISORSE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_MAIN_RISORSE";

  double QuiY = 0;
  double PlaccaPiccola_W = 187.5;

  void create() override;

 private:
  void SCR_MAIN_RISORSE();
  void sectionTitle(std::string_view text);
};
