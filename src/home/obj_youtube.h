#pragma once
#include "core/app_object.h"

// The video channel opener (67): hands the channel's link to the system and shows a red
// "Loading..." screen for at most two seconds before returning to the previous screen.
class OBJ_YOUTUBE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_YOUTUBE";
  static constexpr int kTimerClosable = 0, kTimerReturn = 1;

  bool closable = false;

  void create() override;
  void timer(int n) override;
  void step() override;
  void globalRelease(float px, float py) override;
  void drawGui(Renderer& r) override;

 private:
  void leave();
};
