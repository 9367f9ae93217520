#pragma once
#include "core/app_object.h"

// Screen 31, the choose-friends loader: with a session it opens the choose-friends screen one
// frame later; without one it sends the user to the login screen, which comes back here.
class OBJ_CONTA_AMICI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_CONTA_AMICI";
  void create() override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;
};
