/*
 * Builds a page of text rows from an ini file in two stages. create reads the title and the number
 * of rows; setup, which DeferredSetup runs later, reads the rows, measures their texts, creates
 * them by class name and stacks them downwards. Row n is described by the keys Tipo_n and Testo_n
 * in the section of the current language, counted from 1. Measuring and drawing share rowStyle, so
 * a row's plate fits its text only while both use the same wrap width.
 */
#include "home/obj_main_info.h"

#include <array>

#include "core/build_settings.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "home/content_links.h"
#include "platform/ini_file.h"

namespace {

constexpr const char* kInfoFile = "INI_INFO_APP.ini";
constexpr int kMostRows = 500;  // a page of more rows is a miswritten count
constexpr float kLines = 30;
constexpr double kFirstRowY = 144;
constexpr double kRowGap = 20;
// The kinds the file may name; any other word creates nothing, so the file cannot place an
// arbitrary object of the app on the page.
constexpr std::array<std::string_view, 5> kKinds{"TESTO", "TITOLO", "PUNTO", "PARAGRAFO", "FINE"};

TextStyle rowStyle(double wrap) {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = static_cast<float>(wrap), .lineSep = kLines};
}

bool knownKind(std::string_view kind) {
  for (std::string_view k : kKinds)
    if (k == kind) return true;
  return false;
}

}  // namespace

// ---- OBJ_MAIN_INFO ----

void OBJ_MAIN_INFO::create() {
  DeferredSetup::create();
  AppGlobals& gl = g();
  gl.GlobalYview = 0;
  // Reached by name only: the top bar, and the back key to the screen it came from.
  ScreenFrame::Parts parts;
  parts.side = ScreenFrame::Side::None;
  ScreenFrame::build(*this, parts);
  IniFile ini(app().diag());
  ini.open(app().dataPath(kInfoFile));
  const std::string_view lingua = linguaCode(gl.GlobalLingua);
  TitoloInfo = ini.readText(lingua, "TitoloInfo", "");
  // The count sits in the section "comuni", shared by the languages, while the callback looks for
  // the Tipo_ keys in the current language's section.
  TotaleElementi = ini.readCount("comuni", "TotaleElementi", kMostRows,
                                 [&](int n) { return ini.keyExists(lingua, "Tipo_" + std::to_string(n)); });
}

void OBJ_MAIN_INFO::setup() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  Renderer& r = app().renderer();
  // The IniFile in create was local to that call, so the file is opened again here.
  IniFile ini(app().diag());
  ini.open(app().dataPath(kInfoFile));
  const std::string_view lingua = linguaCode(gl.GlobalLingua);  // any other language reads English
  double y = kFirstRowY;
  for (int n = 1; n <= TotaleElementi; ++n) {
    const std::string kind = ini.readText(lingua, "Tipo_" + std::to_string(n), "");
    const std::string text = ini.readText(lingua, "Testo_" + std::to_string(n), "");
    // A skipped row leaves y unchanged, so the next one takes its place without a gap.
    // ElementoNumero keeps the number from the file and can therefore jump.
    if (!knownKind(kind)) continue;
    // These widths must match the wrapLess values the rows pass to drawTextRow. With an
    // AreaSinistra of 480 a row is 430 wide: a PUNTO wraps at 430 - 75 = 355, and TESTO and TITOLO
    // at 430 - 50 = 380.
    const double wrap = kind == "PUNTO" ? gl.AreaSinistra - 125 : gl.AreaSinistra - 100;
    const double h = r.textHeight(text, rowStyle(wrap));
    // The cast gives null when nothing was created or the object is not an InfoRow, and the row is
    // then skipped.
    auto* row = dynamic_cast<InfoRow*>(rt.createByName("OBJ_ITEM_" + kind, 25, static_cast<float>(y)));
    if (!row) continue;
    row->TestoElemento = text;
    row->AltezzaTesto = h;
    row->ElementoNumero = n;
    // h + 50 is the plate height used by drawTextRow. A text 60 high takes 110 plus the gap of 20,
    // so a row at 144 is followed by one at 274.
    y += h + 50 + kRowGap;
  }
  AltezzaPagina = y + 180;
  // With no row placed y is still kFirstRowY and the room keeps its size.
  if (y > kFirstRowY) applyTallScreenRule(*this, AltezzaPagina);
}

