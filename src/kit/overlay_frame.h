#pragma once
#include "core/app_object.h"
#include "kit/style.h"

// The coloured frame of an overlay screen: margins and bands in ColorOvelay, white bands over
// the card's top and bottom 50 units. It only draws (screen-space layer), and it is created
// behind the screen's other fixed parts.
class OBJ_OVERLAY_NEW final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_OVERLAY_NEW";
  static constexpr int kDepth = 10;  // behind the close button and the list's fixed bands

  Color ColorOvelay = kit::kTealOverlay;

  void create() override;
  void drawGui(Renderer& r) override;
};
