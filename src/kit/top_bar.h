#pragma once
#include "core/app_object.h"
#include "kit/fixed_bands.h"
#include "kit/style.h"

// The band across the top (kit::kTopBar high) of a main screen with the app's logo and title, in the
// current screen's accent colour. Cheap: it reads only configuration values each frame.
class OBJ_BARRA_SU final : public AppObject, public FixedBand {
 public:
  static constexpr const char* kName = "OBJ_BARRA_SU";
  void drawGui(Renderer& r) override;
  float fixedTopTo(const AppGlobals&) const override { return static_cast<float>(kit::kTopBar); }
};

// An older logo band that nothing creates: every frame it moves itself to (0, 0) and draws its
// own picture there.
class OBJ_BARRA_SOPRA_LOGO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_BARRA_SOPRA_LOGO";
  void step() override;
  void drawGui(Renderer& r) override;
};
