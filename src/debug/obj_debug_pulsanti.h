#pragma once
#include <string>
#include <string_view>

#include "kit/overlay_screen.h"

// ROOM_DEBUG_PULSANTI (74): one row for every outside link of every language, so a tester can
// check that each opens. Laid out like the settings list (yellow plate, turning gear, CLOSE);
// the blocks walk the languages from the one after the current and end with the current one,
// which stays current afterwards.
class OBJ_DEBUG_PULSANTI final : public OverlayListScreen {
 public:
  static constexpr const char* kName = "OBJ_DEBUG_PULSANTI";
  static constexpr double kAltezzaTesto = 30;

  void create() override;

 private:
  // SCR_DEBUG_PULSANTI: the rows, from y 350.
  void SCR_DEBUG_PULSANTI();
  void addLink(std::string label, std::string_view url);
};
