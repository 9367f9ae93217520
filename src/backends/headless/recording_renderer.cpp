/*
 * Records draw calls instead of painting them, so that a finished frame can be searched, measured
 * or replayed on another renderer. Calls gather in one buffer between the begin and the end of a
 * frame; the end swaps it with the buffer of the last finished frame, which is what the searches
 * and the replay read. A frame being drawn is therefore not visible to them until it ends.
 */
#include "backends/headless/recording_renderer.h"

RecordingRenderer::RecordingRenderer() = default;
RecordingRenderer::~RecordingRenderer() = default;

void RecordingRenderer::beginFrame(Color background) {
  // Only the count is reset; the old calls stay in the buffer to be reused.
  used_ = 0;
  layerStart_ = 0;
  background_ = background;
  ox_ = oy_ = 0;
}

void RecordingRenderer::endFrame() {
  // Cuts off calls left from a longer earlier frame: if 50 slots exist and 30 were used, the last
  // 20 must not show up in the finished frame.
  current_.resize(used_);
  // Pointers handed out by the searches point into the finished frame, so they must not be kept
  // past this swap.
  last_.swap(current_);
  used_ = 0;  // calls made before the next frame begins are dropped by it, as before
  // Text styles point into their own call's font string; re-point after the move.
  for (auto& c : last_) c.style.font = c.font;
  lastBackground_ = background_;
  lastLayerStart_ = layerStart_;
}

void RecordingRenderer::setOrigin(float x, float y) {
  // Each change of origin starts a new layer, so at the end of the frame this is the index of the
  // first call of the last layer.
  layerStart_ = used_;
  ox_ = x;
  oy_ = y;
}

DrawCall& RecordingRenderer::add(DrawCall::Kind kind, float x, float y) {
  // The calls of the frame before last are written over, so their strings keep their buffers
  // and a steady frame allocates nothing.
  if (used_ == current_.size()) current_.emplace_back();
  // The reference holds only until the next call is added, since growing the buffer may move its
  // elements.
  DrawCall& c = current_[used_++];
  // Every field back to its default (a new field of DrawCall needs its line here).
  c.name.clear();
  c.font.clear();
  c.x2 = c.y2 = 0;
  c.frame = 0;
  c.xscale = c.yscale = 1;
  c.rotation = c.radius = c.thickness = 0;
  c.color = kWhite;
  c.alpha = 1;
  c.outline = false;
  c.style = TextStyle{};
  c.kind = kind;
  c.x = x;
  c.y = y;
  // The given position is kept for replay and the screen position is worked out beside it: x 500
  // with origin 300 shows at 200. The second corner set by some callers is not converted.
  c.screenX = x - ox_;
  c.screenY = y - oy_;
  c.originX = ox_;
  c.originY = oy_;
  return c;
}

void RecordingRenderer::drawSprite(std::string_view name, int frame, float x, float y, float xscale, float yscale,
                                   float rotation, Color tint, float alpha) {
  // The result is not used here: the call is recorded whether or not the sprite is known.
  missing_.check(name);
  DrawCall& c = add(DrawCall::Kind::Sprite, x, y);
  c.name = name;
  c.frame = frame;
  c.xscale = xscale;
  c.yscale = yscale;
  c.rotation = rotation;
  c.color = tint;
  c.alpha = alpha;
}

void RecordingRenderer::drawSpriteStretched(std::string_view name, int frame, float x, float y, float w, float h,
                                            Color tint, float alpha) {
  missing_.check(name);
  DrawCall& c = add(DrawCall::Kind::SpriteStretched, x, y);
  c.name = name;
  c.frame = frame;
  // For a stretched sprite these two fields hold width and height, not a second corner as for
  // rectangles and lines.
  c.x2 = w;
  c.y2 = h;
  c.color = tint;
  c.alpha = alpha;
}

void RecordingRenderer::drawRect(float x1, float y1, float x2, float y2, Color color, float alpha, bool outline) {
  DrawCall& c = add(DrawCall::Kind::Rect, x1, y1);
  c.x2 = x2;
  c.y2 = y2;
  c.color = color;
  c.alpha = alpha;
  c.outline = outline;
}

void RecordingRenderer::drawLine(float x1, float y1, float x2, float y2, float width, Color color, float alpha) {
  DrawCall& c = add(DrawCall::Kind::Line, x1, y1);
  c.x2 = x2;
  c.y2 = y2;
  c.thickness = width;
  c.color = color;
  c.alpha = alpha;
}

