#pragma once
#include "core/app_object.h"

// A fixed part of the screen-space layer that covers a band across the top or the foot of the
// screen (top bar, header, overlay bands, bottom bars). A release there belongs to the fixed
// parts: the content scrolling beneath never takes it.
class FixedBand {
 public:
  static constexpr float kNone = 1e9f;
  virtual ~FixedBand() = default;
  // Screen-space y down to which it covers the top; 0 = nothing.
  virtual float fixedTopTo(const AppGlobals&) const { return 0; }
  // Screen-space y from which it covers the foot; kNone = nothing.
  virtual float fixedFootFrom(const AppGlobals&) const { return kNone; }
};

// The screen-space band left to the scrolling content, between the fixed parts now on screen.
struct ScrollingBand {
  float top = 0, bottom = FixedBand::kNone;
};
ScrollingBand scrollingBand(App& app);

// True when a release at content y (camera included) lies on the scrolling content, not under a
// fixed band. Every control of the scrolling content tests it before it takes a release.
bool onScrollingContent(App& app, float y);
