#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.h"

// Picture drawing for the kit's widgets: a picture that is missing is skipped.
namespace kit {

// Draws picture `name` with its centre at (cx, cy), rotated by `rotation` degrees
// (counter-clockwise) around that centre. `box` > 0 scales it so its larger side is `box`
// units; otherwise it keeps its size times `scale`. Returns whether the picture exists.
bool drawCentred(App& app, Renderer& r, std::string_view name, float cx, float cy, float box, float rotation = 0,
                 Color tint = kWhite, float alpha = 1, float scale = 1);

// Draws picture `name` with its top left corner at (x, y).
bool drawTopLeft(App& app, Renderer& r, std::string_view name, float x, float y, Color tint = kWhite,
                 float alpha = 1);

// The widest single word of `text` in `style`, measured on one line.
float widestWord(Renderer& r, std::string_view text, const TextStyle& style);

// The factor, at most 1, by which `text` laid out in `style` must shrink so its widest line is
// no wider than `room` (measure without wrapping for one line); never below `smallest`. With
// `eachWord` the widest single word is the one measured: for wrapped text that would otherwise
// be broken inside a word.
float shrinkToFit(Renderer& r, std::string_view text, const TextStyle& style, float room, float smallest,
                  bool eachWord = false);

// shrinkToFit's factors kept from one frame to the next, so a page that fits the same texts every
// frame measures them once. The calls of a frame take slots in their order (restart() before the
// first); a slot measures again when its text, style or room differs from the last frame's.
class ShrinkMemo {
 public:
  void restart() { next_ = 0; }
  float shrinkToFit(Renderer& r, std::string_view text, const TextStyle& style, float room, float smallest,
                    bool eachWord = false);

 private:
  struct Entry {
    std::string text, font;
    float wrapWidth = 0, lineSep = 0, scale = 0, room = 0, smallest = 0;
    bool eachWord = false;
    float factor = 1;
  };
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
};

}  // namespace kit
