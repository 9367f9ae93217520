#include "kit/overlay_frame.h"

#include "kit/overlay_screen.h"
#include "kit/style.h"

void OBJ_OVERLAY_NEW::create() {
  depth = kDepth;
  runtime().setRoomBackground(runtime().currentRoom(), kit::kGrigioSfondo);
}

void OBJ_OVERLAY_NEW::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = OverlayCard::of(gl);
  const float w = static_cast<float>(gl.Larghezza), a = static_cast<float>(gl.Altezza);
  // The coloured frame: margins beside the card, bands above and below it.
  r.drawRect(0, kit::kTopBar, c.left, a - 40, ColorOvelay);
  r.drawRect(c.right, kit::kTopBar, w, a - 40, ColorOvelay);
  r.drawRect(0, 0, w, kit::kTopBar, ColorOvelay);
  r.drawRect(0, a - 40, w, a, ColorOvelay);
  // The card's fixed white top and bottom: content scrolls under them.
  r.drawRect(c.left, 40, c.right, 90, kWhite);
  r.drawRect(c.left, a - 90, c.right, a - 40, kWhite);
}
