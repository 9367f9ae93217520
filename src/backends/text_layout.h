#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/renderer.h"

struct _TTF_Font;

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
// on every width and height. Fonts are opened once per name and kept.
class TextShaper {
 public:
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  TextLayout layout(std::string_view text, const TextStyle& style);
  _TTF_Font* font(std::string_view name);  // nullptr when the name is not in the font table

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
