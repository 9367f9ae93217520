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

// One fitted text kept until its text, font or box changes, so a screen can fit what it draws
// in draw() and pay for the fitting once. The colour, opacity and alignment of each call hold.
class TextFitter {
 public:
  const FittedText& fit(Renderer& r, std::string_view text, const TextStyle& style, float w, float h,
                        float smallest, bool oneLine = false);

 private:
  std::string text_, font_;
  float w_ = -1, h_ = -1, scale_ = 0, lineSep_ = 0, smallest_ = 0;
  bool oneLine_ = false;
  FittedText fit_;
};

}  // namespace kit
