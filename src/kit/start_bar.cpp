#include "kit/start_bar.h"

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/style.h"

namespace {
constexpr float kPlayBox = 40;
}

void OBJ_BARRA_START::create() {
  AltezzaPulsante = 100;
  AnimaStart = AltezzaPulsante;
  slideStep_ = 10;
}

void OBJ_BARRA_START_BIG::create() {
  AltezzaPulsante = 140;
  AnimaStart = AltezzaPulsante;
  slideStep_ = 15;
}

RoutineArgs OBJ_BARRA_START::routineArgs(int number) const {
  RoutineArgs a;
  a.screen = TargetRoom;
  a.colour = ColoreTransi;
  return a;
}

void OBJ_BARRA_START::step() {
  if (AnimaStart > 0) AnimaStart -= slideStep_;
  if (AnimaStart < 0) AnimaStart = 0;
}

void OBJ_BARRA_START::globalPress(float px, float py) {
  if (!inputOpen(g())) return;
  const Camera& cam = runtime().camera();
  // The hit band is the bottom AltezzaPulsante of the column in every look.
  if (!HitRect{cam.x, cam.y + cam.height - AltezzaPulsante, cam.x + g().AreaSinistra, cam.y + cam.height}
           .contains(px, py))
    return;
  Hover = 1;
  g().GlobalNumeroEsercizio = 1;  // the workout starts at its first exercise
  app().routines().run(ScriptTransizione, app(), this);
}

void OBJ_BARRA_START::globalRelease(float, float) { Hover = 0; }
void OBJ_BARRA_START::touchCancel() { Hover = 0; }

void OBJ_BARRA_START::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float a = static_cast<float>(gl.Altezza), col = static_cast<float>(gl.AreaSinistra);
  const float anim = static_cast<float>(AnimaStart);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  switch (gl.GlobalQualeBarraStart) {
    case 1: {
      // A 60-high strip sliding in from the right, with a teal block holding the play icon.
      const float top = a - 60, mid = a - 30;
      r.drawRect(anim, top, anim + col, a, kWhite);
      r.drawRect(anim, top, anim + col, a, kit::kTealBarra, 0.7f);
      r.drawRect(anim + col - 150, top, anim + col, a, kit::kTealBarra);
      kit::drawCentred(app(), r, kit::kSprPlay, anim + col - 30, mid, kPlayBox);
      r.drawText(anim + col - 60, mid, TxtStart,
                 TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Right,
                           .valign = VAlign::Middle});
      if (Hover == 1) r.drawRect(anim, top, anim + col, a, kWhite, 0.4f);
      break;
    }
    case 2: {
      // A 90-high white strip with a green button inset 15 from both sides.
      const float top = a - 90, mid = a - 45;
      r.drawRect(anim, top, anim + col, a, kWhite);
      r.drawRect(anim, top, anim + col, top + 1, kBlack);
      r.drawRect(anim + 15, mid - 30, anim + col - 15, mid + 30, kit::kVerdeBarra);
      kit::drawCentred(app(), r, kit::kSprPlay, anim + col - 60, mid, kPlayBox);
      r.drawText(anim + col / 2, mid, TxtStart, label);
      break;
    }
    default: {
      // A green bar across the column that slides up into place.
      const float h = static_cast<float>(AltezzaPulsante);
      const float top = a - h + anim, mid = top + h / 2;
      r.drawRect(0, top, col, top + h, kit::kVerdeBarra);
      kit::drawCentred(app(), r, kit::kSprPlay, col - 60, mid, kPlayBox);
      r.drawText(col / 2, mid, TxtStart, label);
      break;
    }
  }
}
