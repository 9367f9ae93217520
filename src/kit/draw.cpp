/*
 * Places pictures by centre or top left corner although the renderer positions them by their
 * origin, and works out how far a text must shrink to fit a room. Both picture helpers look the
 * asset up first and return false without drawing when there is none. ShrinkMemo puts per-frame
 * slots in front of the text measurement.
 */
#include "kit/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

bool drawCentred(App& app, Renderer& r, std::string_view name, float cx, float cy, float box, float rotation,
                 Color tint, float alpha, float scale) {
  const SpriteAsset* s = name.empty() ? nullptr : app.assets().sprite(name);
  if (!s || s->width <= 0 || s->height <= 0) return false;
  // The larger side sets one factor for both axes: a 200 by 100 picture with box 50 gets 0.25 and
  // is drawn 50 by 25.
  float k = box > 0 ? box / static_cast<float>(std::max(s->width, s->height)) : scale;
  // Offset from the picture's origin to its centre, scaled and turned with the picture.
  float dx = (s->width / 2.0f - s->originX) * k;
  float dy = (s->height / 2.0f - s->originY) * k;
  float a = rotation * std::numbers::pi_v<float> / 180.0f;
  // With y growing downward, a 90 degree turn takes the offset (10, 0) to (0, -10), which is
  // upward.
  float rx = dx * std::cos(a) + dy * std::sin(a);
  float ry = -dx * std::sin(a) + dy * std::cos(a);
  r.drawSprite(name, 0, cx - rx, cy - ry, k, k, rotation, tint, alpha);
  return true;
}

bool drawTopLeft(App& app, Renderer& r, std::string_view name, float x, float y, Color tint, float alpha) {
  const SpriteAsset* s = name.empty() ? nullptr : app.assets().sprite(name);
  if (!s) return false;
  r.drawSprite(name, 0, x + s->originX, y + s->originY, 1, 1, 0, tint, alpha);
  return true;
}

float widestWord(Renderer& r, std::string_view text, const TextStyle& style) {
  TextStyle oneLine = style;
  oneLine.wrapWidth = -1;
  float widest = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of(" \n", pos);
    if (end == std::string_view::npos) end = text.size();
    if (end > pos) widest = std::max(widest, r.textWidth(text.substr(pos, end - pos), oneLine));
    pos = end + 1;
  }
  return widest;
}

float shrinkToFit(Renderer& r, std::string_view text, const TextStyle& style, float room, float smallest,
                  bool eachWord) {
  const float widest = eachWord ? widestWord(r, text, style) : r.textWidth(text, style);
  // The zero test also guards the division below. A text 200 wide in a room of 150 gives 0.75.
  if (widest <= room || widest <= 0) return 1;
  return std::max(smallest, room / widest);
}

float ShrinkMemo::shrinkToFit(Renderer& r, std::string_view text, const TextStyle& style, float room, float smallest,
                              bool eachWord) {
  if (next_ == entries_.size()) entries_.emplace_back();
  Entry& e = entries_[next_++];
  // An empty stored font marks a slot not yet filled, so even an empty text is measured the first
  // time.
  if (e.font.empty() || e.text != text || e.font != style.font || e.wrapWidth != style.wrapWidth ||
      e.lineSep != style.lineSep || e.scale != style.scale || e.room != room || e.smallest != smallest ||
      e.eachWord != eachWord) {
    e.text.assign(text);
    e.font.assign(style.font);
    e.wrapWidth = style.wrapWidth;
    e.lineSep = style.lineSep;
    e.scale = style.scale;
    e.room = room;
    e.smallest = smallest;
    e.eachWord = eachWord;
    e.factor = kit::shrinkToFit(r, text, style, room, smallest, eachWord);
  }
  return e.factor;
}

}  // namespace kit
