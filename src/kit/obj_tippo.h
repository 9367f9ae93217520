#pragma once
#include <string>

#include "core/app_object.h"

// A small dismissible card that marks the welcome as seen. Nothing creates it in the app's flows.
class OBJ_TIPPO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_TIPPO";
  static constexpr int kCloseTimer = 0;

  std::string TestoTip = "none";

  void create() override;
  void release(float x, float y) override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;
};
