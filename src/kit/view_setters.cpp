#include "kit/view_setters.h"

// The camera is sized here, at creation, so a controller that copies a remembered scroll
// position right after can clamp it against the final view; roomStart repeats it for objects
// that changed the camera in between.
void OBJ_SCRIPT_VIEW_SX::create() { roomStart(); }

void OBJ_SCRIPT_VIEW_SX::roomStart() {
  Camera& cam = runtime().camera();
  const AppGlobals& gl = g();
  cam.width = static_cast<float>(gl.Larghezza);
  cam.height = static_cast<float>(gl.Altezza);
  cam.x = cameraX();
}

float OBJ_SCRIPT_VIEW_CENTRATA::cameraX() const {
  return app().isPhone() ? static_cast<float>((768 - g().Larghezza) / 2) : 0.0f;
}
