#pragma once
#include "core/app_object.h"

// The rating and recommend prompt launcher that home creates while a prompt is due: starts the
// overlay transition to each prompt that is due. When both are, the recommend prompt, started
// last, is the one that opens; the rating prompt stays due for the next home visit.
class OBJ_CHIEDI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_CHIEDI";
  void create() override;
};
