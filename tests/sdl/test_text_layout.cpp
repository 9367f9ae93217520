#include <gtest/gtest.h>

#include <string>

#include "backends/text_layout.h"

namespace {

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
  TextLayout l = shaper.layout("anything", style(-1, -1, 1, "Comic12"));
  EXPECT_TRUE(l.lines.empty());
  EXPECT_EQ(l.height, 0);
}

TEST(TextShaper, EmptyTextHasNoLinesAndNoHeight) {
  TextShaper shaper;
  TextLayout l = shaper.layout("", style());
  EXPECT_TRUE(l.lines.empty());
  EXPECT_EQ(l.height, 0);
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
    if (!joined.empty()) joined += ' ';
    joined += line.text;
  }
  EXPECT_EQ(joined, text);  // no word lost or cut
  EXPECT_FLOAT_EQ(wrapped.height, static_cast<float>(wrapped.lines.size()) * wrapped.lineHeight);
  // Greedy: the next line's first word would not have fitted on the line before.
  for (std::size_t i = 0; i + 1 < wrapped.lines.size(); ++i) {
    std::string next = wrapped.lines[i + 1].text;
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
