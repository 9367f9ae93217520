#pragma once
#include <string>
#include <string_view>

#include "platform/color.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Everything a text draw needs; every call names its own font, colour and alignment,
// so no drawing state leaks from one routine to the next.
struct TextStyle {
  std::string_view font = "OpenSans18";  // a name of the font table (OpenSans18, OpenSans14bold ...)
  Color color = kBlack;
  float alpha = 1.0f;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  float wrapWidth = -1.0f;  // unscaled units; < 0 = no wrapping
  float lineSep = -1.0f;    // unscaled distance between line tops; < 0 = the font's line height
  float scale = 1.0f;       // applied after wrapping
};

// 2D drawing in logical units. The runtime sets the origin (the camera for the content
// layer, 0,0 for the screen-space layer) before each layer.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(Color background) = 0;
  virtual void endFrame() = 0;
  // Coordinates passed afterwards are moved by -x,-y (camera position).
  virtual void setOrigin(float x, float y) = 0;

  // Sprite `name` (an asset name), frame `frame`, its origin at x,y; negative scale mirrors;
  // rotation in degrees counter-clockwise; tint multiplies the picture's colours.
  virtual void drawSprite(std::string_view name, int frame, float x, float y, float xscale = 1, float yscale = 1,
                          float rotation = 0, Color tint = kWhite, float alpha = 1) = 0;
  // The sprite stretched to the rectangle x,y,w,h (top left origin).
  virtual void drawSpriteStretched(std::string_view name, int frame, float x, float y, float w, float h,
                                   Color tint = kWhite, float alpha = 1) = 0;
  virtual void drawRect(float x1, float y1, float x2, float y2, Color color, float alpha = 1,
                        bool outline = false) = 0;
  virtual void drawLine(float x1, float y1, float x2, float y2, float width, Color color, float alpha = 1) = 0;
  // A filled circle (32 segments), or a ring of the given thickness when thickness > 0.
  virtual void drawCircle(float x, float y, float radius, Color color, float alpha = 1, float thickness = 0) = 0;
  virtual void drawText(float x, float y, std::string_view text, const TextStyle& style) = 0;

  // Size of the text as drawText would lay it out (wrapping, line spacing, scale).
  virtual float textWidth(std::string_view text, const TextStyle& style) = 0;
  virtual float textHeight(std::string_view text, const TextStyle& style) = 0;

  // Drops cached textures; the next draws load them again.
  virtual void flushTextures() = 0;
  // Debug performance overlay (frame time, instance count).
  virtual void setPerformanceOverlay(bool on) { (void)on; }
  // Number of live instances, shown by the overlay; set by the loop each frame.
  virtual void setInstanceCount(int n) { (void)n; }
};
