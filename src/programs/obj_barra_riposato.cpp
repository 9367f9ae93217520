/*
 * Slides a bar up from the bottom edge and turns the first accepted press on its band into a
 * recorded rest day, followed by the transition routine. The routine receives this object as its
 * caller, and routineArgs supplies the room and colour. The slide affects only the drawing, not
 * the touch band.
 */
#include "programs/obj_barra_riposato.h"

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/style.h"
#include "services/program_progress.h"

void OBJ_BARRA_RIPOSATO::create() {
  txt_ = SCR_TXT_RIPOSO(g().GlobalLingua);
}

// From 200 at 20 a frame, the bar is in place after ten steps; the second test stops it from
// overshooting if the height is not a multiple of 20.
void OBJ_BARRA_RIPOSATO::step() {
  if (slide_ > 0) slide_ -= 20;
  if (slide_ < 0) slide_ = 0;
}

RoutineArgs OBJ_BARRA_RIPOSATO::routineArgs(int) const {
  RoutineArgs a;
  a.screen = TargetRoom;
  a.colour = ColoreTransi;
  return a;
}

void OBJ_BARRA_RIPOSATO::globalPress(float px, float py) {
  AppGlobals& gl = g();
  if (acted_ || !inputOpen(gl)) return;
  const Camera& cam = runtime().camera();
  // Its band acts from the first frame, while it still slides in.
  if (!HitRect{cam.x, cam.y + gl.Altezza - kAltezza, cam.x + gl.AreaSinistra, cam.y + gl.Altezza}.contains(
          px, py))
    return;
  acted_ = true;  // two quick presses record one rest day
  recordRestDay(app(), gl.GlobalProgrammaCorrente, gl.GlobalGiornoCorrente);
  gl.GlobalNumeroEsercizio = 1;
  app().routines().run(ScriptTransizione, app(), this);
}

void OBJ_BARRA_RIPOSATO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  if (gl.GlobalQualeBarraStart != 3) return;  // the other looks draw nothing; the band still acts
  const float col = static_cast<float>(gl.AreaSinistra);
  // At the full offset of 200 the top lies exactly on the screen's lower edge, so the bar starts
  // out of sight.
  const float top = static_cast<float>(gl.Altezza - kAltezza + slide_), h = static_cast<float>(kAltezza);
  r.drawRect(0, top, col, top + h, kit::kVerdeBarra);
  kit::drawCentred(app(), r, kit::kSprPlay, col - 60, top + h / 2, 40);
  r.drawText(
      col / 2, top + h / 2, txt_.TxtOkDomani,
      TextStyle{
          .font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
