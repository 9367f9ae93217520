#pragma once
#include <string_view>

#include "core/app_object.h"

// SCR_TXT_FAN_SINO.
struct TxtFanSino {
  std::string_view TxtControllando;
};
TxtFanSino SCR_TXT_FAN_SINO(std::string_view lingua);

// The gift's checking page: it loads its text and runs no check.
class OBJ_FAN_SIONO final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_FAN_SIONO";
  void create() override;
  void draw(Renderer&) override {}

  TxtFanSino txt;
};
