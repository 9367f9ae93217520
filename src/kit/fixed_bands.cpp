/*
 * Narrows the strip left for scrolling by each active fixed instance, and tests releases against
 * it with open bounds; with no such instance the strip runs from 0 to kNone.
 */
#include "kit/fixed_bands.h"

#include <algorithm>

ScrollingBand scrollingBand(App& app) {
  const AppGlobals& g = app.globals();
  ScrollingBand band;
  for (Instance* i : app.runtime().instances())
    if (const auto* f = dynamic_cast<const FixedBand*>(i); f && i->active()) {
      band.top = std::max(band.top, f->fixedTopTo(g));
      band.bottom = std::min(band.bottom, f->fixedFootFrom(g));
    }
  return band;
}

bool onScrollingContent(App& app, float y) {
  const ScrollingBand band = scrollingBand(app);
  const float sy = y - app.runtime().camera().y;
  return sy > band.top && sy < band.bottom;
}
