#pragma once
#include "core/app_object.h"

// DEBUG: an overlay a maker places on a screen by hand to see the current language and program.
// Nothing in the app creates it.
class DEBUG final : public AppObject {
 public:
  static constexpr const char* kName = "DEBUG";
  void drawGui(Renderer& r) override;
};
