#pragma once
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/renderer.h"

struct _TTF_Font;
struct SDL_Surface;

struct TextLine {
  std::string text;
  float width = 0;  // unscaled
};

// Wrapped text as both backends lay it out.
struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0;  // unscaled distance between line tops
  float width = 0;       // scaled: the widest line times style.scale
  float height = 0;      // scaled: lines * lineHeight * style.scale (0 for empty text)
};

// Measures and wraps text with SDL_ttf, so the headless backend and the SDL renderer agree
// on every width and height. Fonts are opened once per name and kept. A character the app's
// face lacks (another script, an emoji) is measured and drawn with the first fallback face that
// has it (AssetRegistry::fallbackFonts, opened only when first needed); right-to-left runs are
// shaped right to left, each in its place in the line.
class TextShaper {
 public:
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  TextLayout layout(std::string_view text, const TextStyle& style);
  _TTF_Font* font(std::string_view name);  // nullptr when the name is not in the font table
  // One line drawn in `color`, its runs in their faces on one baseline; nullptr for nothing to
  // draw. The caller frees the surface.
  SDL_Surface* renderLine(std::string_view font, std::string_view line, Color color);
  // Characters of `text` that no face of the font's chain has (they would show as boxes).
  std::vector<char32_t> missingGlyphs(std::string_view font, std::string_view text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
