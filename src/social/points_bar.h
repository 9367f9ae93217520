#pragma once
#include "core/app_object.h"

class App;

// A bar along the bottom of the content column that opens the first collection page (no
// screen shows it).
class OBJ_RACCOLTA_PUNTI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_RACCOLTA_PUNTI";
  void globalPress(float x, float y) override;
  void drawGui(Renderer& r) override;
};

// Creates the points bar when the session is on and RaccoltaPunti is 10, 17, 20 or 33.
void SCR_TESTA_SE_INCASSARE_PUNTI(App& app);