void RecordingRenderer::drawCircle(float x, float y, float radius, Color color, float alpha, float thickness) {
  DrawCall& c = add(DrawCall::Kind::Circle, x, y);
  c.radius = radius;
  c.color = color;
  c.alpha = alpha;
  c.thickness = thickness;
}

void RecordingRenderer::drawText(float x, float y, std::string_view text, const TextStyle& style) {
  DrawCall& c = add(DrawCall::Kind::Text, x, y);
  c.name = text;
  c.font = style.font;
  c.style = style;
  // The style must refer to the font name stored in the call, because the caller's string may be
  // gone by the time the frame is read.
  c.style.font = c.font;
  c.color = style.color;
  c.alpha = style.alpha;
}

float RecordingRenderer::textWidth(std::string_view text, const TextStyle& style) {
  // The same shaper serves the boxes below, so sizes the app measures agree with the boxes worked
  // out for its texts.
  return shaper_.layout(text, style).width;
}

float RecordingRenderer::textHeight(std::string_view text, const TextStyle& style) {
  return shaper_.layout(text, style).height;
}

// The box is in screen coordinates, and the text's anchor depends on its alignment.
TextBox RecordingRenderer::box(const DrawCall& c) {
  const TextLayout l = shaper_.layout(c.name, c.style);
  TextBox b;
  b.lines = static_cast<int>(l.lines.size());
  b.left = c.screenX;
  // Centred text 80 wide at x 100 runs from 60 to 140; right-aligned it would run from 20 to 100.
  if (c.style.halign == HAlign::Center) b.left -= l.width / 2;
  else if (c.style.halign == HAlign::Right) b.left -= l.width;
  b.top = c.screenY;
  if (c.style.valign == VAlign::Middle) b.top -= l.height / 2;
  else if (c.style.valign == VAlign::Bottom) b.top -= l.height;
  b.right = b.left + l.width;
  b.bottom = b.top + l.height;
  return b;
}

std::vector<const DrawCall*> RecordingRenderer::texts() const {
  std::vector<const DrawCall*> out;
  for (const auto& c : last_)
    if (c.kind == DrawCall::Kind::Text) out.push_back(&c);
  return out;
}

// Takes the first match in draw order, and a part of the text is enough; the sprite search needs
// the full name.
const DrawCall* RecordingRenderer::findText(std::string_view part) const {
  for (const auto& c : last_)
    if (c.kind == DrawCall::Kind::Text && c.name.find(part) != std::string::npos) return &c;
  return nullptr;
}

const DrawCall* RecordingRenderer::findSprite(std::string_view name) const {
  for (const auto& c : last_)
    if ((c.kind == DrawCall::Kind::Sprite || c.kind == DrawCall::Kind::SpriteStretched) && c.name == name)
      return &c;
  return nullptr;
}

// Sends the last finished frame to another renderer in the original order, which keeps what was
// drawn later on top.
void RecordingRenderer::replay(Renderer& t) const {
  t.beginFrame(lastBackground_);
  float ox = 0, oy = 0;
  t.setOrigin(0, 0);
  for (const auto& c : last_) {
    // The origin is set only when it changes. Positions are passed on as the app gave them, not as
    // screen positions, because the target applies the origin itself and it would otherwise count
    // twice.
    if (c.originX != ox || c.originY != oy) {
      ox = c.originX;
      oy = c.originY;
      t.setOrigin(ox, oy);
    }
    switch (c.kind) {
      case DrawCall::Kind::Sprite:
        t.drawSprite(c.name, c.frame, c.x, c.y, c.xscale, c.yscale, c.rotation, c.color, c.alpha);
        break;
      case DrawCall::Kind::SpriteStretched:
        t.drawSpriteStretched(c.name, c.frame, c.x, c.y, c.x2, c.y2, c.color, c.alpha);
        break;
      case DrawCall::Kind::Rect: t.drawRect(c.x, c.y, c.x2, c.y2, c.color, c.alpha, c.outline); break;
      case DrawCall::Kind::Line: t.drawLine(c.x, c.y, c.x2, c.y2, c.thickness, c.color, c.alpha); break;
      case DrawCall::Kind::Circle: t.drawCircle(c.x, c.y, c.radius, c.color, c.alpha, c.thickness); break;
      case DrawCall::Kind::Text: t.drawText(c.x, c.y, c.name, c.style); break;
    }
  }
  t.endFrame();
}
