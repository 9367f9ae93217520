/*
 * Checks how TextShaper breaks text into lines, measures it and renders it to surfaces. The first
 * tests look at measured layouts: wrapping, newlines, spacing, scale, and the results for empty
 * text or an unknown font. The later ones share a table of names in several scripts and check that
 * glyphs exist for them, that their characters do not draw as the missing-glyph box, and that
 * right-to-left names run from the right. Pixels are compared as ARGB, where alpha is the top
 * byte. shape() frees the surface it is given, while a caller of argbLine() must free the one it
 * gets back.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/text_layout.h"

namespace {

// A negative wrap leaves lines unbroken except at newlines, and a negative lineSep means the
// font's own line height. The defaults therefore give the plain measurement that other layouts are
// compared with.
TextStyle style(float wrap = -1, float lineSep = -1, float scale = 1, std::string_view font = "OpenSans18") {
  TextStyle s;
  s.font = font;
  s.wrapWidth = wrap;
  s.lineSep = lineSep;
  s.scale = scale;
  return s;
}

TEST(TextShaper, OpensKnownFontsOnceAndRefusesUnknownNames) {
  TextShaper shaper;
  ASSERT_NE(shaper.font("OpenSans18"), nullptr);
  EXPECT_EQ(shaper.font("OpenSans18"), shaper.font("OpenSans18"));
  EXPECT_NE(shaper.font("RobotoThinNumeri71"), nullptr);
  EXPECT_EQ(shaper.font("Comic12"), nullptr);
  // An unknown font must give an empty layout, not a failure, so callers can measure without
  // checking the name first.
  TextLayout l = shaper.layout("anything", style(-1, -1, 1, "Comic12"));
  EXPECT_TRUE(l.lines.empty());
  EXPECT_EQ(l.height, 0);
}

TEST(TextShaper, EmptyTextHasNoLinesAndNoHeight) {
  TextShaper shaper;
  TextLayout l = shaper.layout("", style());
  EXPECT_TRUE(l.lines.empty());
  EXPECT_EQ(l.height, 0);
  // The line height comes from the font and stays positive without text; the zero total height
  // comes from having no lines.
  EXPECT_GT(l.lineHeight, 0);
}

TEST(TextShaper, WrapsByWordsWithinTheWidth) {
  TextShaper shaper;
  const std::string text = "Oggi facciamo un allenamento breve ma intenso per tutto il corpo";
  TextLayout one = shaper.layout(text, style());
  ASSERT_EQ(one.lines.size(), 1u);
  TextLayout wrapped = shaper.layout(text, style(200));
  ASSERT_GT(wrapped.lines.size(), 2u);
  std::string joined;
  for (const TextLine& line : wrapped.lines) {
    EXPECT_LE(line.width, 200) << line.text;
    EXPECT_FALSE(line.text.empty());
    EXPECT_NE(line.text.front(), ' ');
    // The wrap drops the space at a break, so putting one back between lines must rebuild the
    // text. This works because the sample has single spaces only.
    if (!joined.empty()) joined += ' ';
    joined += line.text;
  }
  EXPECT_EQ(joined, text);  // no word lost or cut
  EXPECT_FLOAT_EQ(wrapped.height, static_cast<float>(wrapped.lines.size()) * wrapped.lineHeight);
  // Greedy: the next line's first word would not have fitted on the line before.
  for (std::size_t i = 0; i + 1 < wrapped.lines.size(); ++i) {
    std::string next = wrapped.lines[i + 1].text;
    // When the next line is a single word, find returns npos and substr takes the whole line, so
    // the last line needs no special case.
    std::string longer = wrapped.lines[i].text + " " + next.substr(0, next.find(' '));
    EXPECT_GT(shaper.layout(longer, style()).width, 200) << longer;
  }
}

TEST(TextShaper, BreaksOnlyAtNewlinesAndKeepsEmptyLines) {
  TextShaper shaper;
  TextLayout l = shaper.layout("uno\n\ntre", style());
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(l.lines[0].text, "uno");
  EXPECT_EQ(l.lines[1].text, "");
  // The empty line still counts as a line, so the text after it keeps its vertical place.
  EXPECT_EQ(l.lines[1].width, 0);
  EXPECT_EQ(l.lines[2].text, "tre");
  // '#' is an ordinary character.
  EXPECT_EQ(shaper.layout("a#b", style()).lines.size(), 1u);
}

TEST(TextShaper, ACarriageReturnBeforeTheLineFeedIsNotDrawn) {
  TextShaper shaper;
  const TextLayout crlf = shaper.layout("Are you ready to train?\r\nPress Start!", style());
  const TextLayout lf = shaper.layout("Are you ready to train?\nPress Start!", style());
  ASSERT_EQ(crlf.lines.size(), 2u);
  EXPECT_EQ(crlf.lines[0].text, "Are you ready to train?");
  // A carriage return left in the line would be measured with it, so equal widths show that it is
  // gone from the measurement as well as from the text.
  EXPECT_EQ(crlf.lines[0].width, lf.lines[0].width);
  EXPECT_EQ(crlf.width, lf.width);
}

TEST(TextShaper, CutsAWordLongerThanTheWidth) {
  TextShaper shaper;
  const std::string word = "Supercalifragilistichespiralidoso";
  TextLayout l = shaper.layout("x " + word + " y", style(120));
  ASSERT_GE(l.lines.size(), 3u);
  std::string joined;
  for (const TextLine& line : l.lines) {
    EXPECT_LE(line.width, 120) << line.text;
    joined += line.text;
  }
  // The pieces are joined with nothing between them, so both spaces must have fallen at line
  // breaks. A last line such as "oso y" would leave a space in the result and fail.
  EXPECT_EQ(joined, "x" + word + "y");
}

TEST(TextShaper, AWidthNarrowerThanOneLetterStillAdvances) {
  TextShaper shaper;
  TextLayout l = shaper.layout("àèé", style(1));
  ASSERT_EQ(l.lines.size(), 3u);  // one whole UTF-8 character a line, never half of one
  EXPECT_EQ(l.lines[0].text, "à");
  EXPECT_EQ(l.lines[2].text, "é");
}

TEST(TextShaper, LineSpacingAndScale) {
  TextShaper shaper;
  const std::string text = "una\ndue\ntre";
  struct Case {
    float lineSep, scale;
  };
  TextLayout base = shaper.layout(text, style());
  for (Case c : {Case{-1, 1}, Case{40, 1}, Case{40, 0.5f}, Case{-1, 2}}) {
    TextLayout l = shaper.layout(text, style(-1, c.lineSep, c.scale));
    float lineH = c.lineSep < 0 ? base.lineHeight : c.lineSep;
    // lineHeight is reported before scaling, while height and width include the scale. With
    // lineSep 40 and scale 0.5, lineHeight stays 40 and the three lines are 3 * 40 * 0.5 = 60
    // high.
    EXPECT_FLOAT_EQ(l.lineHeight, lineH);
    EXPECT_FLOAT_EQ(l.height, 3 * lineH * c.scale);
    EXPECT_FLOAT_EQ(l.width, base.width * c.scale);
  }
}

TEST(TextShaper, MeasuresAccentedAndSpanishText) {
  TextShaper shaper;
  for (const char* s : {"più", "¿Qué tal?", "¡Año!", "l’allenamento", "così è"}) {
    TextLayout l = shaper.layout(s, style());
    ASSERT_EQ(l.lines.size(), 1u) << s;
    EXPECT_GT(l.width, 0) << s;
    EXPECT_EQ(l.lines[0].text, s);
  }
  // An accented letter measures like a letter, not like two stray bytes.
  EXPECT_NEAR(shaper.layout("è", style()).width, shaper.layout("e", style()).width, 2);
}

}  // namespace

// ---- names in other scripts ----

namespace {

// script labels failures and also selects the joining check, which compares it with "Arabic", so
// renaming that entry would silently skip the check. rtl picks the names for the reading-order
// test.
struct ScriptName {
  const char* script;
  const char* name;
  bool rtl;
};
constexpr ScriptName kScriptNames[] = {
    {"Cyrillic", "Дмитрий Иванов", false},  {"Greek", "Γιώργος Παπαδόπουλος", false},
    {"Arabic", "محمد علي", true},           {"Hebrew", "יוסי כהן", true},
    {"Devanagari", "अनीता शर्मा", false},   {"Chinese", "王小明", false},
    {"Japanese", "さくら 田中", false},      {"Korean", "김민준", false},
    {"emoji", "Anna 💪🔥 😀", false},         {"emoji sequence", "Luca 👍🏽 ❤️", false},
};
constexpr const char* kFaces[] = {"OpenSans18", "OpenSans14bold", "OpenSans20bold"};

// The pixels of one rendered line, alpha only (the glyphs' shapes).
std::vector<Uint8> shape(SDL_Surface* s) {
  std::vector<Uint8> out;
  // A failed render gives an empty vector, which callers can tell from a picture because a
  // converted surface adds at least the width byte.
  if (!s) return out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return out;
  // The width goes first so that pictures with the same alpha bytes but different row lengths
  // compare as different. It is cut to eight bits: a width of 300 is stored as 44.
  out.push_back(static_cast<Uint8>(argb->w));
  for (int y = 0; y < argb->h; ++y) {
    // pitch counts bytes and may include padding, so it is divided by the four bytes of a pixel to
    // step between rows.
    const auto* row = static_cast<const Uint32*>(argb->pixels) + y * (argb->pitch / 4);
    for (int x = 0; x < argb->w; ++x) out.push_back(static_cast<Uint8>(row[x] >> 24));
  }
  SDL_FreeSurface(argb);
  return out;
}

// Encodes one code point as UTF-8, with no check for surrogates or values above 0x10FFFF. For
// 0x0378 the two-byte branch gives 0xC0 | 0x0D = 0xCD, then 0x80 | 0x38 = 0xB8.
std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Splits at code points, not at visible symbols: continuation bytes (top bits 10) stay with the
// byte before them, but a thumb and its skin-tone modifier become two entries. n starts at 1, so
// the loop advances even on a stray continuation byte.
std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

TEST(TextShaper, NamesInOtherScriptsHaveAFaceForEveryCharacter) {
  TextShaper shaper;
  for (const char* face : kFaces)
    for (const ScriptName& n : kScriptNames) {
      const std::vector<char32_t> missing = shaper.missingGlyphs(face, n.name);
      EXPECT_TRUE(missing.empty()) << n.script << " in " << face << ": U+" << std::hex
                                   << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
      EXPECT_GT(shaper.layout(n.name, style(-1, -1, 1, face)).width, 0) << n.script;
    }
  // The check itself sees a character no face has.
  EXPECT_EQ(shaper.missingGlyphs("OpenSans18", utf8(0x0378)).size(), 1u);
}

// Drawn, no character of a name is the box the app's face shows for a glyph it lacks.
TEST(TextShaper, NamesInOtherScriptsDrawNoMissingGlyphBox) {
  TextShaper shaper;
  const std::vector<Uint8> box = shape(shaper.renderLine("OpenSans18", utf8(0x0378), kBlack));
  // With an empty reference, any character that rendered would differ from it and the comparisons
  // below would prove nothing.
  ASSERT_FALSE(box.empty());
  for (const ScriptName& n : kScriptNames) {
    for (const std::string& c : characters(n.name)) {
      // The space, the variation selector U+FE0F and the zero-width joiner U+200D have no visible
      // shape of their own to compare.
      if (c == " " || c == utf8(0xFE0F) || c == utf8(0x200D)) continue;
      EXPECT_NE(shape(shaper.renderLine("OpenSans18", c, kBlack)), box) << n.script << " '" << c << "' is a box";
    }
    // The whole name is drawn on one line of the app's face's height.
    SDL_Surface* line = shaper.renderLine("OpenSans18", n.name, kBlack);
    ASSERT_NE(line, nullptr) << n.script;
    // The height must stay that of OpenSans18 whatever the script, or a name in another script
    // would shift the lines around it.
    EXPECT_EQ(line->h, TTF_FontHeight(shaper.font("OpenSans18"))) << n.script;
    EXPECT_NEAR(line->w, shaper.layout(n.name, style()).width, 2) << n.script << ": drawn as wide as measured";
    SDL_FreeSurface(line);
  }
}

// A right-to-left name keeps its reading order: its first letter is drawn at the right.
// A line rendered and converted to ARGB; the shaper's own surface is freed here.
static SDL_Surface* argbLine(TextShaper& shaper, std::string_view text) {
  SDL_Surface* line = shaper.renderLine("OpenSans18", text, kBlack);
  if (!line) return nullptr;
  // The conversion can fail as well, so a null result means that either step failed.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(line);
  return argb;
}

TEST(TextShaper, RightToLeftNamesReadFromTheRight) {
  TextShaper shaper;
  for (const ScriptName& n : kScriptNames) {
    if (!n.rtl) continue;
    SDL_Surface* whole = argbLine(shaper, n.name);
    ASSERT_NE(whole, nullptr);
    // The first word drawn alone matches the right end of the whole line, not its left.
    const std::string firstWord(std::string_view(n.name).substr(0, std::string_view(n.name).find(' ')));
    // The string is stored in reading order, so the bytes before the first space are the word that
    // a reader meets first, at the right.
    SDL_Surface* word = argbLine(shaper, firstWord);
    ASSERT_NE(word, nullptr);
    auto alphaAt = [](SDL_Surface* s, int x, int y) {
      return static_cast<Uint8>((static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]) >> 24);
    };
    long rightMatch = 0, leftMatch = 0;
    // The smaller height bounds the rows so that neither surface is read past its end. The columns
    // rely on the word being no wider than the whole line.
    for (int y = 0; y < std::min(word->h, whole->h); ++y)
      for (int x = 0; x < word->w; ++x) {
        const int a = alphaAt(word, x, y);
        // Sums the alpha differences with the word laid against the right edge, then the left; the
        // lower sum is the closer match. For a word 40 wide in a line of 70, column 0 is compared
        // with columns 30 and 0.
        rightMatch += std::abs(a - alphaAt(whole, whole->w - word->w + x, y));
        leftMatch += std::abs(a - alphaAt(whole, x, y));
      }
    EXPECT_LT(rightMatch, leftMatch) << n.script << ": the first word stands at the right";
    // Arabic letters join: the word differs from its letters kept apart by non-joiners.
    if (std::string_view(n.script) == "Arabic") {
      std::string apart;
      for (const std::string& c : characters(firstWord)) apart += c + utf8(0x200C);
      // Equal pictures would mean the letters were drawn in their separate forms. shape() frees
      // both rendered surfaces.
      EXPECT_NE(shape(shaper.renderLine("OpenSans18", firstWord, kBlack)),
                shape(shaper.renderLine("OpenSans18", apart, kBlack)))
          << "the letters of " << firstWord << " stand apart";
    }
    SDL_FreeSurface(word);
    SDL_FreeSurface(whole);
  }
}
