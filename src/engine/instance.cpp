/*
 * Default behaviour of a screen object: drawing its sprite, counting its timers in frames, ending
 * its life and testing points against its hit box. Timers store absolute due frames, which
 * Runtime::setActive shifts when a sleeping instance wakes.
 */
#include "engine/instance.h"

#include <algorithm>

#include "engine/hit_rect.h"
#include "engine/runtime.h"

void Instance::draw(Renderer& r) {
  if (sprite.empty()) return;
  r.drawSprite(sprite, static_cast<int>(imageIndex), x, y, xscale, yscale, rotation, tint, alpha);
}

long Instance::clockNow() const {
  if (!runtime_) return 0;
  return active_ ? runtime_->frameCount() : pausedAt_;
}

void Instance::setTimer(int n, int frames) {
  if (n < 0 || n >= kTimers) return;
  // Armed asleep since frame 100 with 5 frames, it is due at 105; waking at 130 shifts that to
  // 135, still five frames away.
  due_[n] = frames > 0 ? clockNow() + frames : -1;
}

int Instance::timerLeft(int n) const {
  if (n < 0 || n >= kTimers || due_[n] < 0) return -1;
  return static_cast<int>(due_[n] - clockNow());
}

void Instance::destroy() {
  if (!alive_) return;
  // Cleared first, so a destroy() from within destroyed() returns at once. The memory stays until
  // the runtime's sweep.
  alive_ = false;
  destroyed();
}

bool Instance::contains(float px, float py) const {
  float left, top, right, bottom;
  if (hitWidth > 0 && hitHeight > 0) {
    left = x + hitLeft;
    top = y + hitTop;
    right = left + hitWidth;
    bottom = top + hitHeight;
  } else {
    if (sprite.empty() || !runtime_) return false;
    SpriteBox b = runtime_->spriteBox(sprite);
    if (b.width <= 0 || b.height <= 0) return false;
    // A negative scale mirrors the box around the origin.
    float x1 = x + b.left * xscale, x2 = x + (b.left + b.width) * xscale;
    float y1 = y + b.top * yscale, y2 = y + (b.top + b.height) * yscale;
    // With x 100, box left -20, width 50 and xscale -1, x1 is 120 and x2 is 70, so the ends must
    // be sorted.
    left = std::min(x1, x2);
    right = std::max(x1, x2);
    top = std::min(y1, y2);
    bottom = std::max(y1, y2);
  }
  // Instances laid edge to edge never share a press: each owns its left and top edge.
  return HitRect::holdingTopLeft(left, top, right, bottom).contains(px, py);
}
