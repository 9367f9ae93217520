#pragma once
#include "core/app_object.h"

// The invisible skip control of the workout player in debug mode: every left release adds a
// repetition and, in the top 80 units, runs the screen's countdown out; a right release completes
// any counted exercise of up to 300 repetitions.
class OBJ_DEBUG_SALTA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_DEBUG_SALTA";
  static constexpr float kZonaAlta = 80;

  void globalRelease(float x, float y) override;
  void rightRelease(float x, float y) override;
};

// Run by the player's timers when they are created: one skip control on the screen in debug mode.
void SCR_DEBUG_SALTA(App& app);

void registerDebugSalta(App& app);
