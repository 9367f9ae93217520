/*
 * Animates, hit-tests and paints a round icon button, and supplies the two actions its release can
 * trigger. step() moves the size and flash values; paint() reads them, called from draw() or
 * drawGui() according to TipoDraw. A press only starts the flash, while a release calls act(),
 * which either creates a transition overlay or runs a routine.
 */
#include "kit/circle_button.h"

#include <algorithm>
#include <cmath>

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "kit/list_rows.h"
#include "kit/transitions.h"

namespace {
constexpr float kHalfSquare = 30;  // hit square around the centre
constexpr float kRadius = 30;
constexpr float kIconBox = 34;
constexpr float kGrow = 0.2f;
}  // namespace

void OBJ_CERCHIO_BUTTON::create() {
  const AppGlobals& gl = g();
  CerchioX = gl.AreaSinistra - 41;
  CerchioY = kit::contentTop(gl);
  ColoreIcona = gl.ColoreHeader;
  SpriteIcona = kit::kSprInfo;
}

void OBJ_CERCHIO_BUTTON::step() {
  if (Appari == 1) scale_ = std::min(1.0f, scale_ + kGrow);
  if (Scompari == 1) scale_ = std::max(0.0f, scale_ - kGrow);
  // The flash climbs by 0.2 a frame to 1, about five frames, then falls back at the same rate. A
  // press during the fall turns it upward again from its current value.
  if (flashDir_ > 0) {
    flash_ += kGrow;
    if (flash_ >= 1) {
      flash_ = 1;
      flashDir_ = -1;
    }
  } else if (flashDir_ < 0) {
    flash_ -= kGrow;
    if (flash_ <= 0) {
      flash_ = 0;
      flashDir_ = 0;
    }
  }
}

bool OBJ_CERCHIO_BUTTON::inside(float px, float py) const {
  // Taken in the space the circle is drawn in.
  if (TipoDraw == "GUI") {
    // Taps arrive with the camera included: with the camera at y 500, a tap at 650 is tested as
    // 150.
    const Camera& cam = runtime().camera();
    px -= cam.x;
    py -= cam.y;
  }
  return HitRect{CerchioX - kHalfSquare, CerchioY - kHalfSquare, CerchioX + kHalfSquare,
                 CerchioY + kHalfSquare}
      .contains(px, py);
}

void OBJ_CERCHIO_BUTTON::globalPress(float px, float py) {
  if (inputOpen(g()) && inside(px, py)) flashDir_ = 1;
}

void OBJ_CERCHIO_BUTTON::globalRelease(float px, float py) {
  if (inputOpen(g()) && inside(px, py)) act(px, py);
}

void OBJ_CERCHIO_BUTTON::paint(Renderer& r, float cx, float cy) {
  if (scale_ > 0) {
    r.drawCircle(cx, cy, kRadius * scale_, ColoreCerchio);
    kit::drawCentred(app(), r, SpriteIcona, cx, cy, kIconBox * scale_, 0, ColoreIcona);
  }
  // Painted over the normal button with the flash value as opacity, so the two looks blend.
  if (flash_ > 0) {
    // The flash swaps the colours.
    r.drawCircle(cx, cy, kRadius * scale_, g().ColoreHeader, flash_);
    kit::drawCentred(app(), r, SpriteIcona, cx, cy, kIconBox * scale_, 0, ColoreCerchio, flash_);
  }
}

void OBJ_CERCHIO_BUTTON::draw(Renderer& r) {
  if (TipoDraw == "DRAW") paint(r, static_cast<float>(CerchioX), static_cast<float>(CerchioY));
}

void OBJ_CERCHIO_BUTTON::drawGui(Renderer& r) {
  if (TipoDraw != "DRAW") paint(r, static_cast<float>(CerchioX), static_cast<float>(CerchioY));
}

// ---- OBJ_CERCHIO_BUTTON_ROOM ----

void OBJ_CERCHIO_BUTTON_ROOM::act(float px, float py) {
  // The tap is in content coordinates; taking the camera off gives its place on the screen.
  const Camera& cam = runtime().camera();
  auto* t = runtime().create<OBJ_ANIMA_OVERLAY>(px - cam.x, py - cam.y);
  t->ColoreOverlay = g().ColoreHeader;
  t->Stanza = Stanza;
}

// ---- OBJ_CERCHIO_BUTTON_SCRIPT ----

RoutineArgs OBJ_CERCHIO_BUTTON_SCRIPT::routineArgs(int number) const {
  RoutineArgs a;
  a.script = Script;
  a.colour = Colore;
  a.depth = Depth;
  a.when = QuandoScripto;
  return a;
}

void OBJ_CERCHIO_BUTTON_SCRIPT::act(float, float) {
  // With a transition set, Script isn't run here; it is handed over through routineArgs().
  if (Transizione != kNoRoutine) app().routines().run(Transizione, app(), this);
  else app().routines().run(Script, app(), this);
}
