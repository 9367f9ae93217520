/*
 * Builds a stand-alone page from the shared view, back key and close objects, and itself draws
 * only the room's name.
 */
#include "kit/obj_pagina_segnaposto.h"

#include "kit/navigation.h"
#include "kit/style.h"
#include "kit/view_setters.h"

void OBJ_PAGINA_SEGNAPOSTO::create() {
  Runtime& rt = runtime();
  rt.create<OBJ_SCRIPT_VIEW_SX>();
  // OBJ_CHIUDI answers the back key too; goBack lets one of them through.
  rt.create<OBJ_BACK>();
  rt.create<OBJ_CHIUDI>();
}

void OBJ_PAGINA_SEGNAPOSTO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza), h = static_cast<float>(gl.Altezza);
  TextStyle name{.font = "OpenSans24bold", .color = kit::kGrigioMenu, .halign = HAlign::Center,
                 .valign = VAlign::Middle, .wrapWidth = w - 60};
  r.drawText(w / 2, h / 2, runtime().currentRoomName(), name);
}
