/*
 * Shows a scrolling text between fixed panels on an overlay card. create() loads the text,
 * measures it and sets the page height; draw() paints title and text in content coordinates, so
 * they move with the camera, while drawGui() paints the strips and buttons at fixed screen
 * positions over them. Releases arrive in content coordinates, so globalRelease() adds the
 * camera's y to the button bounds.
 */
#include "tracking_diet/obj_dieta_info.h"

#include <algorithm>

#include "core/build_settings.h"
#include "core/config.h"
#include "kit/draw.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "platform/ini_file.h"
#include "tracking_diet/diet_files.h"

namespace {
// The text starts 25 inside the card, so - 50 leaves the same margin on the right. create()
// measures with this style too, so a change here also moves the page height.
TextStyle infoStyle(const AppGlobals& g) {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = static_cast<float>(g.GlobalOverlayW - 50),
                   .lineSep = OBJ_DIETA_INFO::kTextLineSep};
}
TextStyle titleStyle(const AppGlobals& g) {
  return TextStyle{.font = "OpenSans14bold", .color = kit::kVerdeChiaro,
                   .wrapWidth = static_cast<float>(g.GlobalOverlayW - 50), .lineSep = OBJ_DIETA_INFO::kTitleLineSep};
}
TextStyle buttonLabel() {
  return TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
}
}  // namespace

// Any language other than Italian or Spanish gets the English texts.
TxtDietaInfo SCR_TXT_DIETA_INFO(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It: return {"INFORMAZIONI ED AVVERTENZE", "Termini del Servizio", "CHIUDI"};
    case Lingua::Es: return {"INFORMACIÓN Y ADVERTENCIAS", "Condiciones de Servicio", "CIERRA"};
    default: return {"INFORMATIONS AND CONDITIONS", "Terms of Service", "CLOSE"};
  }
}

void OBJ_DIETA_INFO::create() {
  AppGlobals& gl = g();
  Renderer& measure = app().renderer();
  txt_ = SCR_TXT_DIETA_INFO(gl.GlobalLingua);
  link_ = std::string(SCR_DATA_LINK_ESTERNI(app()).LinkTermini);

  FrameParts parts;
  parts.frame = gl.ColoreHeader;
  buildOverlayFrame(parts);

  // The same file whatever diet is current.
  IniFile ini(app().diag());
  ini.open(app().dataPath(kDietInfoFile));
  info_ = ini.readText(linguaCode(gl.GlobalLingua), "Info", kNessunaDescrizione);
  ini.close();

  const TextStyle title = titleStyle(gl);
  // What the title takes beyond a single line, with "I" as the one-line sample. A title measuring
  // 30 more moves textTop() from 155 to 185.
  titleExtra_ = std::max(0.0f, measure.textHeight(txt_.TxtInformazioni, title) -
                                   measure.textHeight("I", title));
  const double h = measure.textHeight(info_, infoStyle(gl)) + titleExtra_;
  measured_ = 190 + h + 135 + 17 + 40;
  // Taps act on releases anywhere: the delayed scroller keeps the release ending a drag out.
  applyTallScreenRule(*this, measured_, "OBJ_SCROLL_MAIN_DELAY");
}

HitRect OBJ_DIETA_INFO::termsButton() const {
  const OverlayCard c = card();
  const float a = static_cast<float>(g().Altezza);
  return {c.left + 15, a - 200, c.left + 15 + static_cast<float>(g().GlobalOverlayW) - 30, a - 130};
}

HitRect OBJ_DIETA_INFO::closeButton() const {
  const OverlayCard c = card();
  const float a = static_cast<float>(g().Altezza);
  return {c.left + 15, a - 125, c.left + 15 + static_cast<float>(g().GlobalOverlayW) - 30, a - 55};
}

void OBJ_DIETA_INFO::globalRelease(float x, float y) {
  const AppGlobals& gl = g();
  if (gl.PulsantiAttivi != 1) return;
  const OverlayCard c = card();
  const float camY = runtime().camera().y, a = static_cast<float>(gl.Altezza);
  // Tested with its own bounds, starting 10 inside the card where closeButton() starts at 15. It
  // ends 5 below the terms button, so one release cannot hit both.
  if (HitRect{c.left + 10, camY + a - 125, c.centre + static_cast<float>(gl.GlobalMezzoOverlay) - 10,
              camY + a - 55}
          .contains(x, y)) {
    runtime().gotoRoom(gl.StanzaPrecedente);
    return;
  }
  if (termsButton().shifted(0, camY).contains(x, y)) app().urls().open(link_, "_blank");
}

void OBJ_DIETA_INFO::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  const float camY = runtime().camera().y;
  // Drawn from camY so that it fills the view at any scroll; it has to come before the texts,
  // which it would otherwise cover.
  r.drawRect(c.left, camY, c.right, camY + static_cast<float>(gl.Altezza), kWhite);  // the text's white panel
  const float x = c.left + 25;
  r.drawText(x, kTitleTop, txt_.TxtInformazioni, titleStyle(gl));
  r.drawText(x, textTop(), info_, infoStyle(gl));
}

void OBJ_DIETA_INFO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  const float a = static_cast<float>(gl.Altezza), w = static_cast<float>(gl.GlobalOverlayW);
  // Fixed parts the text scrolls under.
  r.drawRect(c.left, 40, c.left + w, 84, kWhite);
  // Reaches from 15 above the terms button to 15 below the close button, hiding text that scrolls
  // behind them.
  r.drawRect(c.left, a - 215, c.left + w, a - 40, kWhite);
  const HitRect t = termsButton();
  r.drawRect(t.left, t.top, t.right, t.bottom, kit::kAzzurro);
  // The middle of the button, which spans a - 200 to a - 130; the close label at a - 90 is centred
  // the same way.
  r.drawText(c.centre, a - 165, txt_.TerminiCondizioni, buttonLabel());
  const HitRect b = closeButton();
  r.drawSpriteStretched("SPR_PIXEL_ROSA", 0, b.left, b.top, b.right - b.left, b.bottom - b.top);
  r.drawText(c.centre, a - 90, txt_.TxtChiudi, buttonLabel());
}
