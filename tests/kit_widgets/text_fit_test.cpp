// The kit's text fitting: wrap at spaces, then shrink, an ellipsis only on a one-line box.
#include <gtest/gtest.h>

#include "backends/headless/recording_renderer.h"
#include "kit/draw.h"
#include "kit/text_fit.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One character but three bytes in UTF-8, which matters for the byte checks further down.
constexpr const char* kEllipsis = "\u2026";

TEST(TextFit, WrapsThenShrinksAndCutsOnlyAOneLineBox) {
  RecordingRenderer r;
  const TextStyle style{.font = "OpenSans18"};
  // Box heights are given in lines of this height, so the cases do not depend on the pixel size of
  // the font.
  const float line = r.textHeight("Ag", style);
  struct Case {
    const char* what;
    const char* text;
    float w, lines;  // box width, box height in lines at full size
    bool oneLine;
    bool cut;        // ends in an ellipsis
    bool shrunk;
  } cases[] = {
      {"fits as it is", "Anna Rossi", 300, 1, false, false, false},
      {"wraps at a space", "Anna Maria Rossi Bianchi", 150, 3, false, false, false},
      {"a word wider than the box shrinks instead of breaking", "Lipschitz-Weierstrass", 150, 3, false, false, true},
      {"too many lines shrink", "one two three four five six seven eight nine ten", 120, 2, false, false, true},
      {"one line: shrinks, then cuts", "A very long name for a one line label indeed", 120, 1, true, true, true},
      {"a long message in a few lines stays whole when it can", "word word word word word word word word word", 100, 3,
       false, false, true},
  };
  for (const Case& c : cases) {
    const float h = c.lines * line;
    const kit::FittedText f = kit::fitText(r, c.text, style, c.w, h, 0.6f, c.oneLine);
    EXPECT_EQ(f.cut, c.cut) << c.what;
    // Works in both directions: a cut text must end in the ellipsis, and a text that was not cut
    // must not gain one.
    EXPECT_EQ(f.text.ends_with(kEllipsis), c.cut) << c.what << ": " << f.text;
    if (!c.cut) {
      // Wrapping and shrinking are carried by the style. The text itself comes back unchanged,
      // with no line breaks put into it.
      EXPECT_EQ(f.text, c.text) << c.what;
    }
    EXPECT_EQ(f.style.scale < 1, c.shrunk) << c.what << ": scale " << f.style.scale;
    // Half a unit of slack allows for rounding in the measured sizes.
    EXPECT_LE(f.width, c.w + 0.5f) << c.what;
    EXPECT_LE(f.height, h + 0.5f) << c.what;
    // The reported width has to be the one measured with the returned style, since that is the
    // style the caller draws with.
    EXPECT_FLOAT_EQ(f.width, r.textWidth(f.text, f.style)) << c.what;
    // No line holds part of a word: each word alone is no wider than the box.
    TextStyle one = f.style;
    // Takes the wrap width out of the measurement, so that each word is measured on a single line.
    one.wrapWidth = -1;
    std::string_view s = f.text;
    for (std::size_t pos = 0; pos < s.size();) {
      std::size_t end = s.find(' ', pos);
      // The last word has no space after it. Its end becomes the text's size, pos then moves one
      // past that and the loop stops.
      if (end == std::string_view::npos) end = s.size();
      EXPECT_LE(r.textWidth(s.substr(pos, end - pos), one), c.w + 0.5f) << c.what;
      pos = end + 1;
    }
  }
}

TEST(TextFit, ATextTooLongForItsBoxEvenAtTheFloorLosesItsEnd) {
  RecordingRenderer r;
  const TextStyle style{.font = "OpenSans18"};
  std::string text;
  // 2000 characters for a box of two lines, far more than shrinking can make fit.
  for (int i = 0; i < 400; ++i) text += "word ";
  const float h = 2 * r.textHeight("Ag", style);
  // The one-line flag is left out, so this box may wrap: a box of several lines is cut too when
  // shrinking is not enough.
  const kit::FittedText f = kit::fitText(r, text, style, 200, h, 0.8f);
  EXPECT_TRUE(f.cut);
  EXPECT_TRUE(f.text.ends_with(kEllipsis));
  EXPECT_LE(f.height, h + 0.5f);
  EXPECT_LE(f.width, 200.5f);
  // The limit checked is 0.39 although 0.8 was passed in, so the result may be smaller than the
  // scale asked for. The small difference from 0.4 leaves room for rounding.
  EXPECT_GE(f.style.scale, 0.39f) << "no smaller than a phone can show";
}

