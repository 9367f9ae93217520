/*
 * Shows a page whose content comes from routines found by name from GlobalRoomGenericaCorrente.
 * create() sets up the common parts, looks the routines up and runs the creation one; releases,
 * drawing and the GUI layer then run theirs. The routines receive this object and share its public
 * fields with it.
 */
#include "startup/obj_main_sinistra_generico.h"

#include "kit/header.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/navigation.h"
#include "kit/screen_frame.h"
#include "kit/style.h"

namespace {
}

TxtPrimaVoltaGenerica SCR_TXT_PRIMA_VOLTA_GENERICA(std::string_view lingua) {
  if (lingua == "it") return {"GRATIS", "Risorse Utili:", "CHIUDI"};
  if (lingua == "es") return {"GRATIS", "Recursos útiles:", "CIERRA"};
  return {"FREE", "Utilities:", "CLOSE"};
}

void OBJ_MAIN_SINISTRA_GENERICO::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  txt = SCR_TXT_PRIMA_VOLTA_GENERICA(gl.GlobalLingua);
  rt.createByName("OBJ_BACK");
  rt.createByName("OBJ_SCRIPT_VIEW_SX");
  rt.createByName("OBJ_BARRA_LATO");
  rt.createByName("OBJ_BARRA_SU");
  rt.createByName("OBJ_DEBUG_GO_RESETTA");
  gl.GlobalYview = 0;
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  // Starting values, set before the creation routine runs so that it can move QuiY on and replace
  // the title.
  OffsetSu = 0;
  TitoloRoom = "Room Generica";
  QuiY = kit::contentTop(gl) + OffsetSu;

  // The page's routines, by name; those that do not exist are skipped wherever they would run.
  const std::string& page = gl.GlobalRoomGenericaCorrente;
  // An empty result stands for a missing routine, so later calls need only test the stored name.
  auto lookUp = [&](const char* prefix) {
    std::string name = prefix + page;
    return app().routines().has(name) ? name : std::string();
  };
  crea_ = lookUp("SCR_ROOM_GEN_CREA_");
  left_ = lookUp("SCR_ROOM_GEN_LEFT_");
  draw_ = lookUp("SCR_ROOM_GEN_DRAW_");
  gui_ = lookUp("SCR_ROOM_GEN_GUI_");
  if (!crea_.empty()) app().routines().run(crea_, app(), this);

  // Read after the creation routine: if it leaves QuiY at 500, the content height is 600 plus the
  // top bar.
  TitoloHeader = TitoloRoom;
  contentHeight_ = QuiY + 100 + kit::kTopBar;
  ScreenFrame::contentHeight(*this, contentHeight_);
  arrow_ = backArrowSprite(app());
}

void OBJ_MAIN_SINISTRA_GENERICO::globalRelease(float x, float y) {
  // The input test covers only the back arrow; the page's routine runs on every release and is not
  // passed x and y.
  if (inputOpen(g())) SCR_PREMI_FRECCIA_BACK(app(), x, y, g().ColoreHeader, TitoloHeader);
  if (!left_.empty()) app().routines().run(left_, app(), this);
}

void OBJ_MAIN_SINISTRA_GENERICO::draw(Renderer& r) {
  if (draw_.empty()) return;
  // Routines take no renderer argument, so it is lent through this field for the length of the
  // call and cleared, since r belongs to this draw only.
  drawing = &r;
  app().routines().run(draw_, app(), this);
  drawing = nullptr;
}

void OBJ_MAIN_SINISTRA_GENERICO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float h = static_cast<float>(gl.HeaderH);
  r.drawRect(0, kit::kTopBar, static_cast<float>(gl.AreaSinistra), kit::kTopBar + h, gl.ColoreHeader);
  kit::drawCentred(app(), r, arrow_, 30, 109, 0);
  r.drawText(71, kit::kTopBar + h / 2, TitoloHeader,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Left, .valign = VAlign::Middle});
  if (gui_.empty()) return;
  drawing = &r;
  app().routines().run(gui_, app(), this);
  drawing = nullptr;
}
