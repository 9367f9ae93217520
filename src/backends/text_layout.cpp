#include "backends/text_layout.h"

#include <SDL.h>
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

// The code point that starts at s[at]; `len` gets its length in bytes. Broken input reads as
// its single byte.
char32_t decode(std::string_view s, std::size_t at, std::size_t& len) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  len = std::min(utf8Length(b(at)), s.size() - at);
  if (len == 1) return b(at);
  char32_t c = b(at) & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < len; ++i) {
    if ((b(at + i) & 0xC0) != 0x80) {
      len = 1;
      return b(at);
    }
    c = (c << 6) | (b(at + i) & 0x3F);
  }
  return c;
}

// The script a fallback run is shaped as: Arabic joins its letters, Devanagari builds its
// clusters, only when the shaper is told.
const char* scriptOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return "Arab";
  if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) return "Hebr";
  if (c >= 0x0900 && c <= 0x097F) return "Deva";
  return "Zyyy";
}

bool rightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Characters that take no face of their own: they stay in the run around them (a space between
// two Arabic words, the joiner and variation selector inside an emoji), and are dropped where
// that run's face lacks them rather than drawn as a box.
bool joining(char32_t c) {
  return c == ' ' || c == 0x200D || c == 0x200C || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F);
}
bool invisible(char32_t c) { return c != ' ' && joining(c); }

}  // namespace

struct TextShaper::Impl {
  // The app's face and the faces that stand in for it, opened when first needed.
  struct Chain {
    TTF_Font* primary = nullptr;
    std::vector<FontFace> files;
    std::vector<TTF_Font*> opened;  // parallel to files; nullptr until opened (or unopenable)
    std::vector<bool> tried;
  };
  struct Run {
    TTF_Font* font;
    std::string text;
    bool rtl;
    const char* script;  // nullptr: the app's face, shaped as it always is
  };

  bool ttf = false;
  std::map<std::string, TTF_Font*, std::less<>> fonts;
  std::map<TTF_Font*, Chain> chains;
  std::string scratch;  // NUL-terminated copy for SDL_ttf calls
  std::vector<Run> runs_;

  Chain& chainOf(TTF_Font* f, std::string_view name) {
    auto it = chains.find(f);
    if (it != chains.end()) return it->second;
    Chain c;
    c.primary = f;
    c.files = AssetRegistry::fallbackFonts(name);
    c.opened.assign(c.files.size(), nullptr);
    c.tried.assign(c.files.size(), false);
    return chains.emplace(f, std::move(c)).first->second;
  }

  static bool provides(TTF_Font* f, char32_t c) { return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)); }

  // The first face of the chain with the glyph; the app's face when none has it.
  TTF_Font* faceFor(Chain& chain, char32_t c) {
    if (provides(chain.primary, c)) return chain.primary;
    for (std::size_t i = 0; i < chain.files.size(); ++i) {
      if (!chain.tried[i]) {
        chain.tried[i] = true;
        chain.opened[i] = TTF_OpenFont(chain.files[i].file.c_str(), chain.files[i].pixelSize);
      }
      if (provides(chain.opened[i], c)) return chain.opened[i];
    }
    return nullptr;
  }

  // Splits `s` into runs of one face and one direction. Plain ASCII is one run of the app's face.
  const std::vector<Run>& runs(TTF_Font* f, std::string_view s) {
    runs_.clear();
    if (std::all_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
      runs_.push_back({f, std::string(s), false, nullptr});
      return runs_;
    }
    auto it = chains.find(f);
    Chain* chain = it != chains.end() ? &it->second : nullptr;
    for (std::size_t at = 0, len = 0; at < s.size(); at += len) {
      const char32_t c = decode(s, at, len);
      TTF_Font* face = f;
      bool rtl = false;
      const char* script = nullptr;
      if (joining(c) && !runs_.empty()) {
        face = runs_.back().font;
        rtl = runs_.back().rtl;
        script = runs_.back().script;
        if (invisible(c) && !provides(face, c)) continue;
      } else if (chain) {
        face = faceFor(*chain, c);
        if (!face) face = f;
        rtl = rightToLeft(c);
        if (face != f) script = scriptOf(c);
      }
      if (runs_.empty() || runs_.back().font != face || runs_.back().rtl != rtl || runs_.back().script != script) {
        // Spaces between a right-to-left run and a left-to-right one read in the line's
        // direction: they go with the left-to-right run, not to the far side of the other.
        std::string spaces;
        if (!runs_.empty() && runs_.back().rtl && !rtl)
          while (!runs_.back().text.empty() && runs_.back().text.back() == ' ') {
            runs_.back().text.pop_back();
            spaces += ' ';
          }
        runs_.push_back({face, std::move(spaces), rtl, script});
      }
      runs_.back().text.append(s.substr(at, len));
    }
    return runs_;
  }

  void prepare(const Run& r) {
    TTF_SetFontDirection(r.font, r.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    if (r.script) TTF_SetFontScriptName(r.font, r.script);
    scratch.assign(r.text);
  }

  float measure(TTF_Font* f, std::string_view s) {
    if (s.empty()) return 0;
    float total = 0;
    for (const Run& r : runs(f, s)) {
      prepare(r);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(r.font, scratch.c_str(), &w, &h) == 0) total += static_cast<float>(w);
    }
    return total;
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
  for (auto& [primary, chain] : impl_->chains)
    for (TTF_Font* f : chain.opened)
      if (f) TTF_CloseFont(f);
  impl_->chains.clear();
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
  if (f) impl_->chainOf(f, name);
  return f;
}

SDL_Surface* TextShaper::renderLine(std::string_view fontName, std::string_view line, Color color) {
  TTF_Font* f = font(fontName);
  if (!f || line.empty()) return nullptr;
  const SDL_Color c{color.r, color.g, color.b, 255};
  std::vector<SDL_Surface*> parts;
  int width = 0;
  for (const Impl::Run& r : impl_->runs(f, line)) {
    impl_->prepare(r);
    SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, impl_->scratch.c_str(), c);
    parts.push_back(s);
    if (s) width += s->w;
  }
  SDL_Surface* out = nullptr;
  if (parts.size() == 1 && impl_->runs_[0].font == f) {
    out = parts[0];  // the common case: the app's face alone, nothing to compose
  } else if (width > 0) {
    // One baseline: each run sits by its face's ascent against the app's face's, inside the app's
    // face's line box, so a line of several faces stands where a line of one would.
    const int ascent = TTF_FontAscent(f);
    out = SDL_CreateRGBSurfaceWithFormat(0, width, TTF_FontHeight(f), 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!parts[i]) continue;
      if (out) {
        SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - TTF_FontAscent(impl_->runs_[i].font), parts[i]->w, parts[i]->h};
        SDL_BlitSurface(parts[i], nullptr, out, &dst);
      }
      x += parts[i]->w;
      SDL_FreeSurface(parts[i]);
    }
  }
  return out;
}

std::vector<char32_t> TextShaper::missingGlyphs(std::string_view fontName, std::string_view text) {
  std::vector<char32_t> out;
  TTF_Font* f = font(fontName);
  if (!f) return out;
  Impl::Chain& chain = impl_->chainOf(f, fontName);
  for (std::size_t at = 0, len = 0; at < text.size(); at += len) {
    const char32_t c = decode(text, at, len);
    if (joining(c) || c == '\n' || c == '\r') continue;
    if (!impl_->faceFor(chain, c)) out.push_back(c);
  }
  return out;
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
