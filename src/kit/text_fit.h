#pragma once
#include <string>
#include <string_view>

#include "platform/renderer.h"

// Text that must stay inside a box: one rule for every screen, so a long name or message neither
// runs over its neighbours nor breaks inside a word.
namespace kit {

struct FittedText {
  std::string text;  // the text itself, or its cut single line ending in "…"
  TextStyle style;   // the given style with the wrap width and scale that fit
  float width = 0, height = 0;  // as drawn (scaled)
  bool cut = false;
};

// Fits `text` in `style` into a box `w` wide and `h` high (drawn units): it wraps at spaces to
// the box's width, shrinks (from style.scale towards `smallest`) until every word and every line
// fits, and, where the box has room for one line only, cuts that line with an ellipsis. A box of
// several lines shrinks the text further rather than cut it, down to a floor under which no text
// stays readable; only a text too long even there loses its last lines to an ellipsis.
// `oneLine` keeps the text on a single line (labels, buttons).
FittedText fitText(Renderer& r, std::string_view text, TextStyle style, float w, float h, float smallest,
                   bool oneLine = false);

}  // namespace kit
