#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/missing_assets.h"
#include "backends/text_layout.h"
#include "platform/renderer.h"

// One draw call as it was made; x,y are the coordinates passed in (content coordinates in the
// content layer), screenX/screenY where it landed on the screen (origin applied).
struct DrawCall {
  enum class Kind { Sprite, SpriteStretched, Rect, Line, Circle, Text };
  Kind kind = Kind::Sprite;
  std::string name;  // sprite name, or the text
  float x = 0, y = 0, x2 = 0, y2 = 0;  // rect corners, line ends, stretched w/h in x2/y2
  float screenX = 0, screenY = 0;
  float originX = 0, originY = 0;
  int frame = 0;
  float xscale = 1, yscale = 1, rotation = 0, radius = 0, thickness = 0;
  Color color = kWhite;
  float alpha = 1;
  bool outline = false;
  std::string font;
  TextStyle style;  // style.font points at `font`
};

// Where a drawn text landed on the screen: its laid-out lines' box, alignment applied.
struct TextBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  int lines = 0;
  bool intersects(float l, float t, float r, float b) const { return left < r && right > l && top < b && bottom > t; }
};

// Keeps every draw call of the last finished frame; measures text like the SDL renderer.
class RecordingRenderer final : public Renderer {
 public:
  RecordingRenderer();
  ~RecordingRenderer() override;

  void beginFrame(Color background) override;
  void endFrame() override;
  void setOrigin(float x, float y) override;
  void drawSprite(std::string_view name, int frame, float x, float y, float xscale, float yscale, float rotation,
                  Color tint, float alpha) override;
  void drawSpriteStretched(std::string_view name, int frame, float x, float y, float w, float h, Color tint,
                           float alpha) override;
  void drawRect(float x1, float y1, float x2, float y2, Color color, float alpha, bool outline) override;
  void drawLine(float x1, float y1, float x2, float y2, float width, Color color, float alpha) override;
  void drawCircle(float x, float y, float radius, Color color, float alpha, float thickness) override;
  void drawText(float x, float y, std::string_view text, const TextStyle& style) override;
  float textWidth(std::string_view text, const TextStyle& style) override;
  float textHeight(std::string_view text, const TextStyle& style) override;
  void flushTextures() override { ++flushes_; }

  const std::vector<DrawCall>& lastFrame() const { return last_; }
  // Index in lastFrame() of the first call after the frame's last origin change: where the
  // screen-space layer (fixed bars, overlays' frames) begins.
  std::size_t lastLayerStart() const { return lastLayerStart_; }
  Color lastBackground() const { return lastBackground_; }
  std::vector<const DrawCall*> texts() const;
  const DrawCall* findText(std::string_view part) const;  // first text containing `part`
  bool hasText(std::string_view part) const { return findText(part) != nullptr; }
  const DrawCall* findSprite(std::string_view name) const;
  TextBox box(const DrawCall& text);  // screen coordinates
  int flushes() const { return flushes_; }

  // A sprite drawn by a name `exists` does not know gives a diagnostic line (kNoPictureLine).
  void reportMissing(std::function<bool(std::string_view)> exists, Diagnostics& diag) {
    missing_.setUp(std::move(exists), &diag, kNoPictureLine);
  }

  // Draws the last frame again on another renderer (the offscreen one, for screenshots).
  void replay(Renderer& target) const;

 private:
  DrawCall& add(DrawCall::Kind kind, float x, float y);
  TextShaper shaper_;
  std::vector<DrawCall> current_, last_;
  std::size_t used_ = 0;  // calls of this frame so far, at the front of current_
  std::size_t layerStart_ = 0, lastLayerStart_ = 0;
  Color background_ = kBlack, lastBackground_ = kBlack;
  float ox_ = 0, oy_ = 0;
  int flushes_ = 0;
  MissingAssets missing_;
};