void OBJ_MAIN_INFO::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().AreaSinistra);
  r.drawSpriteStretched("SPR_PIXEL_NERO_TRASPARENTE", 0, 0, kit::kTopBar, w, 40);  // the picture itself is 80 % black
  r.drawText(w / 2, 99, TitoloInfo,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}

// ---- rows ----

void InfoRow::create() { width = g().AreaSinistra - 50; }

// The plate is 50 higher than the text, 25 above it and 25 below. A text of "none" draws nothing
// at all, not even the plate.
void InfoRow::drawTextRow(Renderer& r, float textDx, float wrapLess, bool bottomLine) const {
  if (TestoElemento == "none") return;
  const float w = static_cast<float>(width), h = static_cast<float>(AltezzaTesto + 50);
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawText(x + textDx, y + 25, TestoElemento, rowStyle(width - wrapLess));
  r.drawSpriteStretched("SPR_PIXEL_VERDE", 0, x, y, w, 1);
  if (bottomLine) r.drawSpriteStretched("SPR_PIXEL_GRIGIO_d3d3d3", 0, x, y + h, w, 3);
}

// The check is repeated here because the return inside drawTextRow would not stop the blue bar.
// The bar is as tall as the text and ends at x + 25, left of the text at x + 50.
void OBJ_ITEM_PUNTO::draw(Renderer& r) {
  if (TestoElemento == "none") return;
  drawTextRow(r, 50, 75, true);
  r.drawSpriteStretched("SPR_PIXEL_BLU", 0, x + 20, y + 25, 5, static_cast<float>(AltezzaTesto));
}

void OBJ_ITEM_PARAGRAFO::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(AltezzaPlacca);
  r.drawRect(x, y, x + w, y + h, kWhite);
  if (TestoParagrafo != "none") r.drawText(x + 15, y + 20, TestoParagrafo, rowStyle(width - 30));
  r.drawSpriteStretched("SPR_PIXEL_GRIGIO_d3d3d3", 0, x, y + h, w, 3);
}

// Replaces InfoRow::create, so this row's width comes from Larghezza and not from AreaSinistra.
void OBJ_ITEM_FINE::create() { width = g().Larghezza - 50; }

void OBJ_ITEM_FINE::globalRelease(float px, float py) {
  const AppGlobals& gl = g();
  // The row tests its own rectangle, 110 high like the plate in draw, and ignores releases while
  // PulsantiAttivi is not 1.
  if (gl.PulsantiAttivi != 1 || !HitRect::holdingTopLeftOfSize(x, y, width, 110).contains(px, py)) return;
  const double camY = runtime().camera().y;
  // The release must also lie in the visible band, which follows the camera: with camY 0 and
  // Altezza 800 it runs from 119 to 626.
  if (!ContentBand{camY + 119, camY + gl.Altezza - 174}.contains(py)) return;
  openContentLink(app(), LinkApp);
}

void OBJ_ITEM_FINE::draw(Renderer& r) {
  const float w = static_cast<float>(width);
  r.drawRect(x, y, x + w, y + 110, kWhite);
  // Without a text the plate and its bottom line are still drawn, but picture and price are left
  // out. The price can also be missing on its own.
  if (TestoApp != "none") {
    kit::drawTopLeft(app(), r, SpriteApp, x + 5, y + 5);
    r.drawText(x + 120, y + 15, TestoApp,
               TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = static_cast<float>(g().Larghezza - 100),
                         .lineSep = 24});
    if (Prezzo != "none")
      r.drawText(x + static_cast<float>(g().Larghezza) - 130, y + 75, Prezzo,
                 TextStyle{.font = "OpenSans18", .color = kit::kVerdeScuro});
  }
  r.drawSpriteStretched("SPR_PIXEL_GRIGIO_d3d3d3", 0, x, y + 110, w, 3);
}

// Registers the row classes along with the page, because setup creates rows by name and not by
// type.
void registerInfoPage(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_MAIN_INFO, OBJ_ITEM_TESTO, OBJ_ITEM_TITOLO, OBJ_ITEM_PUNTO, OBJ_ITEM_PARAGRAFO,
                     OBJ_ITEM_FINE>();
}
