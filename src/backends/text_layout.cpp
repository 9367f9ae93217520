#include "backends/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/asset_registry.h"

namespace {

// TTF_Init/TTF_Quit are process-wide, and several shapers (and renderers) may live at
// once, so SDL_ttf's own init counter keeps it open while any of them needs it.
bool ttfAcquire() {
  return TTF_Init() == 0;
}
void ttfRelease() {
  TTF_Quit();
}

// Length of the UTF-8 sequence that starts with byte c (1 for stray continuation bytes,
// so broken input still advances).
std::size_t utf8Length(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

struct TextShaper::Impl {
  bool ttf = false;
  std::map<std::string, TTF_Font*, std::less<>> fonts;
  std::string scratch;  // NUL-terminated copy for SDL_ttf calls

  float measure(TTF_Font* f, std::string_view s) {
    if (s.empty()) return 0;
    scratch.assign(s);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, scratch.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
  }

  // Cuts a word that alone is wider than the limit into pieces that fit (at least one
  // character each, so the loop always advances).
  void breakWord(TTF_Font* f, std::string_view word, float limit, std::vector<TextLine>& out) {
    while (!word.empty()) {
      std::size_t fit = 0;
      std::size_t at = 0;
      while (at < word.size()) {
        std::size_t next = std::min(word.size(), at + utf8Length(static_cast<unsigned char>(word[at])));
        if (measure(f, word.substr(0, next)) > limit && fit > 0) break;
        fit = next;
        at = next;
      }
      std::string_view piece = word.substr(0, fit);
      out.push_back({std::string(piece), measure(f, piece)});
      word.remove_prefix(fit);
    }
  }

  // One paragraph (no '\n'), wrapped by words at `limit` (limit < 0: no wrapping).
  void wrapParagraph(TTF_Font* f, std::string_view para, float limit, std::vector<TextLine>& out) {
    if (limit < 0) {
      out.push_back({std::string(para), measure(f, para)});
      return;
    }
    std::string line;
    // Opens a new line with `word`, cutting it first when it alone is too wide; the last
    // piece stays open so following words may join it.
    auto startLine = [&](std::string_view word) {
      if (measure(f, word) <= limit) {
        line.assign(word);
        return;
      }
      breakWord(f, word, limit, out);
      line = std::move(out.back().text);
      out.pop_back();
    };
    bool first = true;
    std::size_t pos = 0;
    while (pos <= para.size()) {
      std::size_t sp = para.find(' ', pos);
      if (sp == std::string_view::npos) sp = para.size();
      std::string_view word = para.substr(pos, sp - pos);
      pos = sp + 1;
      if (first) {
        startLine(word);
        first = false;
        continue;
      }
      std::string candidate = line;
      candidate += ' ';
      candidate += word;
      if (measure(f, candidate) <= limit) {
        line = std::move(candidate);
        continue;
      }
      out.push_back({line, measure(f, line)});
      startLine(word);
    }
    out.push_back({line, measure(f, line)});
  }
};

TextShaper::TextShaper() : impl_(std::make_unique<Impl>()) {
  impl_->ttf = ttfAcquire();
}

TextShaper::~TextShaper() {
  for (auto& [name, f] : impl_->fonts)
    if (f) TTF_CloseFont(f);
  impl_->fonts.clear();
  if (impl_->ttf) ttfRelease();
}

_TTF_Font* TextShaper::font(std::string_view name) {
  auto it = impl_->fonts.find(name);
  if (it != impl_->fonts.end()) return it->second;
  TTF_Font* f = nullptr;
  if (impl_->ttf) {
    if (auto face = AssetRegistry::font(name)) f = TTF_OpenFont(face->file.c_str(), face->pixelSize);
  }
  // A miss is remembered too, so a bad name costs one lookup, not one per frame.
  impl_->fonts.emplace(std::string(name), f);
  return f;
}

TextLayout TextShaper::layout(std::string_view text, const TextStyle& style) {
  TextLayout out;
  TTF_Font* f = font(style.font);
  if (!f) return out;
  out.lineHeight = style.lineSep >= 0 ? style.lineSep : static_cast<float>(TTF_FontLineSkip(f));
  if (text.empty()) return out;

  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view para = text.substr(pos, nl - pos);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);  // texts joined by "\r\n"
    impl_->wrapParagraph(f, para, style.wrapWidth, out.lines);
    pos = nl + 1;
  }
  float widest = 0;
  for (const TextLine& l : out.lines) widest = std::max(widest, l.width);
  out.width = widest * style.scale;
  out.height = static_cast<float>(out.lines.size()) * out.lineHeight * style.scale;
  return out;
}
