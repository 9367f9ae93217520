#pragma once
#include "core/app_object.h"

// Camera set-up, created first by nearly every screen's controller. The camera is Larghezza
// wide and Altezza high, at x 0; camera y stays as the controller
// set it (0, or a remembered scroll position).
class OBJ_SCRIPT_VIEW_SX : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_SCRIPT_VIEW_SX";
  void create() override;
  void roomStart() override;

 protected:
  virtual float cameraX() const { return 0; }
};

// The same for the 768-wide social-login screen, shown centred: on phones camera x is
// (768 - Larghezza) / 2.
class OBJ_SCRIPT_VIEW_CENTRATA final : public OBJ_SCRIPT_VIEW_SX {
 public:
  static constexpr const char* kName = "OBJ_SCRIPT_VIEW_CENTRATA";

 protected:
  float cameraX() const override;
};
