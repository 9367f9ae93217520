#pragma once
#include "core/app_object.h"

// Controller of the first screen (0): sizes the desktop build's start-up and home screens,
// then moves on to ROOM_INI after 3 frames.
class OBJ_FB_ROOM_SIZE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_FB_ROOM_SIZE";
  static constexpr int kTimerNext = 0;
  static constexpr int kFramesToNext = 3;

  void create() override;
  void timer(int n) override;
};

// Screens 0, 1, 4 and 6 become 600 x 650 (from their next entry).
void SCR_FB_ROOM_SIZE(App& app);
