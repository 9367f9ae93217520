/*
 * create() reads the tips file, stacks its cards under the header and makes the room tall enough
 * for them, restarting it when its size had to change. drawGui() paints the title band, and
 * globalRelease() hands a release to the back arrow while input is open.
 */
#include "home/obj_si_regalo.h"

#include "kit/header.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/navigation.h"
#include "home/obj_tips.h"
#include "kit/style.h"

namespace {
constexpr double kMeasureWrap = 250;  // narrower than the cards' text: each card keeps room below it
}

void OBJ_SI_REGALO::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  (void)SCR_TXT_TIPS(gl.GlobalLingua);  // the page shows none of the list's texts
  const TipsFile file = readTipsFile(app());
  TitoloRoom = file.TitoloRoom;
  AltezzaRoom = buildTipCards(*this, file, kit::contentTop(gl) + 25, kMeasureWrap) + 100;
  // Adding 0.999 before the cast rounds a fraction up, 1500.2 to 1501. The rebuilt page finds the
  // room already that high, so it does not restart again.
  if (AltezzaRoom > gl.Altezza && rt.roomHeight() != static_cast<int>(AltezzaRoom + 0.999)) {
    rt.setRoomSize(rt.currentRoom(), rt.roomWidth(), static_cast<int>(AltezzaRoom + 0.999));
    rt.restartRoom();
  }
  rt.createByName("OBJ_SCROLL_MAIN");
}

void OBJ_SI_REGALO::globalRelease(float px, float py) {
  if (!inputOpen(g())) return;
  SCR_PREMI_FRECCIA_BACK(app(), px, py, g().ColoreHeader, TitoloRoom);
}

void OBJ_SI_REGALO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.AreaSinistra), h = static_cast<float>(gl.HeaderH);
  r.drawRect(0, kit::kTopBar, w, kit::kTopBar + h, gl.ColoreHeader);
  kit::drawCentred(app(), r, backArrowSprite(app()), 30, kit::kTopBar + h / 2, 0);
  r.drawText(71, kit::kTopBar + h / 2, TitoloRoom,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .valign = VAlign::Middle});
}
