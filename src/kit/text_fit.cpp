#include "kit/text_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/draw.h"

namespace kit {

namespace {

constexpr float kStep = 0.95f;      // each try is 5 % smaller
constexpr float kFloor = 0.4f;      // below this no text reads on a phone
constexpr float kSlack = 0.01f;     // a word exactly as wide as the box still fits
constexpr const char* kEllipsis = "\u2026";

// The text without its last UTF-8 character.
std::string_view dropLastChar(std::string_view s) {
  if (s.empty()) return s;
  std::size_t n = s.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

struct Fitter {
  Renderer& r;
  TextStyle base;  // scale 1, no wrap
  float w, h;
  bool oneLine;

  TextStyle at(float s) const {
    TextStyle t = base;
    t.scale = s;
    t.wrapWidth = oneLine ? -1.0f : w / s + kSlack;
    return t;
  }

  bool fits(std::string_view text, float s, float wordW) const {
    if (wordW * s > w + kSlack) return false;  // no word is broken inside
    const TextStyle t = at(s);
    return r.textWidth(text, t) <= w + kSlack && r.textHeight(text, t) <= h + kSlack;
  }

  FittedText result(std::string_view text, float s, bool cut) const {
    FittedText f;
    f.text = std::string(text);
    f.style = at(s);
    f.width = r.textWidth(f.text, f.style);
    f.height = r.textHeight(f.text, f.style);
    f.cut = cut;
    return f;
  }

  // The longest start of `text` that, with an ellipsis, fits at scale s (a binary search over
  // the character boundaries, so a long message costs a few layouts, not one per character).
  FittedText cutToFit(std::string_view text, float s) const {
    std::vector<std::size_t> ends;  // byte length of each start, one per character
    for (std::string_view t = text; !t.empty(); t = dropLastChar(t)) ends.push_back(t.size());
    std::reverse(ends.begin(), ends.end());
    const TextStyle t = at(s);
    auto withEllipsis = [&](std::size_t k) {  // k characters kept
      std::string c(trimRight(text.substr(0, k == 0 ? 0 : ends[k - 1])));
      return c + kEllipsis;
    };
    auto ok = [&](std::size_t k) {
      const std::string c = withEllipsis(k);
      return r.textWidth(c, t) <= w + kSlack && r.textHeight(c, t) <= h + kSlack;
    };
    std::size_t lo = 0, hi = ends.size();  // ok(lo) is assumed; hi is known too long
    while (hi - lo > 1) {
      const std::size_t mid = (lo + hi) / 2;
      (ok(mid) ? lo : hi) = mid;
    }
    return result(withEllipsis(lo), s, true);
  }
};

}  // namespace

const FittedText& TextFitter::fit(Renderer& r, std::string_view text, const TextStyle& style, float w, float h,
                                  float smallest, bool oneLine) {
  if (text != text_ || style.font != font_ || w != w_ || h != h_ || style.scale != scale_ ||
      style.lineSep != lineSep_ || smallest != smallest_ || oneLine != oneLine_) {
    text_.assign(text);
    font_.assign(style.font);
    w_ = w;
    h_ = h;
    scale_ = style.scale;
    lineSep_ = style.lineSep;
    smallest_ = smallest;
    oneLine_ = oneLine;
    fit_ = fitText(r, text, style, w, h, smallest, oneLine);
  }
  fit_.style.font = font_;  // the fitted style names the font this object keeps
  fit_.style.color = style.color;
  fit_.style.alpha = style.alpha;
  fit_.style.halign = style.halign;
  fit_.style.valign = style.valign;
  return fit_;
}

FittedText fitText(Renderer& r, std::string_view text, TextStyle style, float w, float h, float smallest,
                   bool oneLine) {
  const float start = style.scale > 0 ? style.scale : 1.0f;
  style.scale = 1;
  style.wrapWidth = -1;
  Fitter f{r, style, w, h, oneLine};
  if (text.empty() || w <= 0) return f.result(text, start, false);
  const float wordW = oneLine ? 0 : widestWord(r, text, style);
  smallest = std::min(smallest, start);

  for (float s = start; s > smallest; s *= kStep)
    if (f.fits(text, s, wordW)) return f.result(text, s, false);
  if (f.fits(text, smallest, wordW)) return f.result(text, smallest, false);

  const float lineH = r.textHeight("Ag", f.at(smallest));
  const bool roomForOneLine = oneLine || lineH <= 0 || h < 2 * lineH;
  if (roomForOneLine) {
    f.oneLine = true;
    return f.cutToFit(text, smallest);
  }
  // Several lines: the text stays whole as long as it can still be read.
  const float floor = std::min(kFloor, smallest);
  for (float s = smallest * kStep; s > floor; s *= kStep)
    if (f.fits(text, s, wordW)) return f.result(text, s, false);
  if (f.fits(text, floor, wordW)) return f.result(text, floor, false);
  return f.cutToFit(text, floor);
}

}  // namespace kit
