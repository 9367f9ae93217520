#pragma once
// Follows a circle transition through the frames of its life, as the screen shows them: the
// circle must be the last thing drawn in every frame, over the old screen and over the new one.
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "kit/transitions.h"

struct CircleLife {
  Color colour = kBlack;      // the circle's colour
  int frames = 0;             // frames in which the circle was drawn
  int framesNotLast = 0;      // of those, frames in which something was drawn after it
  std::string drawnAfter;     // what the first such frame drew after the circle
  ScreenId changedTo = -1;    // the screen of the change frame (-1: no change seen)
  std::vector<DrawCall> changeFrame;  // every call of the frame in which the screen changed
};

// Index of the last filled circle of `colour` in `calls`, -1 when none.
inline int lastCircle(const std::vector<DrawCall>& calls, Color colour) {
  for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i)
    if (calls[i].kind == DrawCall::Kind::Circle && !calls[i].outline && calls[i].color == colour) return i;
  return -1;
}

// Index of the last text containing `part` in `calls`, -1 when none.
inline int lastText(const std::vector<DrawCall>& calls, std::string_view part) {
  for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i)
    if (calls[i].kind == DrawCall::Kind::Text && calls[i].name.find(part) != std::string::npos) return i;
  return -1;
}

// Runs frames until the circle transition `T` that is alive now has ended (at most `maxFrames`).
template <class T>
CircleLife followCircle(TestApp& t, int maxFrames = 60) {
  CircleLife life;
  auto alive = t.rt().instances(T::kName);
  if (alive.empty()) return life;
  const Color colour = static_cast<T*>(alive.front())->ColoreCerchio;
  life.colour = colour;
  const ScreenId from = t.room();
  for (int f = 0; f < maxFrames && t.rt().instanceCount(T::kName) > 0; ++f) {
    t.frames(1);
    const auto& calls = t.renderer().lastFrame();
    const int at = lastCircle(calls, colour);
    if (at < 0) continue;
    ++life.frames;
    if (at != static_cast<int>(calls.size()) - 1) {
      if (life.framesNotLast++ == 0) {
        const DrawCall& next = calls[at + 1];
        life.drawnAfter = next.name.empty() ? "a shape" : next.name;
      }
    }
    if (life.changedTo < 0 && t.room() != from) {
      life.changedTo = t.room();
      life.changeFrame = calls;
    }
  }
  return life;
}
