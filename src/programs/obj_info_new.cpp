/*
 * Two overlay pages take their content from the current program's record: create() reads and
 * measures it once, and the drawing methods place what was stored. Each page turns the measured
 * height of its frequency message into shift_, which moves what stands below the message.
 * Measuring and drawing must therefore share the same wrap width and line spacing. Two free tap
 * routines at the end work on the calendar instead: they test a tap against a band that follows
 * the camera and keep the scroll position in GlobalYview.
 */
#include "programs/obj_info_new.h"

#include <algorithm>

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "services/program_files.h"

namespace {
constexpr float kFrameBandTop = 40, kFrameBandBottom = 90;  // the overlay frame's fixed white strip

TextStyle paragraph(float wrap, float lineSep) {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = wrap, .lineSep = lineSep};
}

// The room a frequency message takes beyond the two lines the fixed layout leaves it.
float extraMessageRoom(App& app, const std::string& text, float wrap, float lineSep) {
  // A measured height of 140 with lineSep 35 gives 140 - 70 = 70. A message of one line, or an
  // empty one, would come out negative and pull the plates up, hence the floor of 0.
  const float h = app.renderer().textHeight(text, paragraph(wrap, lineSep));
  return std::max(0.0f, h - 2 * lineSep);
}
}  // namespace

TxtProgrammaInfo SCR_TXT_PROGRAMMA_INFO(std::string_view lingua) {
  if (lingua == "it") return {"INFORMAZIONI"};
  if (lingua == "es") return {"INFORMACIÓN"};
  return {"INFORMATIONS"};
}

// ---- screen 63 ----

void OBJ_INFO_NEW::create() {
  AppGlobals& gl = g();
  txt_ = SCR_TXT_PROGRAMMA_INFO(gl.GlobalLingua);
  freq_ = SCR_TXT_PROGRAMMA_FREQUENZA(gl.GlobalLingua);
  const ProgramInfo program = readProgramInfo(app(), gl.GlobalProgrammaCorrente, gl.GlobalLingua);
  info_ = program.InfoProgramma;
  messaggio_ = program.MessaggioFrequenza;
  frequenza_ = program.frequenza;

  // The same width as in draw(); a different wrap here would break the lines elsewhere and make
  // both measured heights wrong.
  const float wrap = static_cast<float>(gl.GlobalOverlayW - 50);
  descH_ = app().renderer().textHeight(info_, paragraph(wrap, kLineSep));
  shift_ = extraMessageRoom(app(), messaggio_, wrap, kLineSep);
  FrameParts parts;
  parts.frame = gl.ColoreHeader;
  buildOverlayFrame(parts);
  // Needs both heights, so it follows the measuring. A shift of 70 and a description of 350 give
  // 706 + 70 + 350 = 1126.
  applyTallScreenRule(*this, kAltezzaFissa + shift_ + descH_);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_INFO_NEW::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  const float x = c.left + 25, wrap = static_cast<float>(gl.GlobalOverlayW - 50);
  r.drawText(x, 110, freq_.TxtFrequenza,
             TextStyle{.font = "OpenSans14bold", .color = kit::kVerdeChiaro, .wrapWidth = wrap, .lineSep = kLineSep});
  // Two lines of 35 from 150 end at 220, 15 above the plates at 235. A longer message moves the
  // plates by its excess, so that gap stays.
  r.drawText(x, 150, messaggio_, paragraph(wrap, kLineSep));
  drawWeekdayPlates(*this, r, platesTop(), 60, frequenza_, freq_);
  r.drawText(x, 545 + shift_, txt_.TxtInformazioni, TextStyle{.font = "OpenSans14bold", .color = kit::kRosa});
  r.drawText(x, 585 + shift_, info_, paragraph(wrap, kLineSep));
}

// ---- the older weekly-frequency screen ----

