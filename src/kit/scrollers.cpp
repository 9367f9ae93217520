#include "kit/scrollers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/list_rows.h"

namespace {

constexpr int kGateTimer = 0;
constexpr int kGateDelayFrames = 2;
constexpr int kSuspendAbove = 2;  // |momentum| above this closes the tap gate while held

// Half of a frame's drag, to whole units; a half-way value goes towards zero, so a drag of
// 5 units (momentum 2) still counts as a tap-friendly move.
int halfRounded(float d) {
  const float h = d / 2;
  float r = std::trunc(h);
  if (std::fabs(h - r) > 0.5f) r += h > 0 ? 1.0f : -1.0f;
  return static_cast<int>(r);
}

bool hasVerticalScroller(Runtime& rt) {
  return rt.instanceCount(OBJ_SCROLL_MAIN::kName) + rt.instanceCount(OBJ_SCROLL_MAIN_DELAY::kName) > 0;
}

float clampTo(float v, float limit) { return std::clamp(v, 0.0f, std::max(0.0f, limit)); }

// The pass that asked for a restart is thrown away whole: its objects get no roomStart and no
// roomEnd (so, say, a previous-screen recorder does not record a screen that never showed).
// Objects kept through restarts or changes stay as they are.
void discardThisPass(Runtime& rt) {
  std::vector<Instance*> keep;
  for (Instance* i : rt.instances())
    if (i->persistence != Persistence::None) keep.push_back(i);
  rt.deactivateAllExcept(keep);
}

// The shared rule: `content` is the page's extent on one axis, `logical` the screen's.
bool applySizeRule(AppObject& c, double content, double logical, bool horizontal, std::string_view scroller) {
  Runtime& rt = c.runtime();
  Camera& cam = rt.camera();
  bool scrolls = false;
  if (content > logical) {
    const int size = static_cast<int>(std::ceil(content));
    const int current = horizontal ? rt.roomWidth() : rt.roomHeight();
    if (current != size) {
      if (horizontal) rt.setRoomSize(rt.currentRoom(), size, rt.roomHeight());
      else rt.setRoomSize(rt.currentRoom(), rt.roomWidth(), size);
      rt.restartRoom();
      discardThisPass(rt);
      return true;
    }
    rt.createByName(scroller);
    scrolls = true;
  }
  if (horizontal) cam.x = scrolls ? clampTo(cam.x, rt.roomWidth() - cam.width) : 0.0f;
  else cam.y = scrolls ? clampTo(cam.y, rt.roomHeight() - cam.height) : 0.0f;
  return false;
}

}  // namespace

// ---- drag scrolling ----

void ScrollerBase::create() {
  Divisore = runtime().displayScale();
  if (Divisore <= 0) Divisore = 1;
}

float ScrollerBase::finger() const {
  const TouchState& t = runtime().touch();
  return (horizontal_ ? t.rawX : t.rawY) / Divisore;
}

float ScrollerBase::position() const {
  const Camera& cam = runtime().camera();
  return horizontal_ ? cam.x : cam.y;
}

float ScrollerBase::limit() const {
  Runtime& rt = runtime();
  const Camera& cam = rt.camera();
  return horizontal_ ? rt.roomWidth() - cam.width : rt.roomHeight() - cam.height;
}

void ScrollerBase::moveBy(float delta) {
  Camera& cam = runtime().camera();
  float& axis = horizontal_ ? cam.x : cam.y;
  axis = clampTo(axis - delta, limit());
}

void ScrollerBase::step() {
  const TouchState& t = runtime().touch();
  if (scroll == 0) {
    if (t.pressed) {
      scroll = 1;
      prevy = finger();
    }
    // Coasting, one step even in the frame a new touch goes down.
    if (momentum != 0) {
      moveBy(static_cast<float>(momentum));
      momentum += momentum > 0 ? -1 : 1;
    }
  } else {
    if (t.held) {
      const float now = finger();
      const float d = now - prevy;
      moveBy(d);
      momentum = halfRounded(d);
      prevy = now;
    }
    if (t.released) {
      prevy = 0;
      scroll = 0;
    }
  }
  if (t.held && std::abs(momentum) > kSuspendAbove) g().PulsantiAttivi = 0;
  // Step runs after every control has seen this frame's release, so a release that ends a
  // moving drag never counts as a tap.
  if (t.released) released();
  const float p = position();
  if (p <= 0 || p >= std::max(0.0f, limit())) momentum = 0;  // coasting stops at either edge
}

void ScrollerBase::released() { openTapsUnlessLocked(g()); }

void OBJ_SCROLL_MAIN_DELAY::released() { setTimer(kGateTimer, kGateDelayFrames); }

void OBJ_SCROLL_MAIN_DELAY::timer(int n) {
  if (n == kGateTimer) openTapsUnlessLocked(g());
}

// ---- the tall-screen rule ----

bool applyTallScreenRule(AppObject& controller, double altezzaRoom, std::string_view scroller) {
  return applySizeRule(controller, altezzaRoom, controller.g().Altezza, false, scroller);
}

bool applyWideScreenRule(AppObject& controller, double larghezzaRoom) {
  return applySizeRule(controller, larghezzaRoom, controller.g().Larghezza, true, OBJ_SCROLL_MAIN_ORIZZONTALE::kName);
}

void setOpeningHeight(App& app, ScreenId target, double height) {
  Runtime& rt = app.runtime();
  rt.setRoomSize(target, rt.roomWidth(target), static_cast<int>(std::max(height, app.globals().Altezza)));
}

void setCameraYClamped(AppObject& controller, double y) {
  Runtime& rt = controller.runtime();
  Camera& cam = rt.camera();
  cam.y = hasVerticalScroller(rt) ? clampTo(static_cast<float>(y), rt.roomHeight() - cam.height) : 0.0f;
}
