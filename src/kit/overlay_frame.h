#pragma once
#include "core/app_object.h"
#include "kit/fixed_bands.h"
#include "kit/style.h"

// The coloured frame of an overlay screen: margins and bands in ColorOvelay, white bands over
// the card's top and bottom 50 units. It only draws (screen-space layer), and it is created
// behind the screen's other fixed parts.
class OBJ_OVERLAY_NEW final : public AppObject, public FixedBand {
 public:
  static constexpr const char* kName = "OBJ_OVERLAY_NEW";
  static constexpr int kDepth = 10;  // behind the close button and the list's fixed bands

  Color ColorOvelay = kit::kTealOverlay;

  void create() override;
  void drawGui(Renderer& r) override;
  // The white bands over the card's top and bottom 50 units, and the frame beyond them.
  float fixedTopTo(const AppGlobals&) const override { return 90; }
  float fixedFootFrom(const AppGlobals& g) const override { return static_cast<float>(g.Altezza - 90); }
};