TEST(TextFit, EmptyTextAndCharactersOfSeveralBytesAreSafe) {
  RecordingRenderer r;
  const TextStyle style{.font = "OpenSans18"};
  // An empty text stays empty and gets no ellipsis.
  EXPECT_EQ(kit::fitText(r, "", style, 100, 30, 0.6f).text, "");
  const kit::FittedText f = kit::fitText(r, "Ñandú Ñandú Ñandú Ñandú Ñandú Ñandú Ñandú", style, 60, 30, 0.9f, true);
  EXPECT_TRUE(f.cut);
  // The cut falls between characters: the text stays valid UTF-8.
  for (std::size_t i = 0; i < f.text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(f.text[i]);
    // The accented letters in this text are two bytes long and start with 0xC3. A cut after that
    // first byte would put the ellipsis's 0xE2 next, and 0xE2 & 0xC0 is 0xC0 instead of the 0x80
    // that marks a continuation byte.
    if (b == 0xC3) {
      ASSERT_LT(i + 1, f.text.size());
      EXPECT_EQ(static_cast<unsigned char>(f.text[i + 1]) & 0xC0, 0x80);
    }
  }
}

// Measures like the recording renderer and counts the measurements.
class CountingRenderer final : public Renderer {
 public:
  // Counts widths and heights together. It is public so that a test can put it back after
  // measurements that should not count.
  int measured = 0;
  void beginFrame(Color) override {}
  void endFrame() override {}
  void setOrigin(float, float) override {}
  void drawSprite(std::string_view, int, float, float, float, float, float, Color, float) override {}
  void drawSpriteStretched(std::string_view, int, float, float, float, float, Color, float) override {}
  void drawRect(float, float, float, float, Color, float, bool) override {}
  void drawLine(float, float, float, float, float, Color, float) override {}
  void drawCircle(float, float, float, Color, float, float) override {}
  void drawText(float, float, std::string_view, const TextStyle&) override {}
  float textWidth(std::string_view text, const TextStyle& style) override {
    ++measured;
    return inner_.textWidth(text, style);
  }
  float textHeight(std::string_view text, const TextStyle& style) override {
    ++measured;
    return inner_.textHeight(text, style);
  }
  void flushTextures() override {}

 private:
  // Does the real measuring, so the factors are those a RecordingRenderer would give. The draw
  // calls above do nothing, as the test looks at measurements alone.
  RecordingRenderer inner_;
};

TEST(TextFit, ShrinkMemoMeasuresOnlyWhatChangedAndGivesShrinkToFitsFactor) {
  CountingRenderer r;
  const TextStyle big{.font = "OpenSans18"};
  TextStyle small = big;
  small.scale = 0.8f;
  struct Call {
    std::string text;
    TextStyle style;
    float room;
    bool eachWord;
  };
  std::vector<Call> frame = {{"Weight: 72 kg", big, 120, false},
                             {"Moderately active, three to five days a week", small, 150, true}};
  kit::ShrinkMemo memo;
  auto drawFrame = [&] {
    // Each frame begins with a restart and then repeats its calls in the same order.
    memo.restart();
    for (const Call& c : frame) {
      const float got = memo.shrinkToFit(r, c.text, c.style, c.room, 0.5f, c.eachWord);
      // Taken after the memo's call and restored below, so that the plain shrinkToFit used as the
      // reference does not add to the count.
      const int before = r.measured;
      EXPECT_FLOAT_EQ(got, kit::shrinkToFit(r, c.text, c.style, c.room, 0.5f, c.eachWord)) << c.text;
      r.measured = before;
    }
  };
  drawFrame();
  const int first = r.measured;
  EXPECT_GT(first, 0);
  drawFrame();
  // Equal counts mean that the second, identical frame added no measurement at all.
  EXPECT_EQ(r.measured, first) << "a steady frame measures nothing again";
  // The changes build on each other and are not undone: the narrower room, for example, meets the
  // text already made longer by the row before.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"the text", [&] { frame[0].text = "Weight: 172.5 kg"; }},
      {"the room", [&] { frame[0].room = 60; }},
      {"the scale", [&] { frame[1].style.scale = 0.6f; }},
      {"the font", [&] { frame[1].style.font = "OpenSans14bold"; }},
      {"a call more", [&] { frame.push_back({"Age: 35", big, 40, false}); }},
  };
  for (const Change& c : changes) {
    const int before = r.measured;
    // Runs between two frames, so adding to the vector cannot disturb a loop that is going over
    // it.
    c.apply();
    drawFrame();
    // Shows that the change was noticed, without fixing how many measurements it costs.
    EXPECT_GT(r.measured, before) << c.what;
  }
}

}  // namespace