float OBJ_PROGRAMMA_FREQUENZA::plateHeight() const {
  // Four such heights from platesTop() end at Altezza - 163 whatever shift_ is, 50 above the close
  // plate. With Altezza 1136, a shift of 0 gives plates of 192 and a shift of 60 gives 177.
  return (static_cast<float>(g().Altezza - 368) - shift_) / 4;
}

void OBJ_PROGRAMMA_FREQUENZA::create() {
  AppGlobals& gl = g();
  freq_ = SCR_TXT_PROGRAMMA_FREQUENZA(gl.GlobalLingua);
  const ProgramInfo program = readProgramInfo(app(), gl.GlobalProgrammaCorrente, gl.GlobalLingua);
  messaggio_ = program.MessaggioFrequenza;
  frequenza_ = program.frequenza;
  // 300 and 30 are the wrap and spacing drawGui() uses for this message; change them together.
  shift_ = extraMessageRoom(app(), messaggio_, 300, 30);
  // Its own close plate stands in for the close button.
  FrameParts parts;
  parts.frame = gl.ColoreHeader;
  parts.closeButton = false;
  buildOverlayFrame(parts);
  runtime().camera().y = 0;
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_PROGRAMMA_FREQUENZA::globalRelease(float x, float y) {
  const AppGlobals& gl = g();
  const float centre = static_cast<float>(gl.Larghezza / 2), a = static_cast<float>(gl.Altezza);
  // The zone is wider than the drawn plate by 7 on each side and starts 72 higher, with the same
  // bottom edge. StanzaPrecedente must still hold the room to return to.
  if (HitRect{centre - 177, a - 185, centre + 177, a - 53}.contains(x, y))
    runtime().gotoRoom(gl.StanzaPrecedente);
}

void OBJ_PROGRAMMA_FREQUENZA::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  const float a = static_cast<float>(gl.Altezza);
  // The heading reads on the frame's white strip, not half on it and half on the page.
  r.drawText(c.left + 25, (kFrameBandTop + kFrameBandBottom) / 2, freq_.TxtFrequenza,
             TextStyle{.font = "OpenSans14bold",
                       .color = kit::kVerdeChiaro,
                       .valign = VAlign::Middle,
                       .wrapWidth = 290,
                       .lineSep = 30});
  r.drawText(c.left + 35, 120, messaggio_, paragraph(300, 30));
  drawWeekdayPlates(*this, r, platesTop(), plateHeight(), frequenza_, freq_);
  // Centred on the centre line like its label and its tap zone, whatever the panel's width.
  r.drawRect(c.centre - 170, a - 113, c.centre + 170, a - 53, kit::kRosa);
  r.drawText(c.centre, a - 83, freq_.TxtChiudi,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}

// ---- old tap routines ----

namespace {
// The part of the information band from `left` to `right` from the camera's left edge.
HitRect infoBand(App& app, double left, double right) {
  // Taps are compared in page coordinates, so the camera is added: scrolled to 200, the band lies
  // between 319 and 379.
  const Camera& cam = app.runtime().camera();
  return {cam.x + left, cam.y + 119, cam.x + right, cam.y + 179};
}
}  // namespace

bool SCR_PREMI_INFO_PROGRAMMAold(App& app, float x, float y) {
  if (!infoBand(app, 0, app.globals().AreaSinistra / 2).contains(x, y)) return false;
  app.globals().GlobalYview = app.runtime().camera().y;
  return true;
}

bool SCR_PREMI_FREQUENZA_PROGRAMMAold(App& app, float x, float y) {
  AppGlobals& gl = app.globals();
  if (!infoBand(app, gl.AreaSinistra / 2, gl.AreaSinistra).contains(x, y)) return false;
  // Stored before the room change, because the page opened here sets its camera to 0.
  gl.GlobalYview = app.runtime().camera().y;
  app.runtime().gotoRoom(ROOM_PROGRAMMA_FREQUENZA);
  return true;
}
