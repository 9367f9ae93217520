/*
 * Puts a bar at the foot of the left column for a logged-in user at certain exact values of
 * RaccoltaPunti, and opens the first collection page when it is pressed. The bar is drawn in
 * screen coordinates, so a press has the camera taken off before it is compared.
 */
#include "social/points_bar.h"

#include "core/screen_table.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "social/points_prompts.h"

void SCR_TESTA_SE_INCASSARE_PUNTI(App& app) {
  const AppGlobals& g = app.globals();
  const double n = g.RaccoltaPunti;
  if (g.Auth == 1 && (n == 10 || n == 17 || n == 20 || n == 33)) app.runtime().create<OBJ_RACCOLTA_PUNTI>();
}

void OBJ_RACCOLTA_PUNTI::globalPress(float px, float py) {
  const Camera& cam = runtime().camera();
  const float sx = px - cam.x, sy = py - cam.y, a = static_cast<float>(g().Altezza);
  // The vertical limits are strict: a press exactly on the bar's upper or lower edge does nothing.
  if (sx < g().AreaSinistra && sy > a - 60 && sy < a) runtime().gotoRoom(ROOM_PRIMA_RACCOLTA_PUNTI);
}

void OBJ_RACCOLTA_PUNTI::drawGui(Renderer& r) {
  const float a = static_cast<float>(g().Altezza), w = static_cast<float>(g().AreaSinistra);
  r.drawRect(0, a - 60, w, a, kBlack, 0.8f);
  r.drawText(25, a - 30, SCR_TXT_PRIMA_RACCOLTA_PUNTI(g().GlobalLingua).TxtRaccolta,
             TextStyle{.font = "OpenSans18", .color = kWhite, .valign = VAlign::Middle});
  kit::drawCentred(app(), r, kit::kSprChevron, w - 30, a - 30, 0);
}
