/*
 * Draws the current language code and the current program as two labelled texts at fixed GUI
 * positions.
 */
#include "debug/obj_debug_overlay.h"
#include "kit/style.h"

#include <string>

void DEBUG::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  r.drawText(20, 740, "ROOM: " + gl.GlobalLingua, TextStyle{.font = "OpenSans18", .color = kit::kVerdeScuro});
  r.drawText(100, 130, "GlPrCo: " + gl.GlobalProgrammaCorrente, TextStyle{.font = "OpenSans18", .color = kBlack});
}
