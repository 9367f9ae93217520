#include "kit/loaders.h"

#include "kit/draw.h"
#include "kit/style.h"

namespace {
constexpr double kFade = 0.03;         // countdown step once Scompari is set: gone in the 34th frame
constexpr double kSegmentSpeed = 10;   // line loader, units a frame
constexpr double kSpinnerTurn = -17;   // clockwise, degrees a frame
constexpr float kSpinnerRadius = 32;
}  // namespace

// ---- OBJ_LOADER ----

void OBJ_LOADER::create() {
  persistence = Persistence::Restart;  // a restart of its screen keeps it; a change ends it
  room_ = runtime().currentRoom();
}

void OBJ_LOADER::step() {
  if (runtime().currentRoom() != room_) {
    destroy();
    return;
  }
  if (Scompari != 1) return;
  countdown_ -= kFade;
  if (countdown_ <= 1e-9) destroy();
}

void endLoaders(Runtime& rt) {
  for (const char* kind : {OBJ_LOADER_LINE::kName, OBJ_LOADER_SPINNER::kName, OBJ_LOADER_SPINNER_GUI::kName})
    for (Instance* i : rt.instances(kind))
      if (auto* l = dynamic_cast<OBJ_LOADER*>(i)) l->Scompari = 1;
}

// ---- OBJ_LOADER_LINE ----

void OBJ_LOADER_LINE::create() {
  OBJ_LOADER::create();
  LoaderW = g().Larghezza;
}

void OBJ_LOADER_LINE::step() {
  OBJ_LOADER::step();
  if (!alive()) return;
  // The creator sets the width after create(): the segment starts from it in the first step.
  if (!started_) {
    segX_ = -LoaderW / 4;
    started_ = true;
  }
  segX_ += kSegmentSpeed;
  if (segX_ >= LoaderW) segX_ = -LoaderW / 4;
}

void OBJ_LOADER_LINE::draw(Renderer& r) {
  const double seg = started_ ? segX_ : -LoaderW / 4;
  const float x = static_cast<float>(LoaderX), y = static_cast<float>(LoaderY);
  const float w = static_cast<float>(LoaderW), h = static_cast<float>(LoaderH);
  r.drawRect(x, y, x + w, y + h, kit::kVerdeStart, 0.3f);
  r.drawRect(x + static_cast<float>(seg), y, x + static_cast<float>(seg) + w / 4, y + h, kit::kVerdeStart);
  // A line narrower than the screen stays inside the column: paint the side-menu area over it.
  const AppGlobals& gl = g();
  if (LoaderW < gl.AreaSinistra + 10) {
    const Camera& cam = runtime().camera();
    r.drawRect(static_cast<float>(gl.AreaSinistra), cam.y, static_cast<float>(gl.Larghezza), cam.y + cam.height,
               kWhite);
  }
}

// ---- spinners ----

void OBJ_LOADER_SPINNER::step() {
  OBJ_LOADER::step();
  if (!alive()) return;
  angle_ += kSpinnerTurn;
  if (angle_ <= -360) angle_ += 360;
}

void OBJ_LOADER_SPINNER::paint(Renderer& r, float cx, float cy) {
  r.drawCircle(cx, cy, kSpinnerRadius, kWhite);
  kit::drawCentred(app(), r, kit::kSprSpinner, cx, cy, 0, static_cast<float>(angle_));
}

void OBJ_LOADER_SPINNER::draw(Renderer& r) {
  const AppGlobals& gl = g();
  paint(r, static_cast<float>(gl.AreaSinistra / 2), static_cast<float>(kit::contentTop(gl) + 80));
}

void OBJ_LOADER_SPINNER_GUI::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  paint(r, static_cast<float>(gl.Larghezza / 2), static_cast<float>(gl.Altezza / 2));
}
