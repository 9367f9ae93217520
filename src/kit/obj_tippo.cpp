/*
 * Shows a tip card whose tap marks the welcome as seen, in memory and in the main ini file. A
 * short timer then makes sure the main scroller exists, reopens input and removes the card.
 */
#include "kit/obj_tippo.h"

#include "kit/draw.h"
#include "kit/style.h"
#include "platform/ini_file.h"

namespace {
constexpr float kSize = 100;
}

void OBJ_TIPPO::create() {
  // The whole card takes the tap, not just the drawn OK box.
  hitLeft = 0;
  hitTop = 0;
  hitWidth = kSize;
  hitHeight = kSize;
}

void OBJ_TIPPO::release(float, float) {
  g().Benvenuto = 0;
  IniFile ini(app().diag());
  ini.open(app().savePath(g().IniPrincipale));
  ini.writeNumber("InfoBase", "Benvenuto", 0);
  ini.close();
  setTimer(kCloseTimer, 4);
}

void OBJ_TIPPO::timer(int n) {
  if (n != kCloseTimer) return;
  // Tested first so a screen that already has its scroller does not get a second.
  if (runtime().instanceCount("OBJ_SCROLL_MAIN") == 0) runtime().createByName("OBJ_SCROLL_MAIN");
  g().Disattivato = 0;
  destroy();
}

void OBJ_TIPPO::drawGui(Renderer& r) {
  if (app().assets().isSprite(kit::kSprPixel))
    r.drawSpriteStretched(kit::kSprPixel, 0, x, y, kSize, kSize, kBlack, 0.7f);
  r.drawText(x + 20, y + 20, TestoTip,
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Left, .valign = VAlign::Top,
                       .wrapWidth = 200, .lineSep = 35});
  r.drawRect(x + 10, y + 30, x + 90, y + 90, kit::kRosa);
  r.drawText(x + 50, y + 40, "OK",
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Top});
}
