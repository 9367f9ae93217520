/*
 * Draws a screen's header with its back arrow and title, passes releases to the back routines, and
 * paints the picture band under it. create() picks the arrow, step() advances its turn and
 * opacity, and drawGui() reads both. The picture band keeps no state here: it is placed from the
 * camera and the fields handed in.
 */
#include "kit/header.h"

#include <algorithm>

#include "kit/draw.h"
#include "kit/style.h"
#include "kit/list_rows.h"
#include "kit/navigation.h"
#include "core/screen_table.h"

namespace {
}  // namespace

const char* backArrowSprite(App& app) {
  return app.device().platform() == PlatformKind::Ios ? kit::kSprFrecciaBackIos : kit::kSprFrecciaBack;
}

// ---- OBJ_HEADER ----

void OBJ_HEADER::create() {
  LarghezzaHeader = g().AreaSinistra;
  arrow_ = backArrowSprite(app());
  // The day screen opens over its own slide: the arrow is there from the first frame.
  if (runtime().currentRoom() == ROOM_MAIN_GIORNO_PROGRAMMA) {
    rotation_ = 0;
    alpha_ = 1;
  }
}

void OBJ_HEADER::step() {
  // Tested each frame because the creator sets Stile only after create() has run.
  if (chiaro()) {
    rotation_ = 0;
    alpha_ = 1;
    return;
  }
  // Starting at 90 degrees, the turn ends after 10 frames; the opacity takes about 20.
  rotation_ = std::max(0.0f, rotation_ - 9);
  alpha_ = std::min(1.0f, alpha_ + 0.05f);
}

void OBJ_HEADER::globalRelease(float x, float y) {
  if (!inputOpen(g())) return;
  // Both routines act only on a release inside the arrow zone.
  if (LarghezzaHeader > g().AreaSinistra) SCR_PREMI_FRECCIA_BACK_BIG(app(), x, y, g().ColoreHeader, TitoloHeader);
  else SCR_PREMI_FRECCIA_BACK(app(), x, y, g().ColoreHeader, TitoloHeader);
}

void OBJ_HEADER::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float h = static_cast<float>(gl.HeaderH);
  const Color ink = chiaro() ? kit::kGrigio : kWhite;
  r.drawRect(0, kit::kTopBar, static_cast<float>(LarghezzaHeader), kit::kTopBar + h, gl.ColoreHeader);
  // The arrow is centred in a square as wide as the header is high; the title starts 10 units past
  // it.
  kit::drawCentred(app(), r, arrow_, h / 2, kit::kTopBar + h / 2, 0, rotation_, ink, alpha_);
  r.drawText(h + 10, kit::kTopBar + h / 2, TitoloHeader,
             TextStyle{.font = "OpenSans14bold", .color = ink, .alpha = alpha_, .halign = HAlign::Left,
                       .valign = VAlign::Middle});
}

// ---- the picture band ----

void SCR_DRAW_IMMAGINE_HEAD(AppObject& caller, const PictureBand& band, Renderer& r) {
  if (band.ImmagineHead.empty() || band.ImmagineHead == "none") return;
  const AppGlobals& g = caller.g();
  // With the camera at y 100 the band lies 50 lower in the content, so on screen it has risen by
  // only 50.
  const float top = caller.runtime().camera().y / 2 + static_cast<float>(kit::contentTop(g));
  const float h = static_cast<float>(band.AltezzaImmagineHead);
  const float w = static_cast<float>(g.AreaSinistra);
  r.drawRect(0, top, w, top + h, band.ColoreImmagineHead, 0.5f);
  kit::drawCentred(caller.app(), r, band.ImmagineHead, w / 2, top + h / 2, 0);
}
