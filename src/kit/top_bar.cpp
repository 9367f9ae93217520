/*
 * Draws the main screens' top band, and a logo picture held at the corner, straight from values
 * read on each draw.
 */
#include "kit/top_bar.h"

#include "core/config.h"
#include "kit/draw.h"
#include "kit/style.h"

namespace {
// The float divisor matters: (79 - 8) / 2 gives 35.5, not 35.
constexpr float kMiddle = (kit::kTopBar - 8) / 2.0f;  // the logo's and the title's line
}

void OBJ_BARRA_SU::drawGui(Renderer& r) {
  const InterfacciaApp look = SCR_INTERFACCIA_APP(app());
  const AppGlobals& gl = g();
  // ColoreHeader is read afresh, so a card expansion that changes it recolours the bar on the next
  // draw.
  r.drawRect(0, 0, static_cast<float>(gl.Larghezza), static_cast<float>(kit::kTopBar), gl.ColoreHeader);
  kit::drawCentred(app(), r, look.LogoSopra, 33, kMiddle, 0, 0, look.ColoreLogo, 1, 0.5f);
  r.drawText(77, kMiddle, look.TitoloAPP,
             TextStyle{.font = "OpenSans14bold", .color = look.ColoreTitoloApp, .halign = HAlign::Left,
                       .valign = VAlign::Middle});
}

void OBJ_BARRA_SOPRA_LOGO::step() {
  x = 0;
  y = 0;
}

void OBJ_BARRA_SOPRA_LOGO::drawGui(Renderer& r) { kit::drawTopLeft(app(), r, sprite, x, y); }
