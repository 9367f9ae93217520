#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backends/headless/recording_renderer.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_shots.h"
#include "platform/diagnostics.h"

namespace fs = std::filesystem;

namespace {

constexpr Color kBackground{255, 255, 255};
constexpr Color kTint{0, 200, 0};
constexpr Color kRed{220, 0, 0};

const fs::path kFixtures = fs::path(VIVAKOR_TEST_DIR) / "sdl" / "fixtures";

// The test arrow: 40 x 20, left half opaque white, right half transparent, origin at its centre.
AssetRegistry testAssets() {
  AssetRegistry assets;
  SpriteAsset arrow;
  arrow.frames = {kFixtures / "SPR_TEST_ARROW.svg"};
  arrow.width = 40;
  arrow.height = 20;
  arrow.originX = 20;
  arrow.originY = 10;
  assets.addSprite("SPR_TEST_ARROW", arrow);
  assets.addSprite("SPR_TEST_ARROW_B", arrow);  // a second picture to make
  SpriteAsset pixel;  // one pixel of (32,64,128) at 80 %, as the panels' pixel pictures are
  pixel.frames = {kFixtures / "SPR_TEST_PIXEL.svg"};
  pixel.width = pixel.height = 1;
  assets.addSprite("SPR_TEST_PIXEL", pixel);
  return assets;
}

bool differs(Color a, Color b, int tolerance = 40) {
  return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
         std::abs(a.b - b.b) > tolerance;
}

// Pixels of the logical rectangle [x1,x2) x [y1,y2) that are not the background.
int inkIn(const SdlRenderer& r, float x1, float y1, float x2, float y2) {
  int n = 0;
  Color c;
  for (float y = y1; y < y2; y += 1)
    for (float x = x1; x < x2; x += 1)
      if (r.pixelAt(x, y, c) && differs(c, kBackground)) ++n;
  return n;
}

Color at(const SdlRenderer& r, float x, float y) {
  Color c{1, 2, 3};
  EXPECT_TRUE(r.pixelAt(x, y, c)) << x << "," << y;
  return c;
}

void expectNear(Color got, Color want, int tolerance, const char* what) {
  EXPECT_FALSE(differs(got, want, tolerance))
      << what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want " << int(want.r)
      << "," << int(want.g) << "," << int(want.b);
}

struct Box {
  float x1, y1, x2, y2;
};

// Where a recorded text lands, by the recording renderer's own measures.
Box textBox(RecordingRenderer& rec, const DrawCall& c) {
  float w = rec.textWidth(c.name, c.style), h = rec.textHeight(c.name, c.style);
  float x = c.screenX, y = c.screenY;
  if (c.style.halign == HAlign::Center) x -= w / 2;
  if (c.style.halign == HAlign::Right) x -= w;
  if (c.style.valign == VAlign::Middle) y -= h / 2;
  if (c.style.valign == VAlign::Bottom) y -= h;
  return {x, y, x + w, y + h};
}

class SdlRendererTest : public ::testing::Test {
 protected:
  AssetRegistry assets = testAssets();
  std::unique_ptr<SdlRenderer> r = SdlRenderer::offscreen(assets, 576, 1024);
};

const char* kParagraph =
    "Un paragrafo abbastanza lungo da andare a capo più volte dentro la sua colonna di duecento unità.";

// The test screen, drawn on the recording renderer and replayed on the offscreen one.
void drawScene(Renderer& g) {
  g.beginFrame(kBackground);
  TextStyle title;
  title.font = "OpenSans24bold";
  title.halign = HAlign::Center;
  g.drawText(288, 40, "Vivakor", title);
  g.drawSprite("SPR_TEST_ARROW", 0, 100, 300, 1, 1, 90, kTint, 1);  // white half turned to point down
  g.drawCircle(420, 300, 40, kRed, 1, 0);
  g.drawCircle(420, 450, 40, kRed, 1, 6);
  g.drawCircle(250, 450, 40, kRed, 0.5f, 0);
  TextStyle para;
  para.font = "OpenSans18";
  para.wrapWidth = 200;
  g.drawText(40, 600, kParagraph, para);
  g.setOrigin(0, 500);  // content scrolled by 500: y 1400 lands at 900
  g.drawRect(300, 1400, 400, 1450, kRed, 1, false);
  g.drawLine(420, 1420, 560, 1420, 8, kTint, 1);
  TextStyle right;
  right.font = "OpenSans14";
  right.halign = HAlign::Right;
  right.valign = VAlign::Bottom;
  g.drawText(560, 1500, "in basso a destra", right);
  g.endFrame();
}

TEST_F(SdlRendererTest, TestScreenLandsWhereTheRecordingSays) {
  ASSERT_TRUE(r->ok());
  RecordingRenderer rec;
  drawScene(rec);
  rec.replay(*r);

  // Texts: ink inside each recorded box, none in a margin around it.
  auto texts = rec.texts();
  ASSERT_EQ(texts.size(), 3u);
  for (const DrawCall* c : texts) {
    Box b = textBox(rec, *c);
    SCOPED_TRACE(c->name);
    EXPECT_GT(inkIn(*r, b.x1, b.y1, b.x2, b.y2), 20);
    EXPECT_EQ(inkIn(*r, b.x1 - 30, b.y1, b.x1 - 2, b.y2), 0);  // left of it
    EXPECT_EQ(inkIn(*r, b.x2 + 2, b.y1, b.x2 + 30, b.y2), 0);  // right of it
    EXPECT_EQ(inkIn(*r, b.x1, b.y2 + 2, b.x2, b.y2 + 20), 0);  // below it
  }
  // The paragraph wrapped into several lines, each of them inked.
  const DrawCall* para = rec.findText("paragrafo");
  ASSERT_NE(para, nullptr);
  TextLayout l = r->layout(para->name, para->style);
  ASSERT_GE(l.lines.size(), 3u);
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    float top = 600 + static_cast<float>(i) * l.lineHeight;
    EXPECT_GT(inkIn(*r, 40, top, 40 + l.lines[i].width, top + l.lineHeight), 10) << l.lines[i].text;
  }

  // Turned sprite: tinted white half below the origin, nothing left of it.
  expectNear(at(*r, 100, 312), kTint, 30, "turned sprite, lower half");
  expectNear(at(*r, 100, 288), kBackground, 10, "turned sprite, upper half");
  expectNear(at(*r, 85, 300), kBackground, 10, "turned sprite, left");
  // Circles: filled, ring, translucent.
  expectNear(at(*r, 420, 300), kRed, 10, "circle centre");
  expectNear(at(*r, 420 + 36, 300), kRed, 10, "circle inside edge");
  expectNear(at(*r, 420 + 44, 300), kBackground, 10, "outside circle");
  expectNear(at(*r, 420, 450), kBackground, 10, "ring centre");
  expectNear(at(*r, 420, 450 - 37), kRed, 10, "ring band");
  expectNear(at(*r, 250, 450), Color{238, 128, 128}, 12, "half-transparent circle");
  // Shapes drawn with the origin moved.
  expectNear(at(*r, 350, 925), kRed, 5, "rect after origin");
  expectNear(at(*r, 350, 890), kBackground, 5, "above rect");
  expectNear(at(*r, 500, 920), kTint, 10, "thick line");
  expectNear(at(*r, 500, 926), kBackground, 10, "beside thick line");
}

// A picture the assets lack is logged once a name, as the headless renderer logs it, whether
// drawn plain or stretched, on the screen or out of view; a picture that is there logs nothing.
TEST_F(SdlRendererTest, AMissingPictureIsLoggedOnceAName) {
  RecordingDiagnostics diag;
  r->reportMissing(diag);
  for (int frame = 0; frame < 3; ++frame) {
    r->beginFrame(kBlack);
    r->drawSprite("SPR_TEST_ARROW", 0, 100, 300, 1, 1, 0, kWhite, 1);
    r->drawSprite("SPR_NOT_THERE", 0, 100, 300, 1, 1, 0, kWhite, 1);
    r->drawSpriteStretched("SPR_NOT_THERE", 0, 100, 300, 40, 40, kWhite, 1);
    r->drawSpriteStretched("SPR_GONE", 0, 100, 3000, 40, 40, kWhite, 1);
    r->endFrame();
  }
  EXPECT_EQ(diag.lines, (std::vector<std::string>{"no picture named SPR_NOT_THERE", "no picture named SPR_GONE"}));
  expectNear(at(*r, 90, 300), kWhite, 10, "the picture that is there is still drawn");
}

TEST_F(SdlRendererTest, MirroredSpriteShowsItsOtherHalf) {
  r->beginFrame(kBlack);
  r->drawSprite("SPR_TEST_ARROW", 0, 250, 300, -2, 2, 0, kWhite, 1);
  r->drawSprite("SPR_TEST_ARROW", 0, 250, 400, 2, 2, 0, kWhite, 0.5f);
  r->endFrame();
  expectNear(at(*r, 270, 300), kWhite, 10, "mirrored: right of origin");
  expectNear(at(*r, 230, 300), kBlack, 10, "mirrored: left of origin");
  expectNear(at(*r, 295, 300), kBlack, 10, "mirrored: past its 80-unit width");
  expectNear(at(*r, 230, 400), Color{128, 128, 128}, 10, "plain, half alpha: left of origin");
  expectNear(at(*r, 270, 400), kBlack, 10, "plain: right of origin");
}

TEST_F(SdlRendererTest, APictureKeptAtOneScaleIsRemadeAtThatSizeOnce) {
  auto frame = [&](float scale, float rotation) {
    r->beginFrame(kBlack);
    r->drawSprite("SPR_TEST_ARROW", 0, 250, 300, scale, scale, rotation, kWhite, 1);
    r->endFrame();
  };
  const long before = r->texturesCreated();
  for (int i = 0; i < 6; ++i) frame(3, 0);
  EXPECT_EQ(r->texturesCreated() - before, 2);  // the picture, then once at three times its size
  expectNear(at(*r, 200, 300), kWhite, 10, "left half, 60 units wide");
  expectNear(at(*r, 245, 300), kWhite, 10, "just left of the origin");
  expectNear(at(*r, 255, 300), kBlack, 10, "right half, transparent");
  expectNear(at(*r, 250, 275), kBlack, 10, "above its 30-unit half height");
  // A size that changes every frame (a growing card) keeps scaling the one it has.
  const long steady = r->texturesCreated();
  for (int i = 0; i < 8; ++i) frame(1.5f + 0.1f * static_cast<float>(i), 0);
  EXPECT_EQ(r->texturesCreated(), steady);
  // Turned by a right angle, the opaque half points down.
  for (int i = 0; i < 4; ++i) frame(3, 90);
  expectNear(at(*r, 250, 330), kWhite, 10, "turned: below the origin");
  expectNear(at(*r, 250, 270), kBlack, 10, "turned: above the origin");
}

TEST_F(SdlRendererTest, PicturesPastTheFrameBudgetComeInTheNextFrames) {
  // A budget no picture fits in: each frame still makes one, the first it meets.
  r->setPictureBudgetMs(1e-6);
  auto frame = [&] {
    r->beginFrame(kBlack);
    r->drawSprite("SPR_TEST_ARROW", 0, 100, 300, 1, 1, 0, kWhite, 1);
    r->drawSprite("SPR_TEST_ARROW_B", 0, 300, 300, 1, 1, 0, kWhite, 1);
    r->endFrame();
  };
  const long before = r->texturesCreated();
  frame();
  EXPECT_EQ(r->texturesCreated() - before, 1);
  expectNear(at(*r, 90, 300), kWhite, 10, "the first picture");
  expectNear(at(*r, 290, 300), kBlack, 10, "the second waits a frame");
  frame();
  EXPECT_EQ(r->texturesCreated() - before, 2);
  expectNear(at(*r, 290, 300), kWhite, 10, "the second, a frame later");
  frame();
  EXPECT_EQ(r->texturesCreated() - before, 2);
}

// A picture below the screen takes none of the frame's time for pictures: the one in view is
// made first, and the other still appears once it is scrolled in.
TEST_F(SdlRendererTest, PicturesOutOfViewWaitUntilTheyAreScrolledIn) {
  r->setPictureBudgetMs(1e-6);  // one new picture a frame
  auto frame = [&](float scroll) {
    r->beginFrame(kBlack);
    r->setOrigin(0, scroll);
    r->drawSprite("SPR_TEST_ARROW", 0, 100, 1500, 1, 1, 0, kWhite, 1);
    r->drawSpriteStretched("SPR_TEST_ARROW_B", 0, 300, 1800, 40, 20, kWhite, 1);
    r->drawSprite("SPR_TEST_PIXEL", 0, 300, 300 + scroll, 20, 20, 0, kWhite, 1);
    r->endFrame();
  };
  const long before = r->texturesCreated();
  frame(0);
  EXPECT_EQ(r->texturesCreated() - before, 1);
  EXPECT_EQ(r->picturesDeferred(), 0);
  expectNear(at(*r, 310, 310), Color{26, 51, 102}, 4, "the picture in view, in the first frame");
  frame(0);
  EXPECT_EQ(r->texturesCreated() - before, 1) << "nothing out of view is made";
  frame(1000);  // both come into view: one a frame
  EXPECT_EQ(r->picturesDeferred(), 1);
  frame(1000);
  EXPECT_EQ(r->picturesDeferred(), 0);
  expectNear(at(*r, 90, 500), kWhite, 10, "the first, scrolled in");
  expectNear(at(*r, 310, 810), kWhite, 10, "the second, scrolled in");
  // Turned, a picture whose origin is just off the screen still reaches into it.
  r->beginFrame(kBlack);
  r->setOrigin(0, 0);
  r->drawSprite("SPR_TEST_ARROW", 0, 200, -5, 1, 1, 90, kWhite, 1);
  r->endFrame();
  expectNear(at(*r, 200, 10), kWhite, 10, "turned down into view");
}

// A picture kept at another size is made at that size after three frames, not three draws.
TEST_F(SdlRendererTest, APictureIsRemadeAtItsDrawnSizeAfterThreeFrames) {
  auto frame = [&](int draws) {
    r->beginFrame(kBlack);
    for (int i = 0; i < draws; ++i) r->drawSprite("SPR_TEST_ARROW", 0, 250, 300, 3, 3, 0, kWhite, 1);
    r->endFrame();
  };
  const long before = r->texturesCreated();
  frame(5);
  EXPECT_EQ(r->texturesCreated() - before, 1);
  frame(5);
  EXPECT_EQ(r->texturesCreated() - before, 1);
  frame(1);
  EXPECT_EQ(r->texturesCreated() - before, 2);
}

// Vector pictures drawn once are kept in the picture cache and loaded from it by a later run; a
// changed picture file is drawn again.
TEST(SdlRendererPictureCache, ALaterRunLoadsTheKeptPictureUntilTheFileChanges) {
  const fs::path dir = fs::temp_directory_path() / ("vivakor_pictures_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "art");
  const fs::path svg = dir / "art" / "SPR_TEST_ARROW.svg";
  fs::copy_file(kFixtures / "SPR_TEST_ARROW.svg", svg);
  AssetRegistry assets;
  SpriteAsset arrow;
  arrow.frames = {svg};
  arrow.width = 40;
  arrow.height = 20;
  assets.addSprite("SPR_TEST_ARROW", arrow);
  auto run = [&] {
    auto r = SdlRenderer::offscreen(assets, 576, 1024, 2);
    r->setPictureCache(dir / "cache");
    r->beginFrame(kBlack);
    r->drawSprite("SPR_TEST_ARROW", 0, 100, 100, 1, 1, 0, kWhite, 1);
    r->endFrame();
    return at(*r, 105, 105);
  };
  expectNear(run(), kWhite, 10, "drawn from the file");
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(dir / "cache")) kept.push_back(e.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].extension(), ".png");
  // The kept bitmap is what a later run shows: made red here to tell it from the file.
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(red, kept[0].c_str()), 0);
  SDL_FreeSurface(red);
  expectNear(run(), Color{255, 0, 0}, 10, "loaded from the cache");
  fs::last_write_time(svg, fs::last_write_time(svg) + std::chrono::seconds(5));
  expectNear(run(), kWhite, 10, "the changed file, drawn again");
  fs::remove_all(dir);
}

// The cache's writer saves on its own thread, so the frame that draws a picture does not wait for
// its PNG: until a picture is in its file the writer hands it back from memory, and every picture
// it was given is in its file, whole, once the writer goes.
TEST(SdlRendererPictureCache, TheWriterHandsBackWhatItHasNotWrittenAndWritesEverything) {
  const fs::path dir = fs::temp_directory_path() / ("vivakor_writer_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto centre = [](SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 p = static_cast<const Uint32*>(c->pixels)[(c->h / 2) * (c->pitch / 4) + c->w / 2];
    SDL_FreeSurface(c);
    return p;
  };
  constexpr int kPictures = 8;
  std::vector<fs::path> files;
  std::vector<Uint32> colours;
  {
    PictureCacheWriter writer;
    for (int i = 0; i < kPictures; ++i) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(30 * i), 20, 200, static_cast<Uint8>(100 + i)));
      colours.push_back(centre(s));
      files.push_back(dir / ("picture-" + std::to_string(i) + ".png"));
      writer.write(s, files.back());
      SDL_FreeSurface(s);  // the writer keeps a copy of its own
      SDL_Surface* back = writer.waiting(files.back());
      if (!back) back = IMG_Load(files.back().c_str());  // not waiting any more: in its file
      ASSERT_NE(back, nullptr) << i;
      EXPECT_EQ(back->w, 300);
      EXPECT_EQ(back->h, 200);
      EXPECT_EQ(centre(back), colours.back()) << i;
      SDL_FreeSurface(back);
    }
    EXPECT_EQ(writer.waiting(dir / "never-given.png"), nullptr);
  }
  for (int i = 0; i < kPictures; ++i) {
    SDL_Surface* kept = IMG_Load(files[i].c_str());
    ASSERT_NE(kept, nullptr) << files[i];
    EXPECT_EQ(centre(kept), colours[i]) << i;
    SDL_FreeSurface(kept);
    EXPECT_FALSE(fs::exists(files[i].string() + ".part"));
  }
  fs::remove_all(dir);
}

TEST_F(SdlRendererTest, AOneColourPictureStretchedFillsItsRectangleWithItsColourTintAndAlpha) {
  r->beginFrame(kWhite);
  r->drawSpriteStretched("SPR_TEST_PIXEL", 0, 100, 100, 200, 50, kWhite, 1);
  r->drawSpriteStretched("SPR_TEST_PIXEL", 0, 100, 300, 200, 50, Color{255, 0, 0}, 0.5f);
  r->drawSprite("SPR_TEST_PIXEL", 0, 100, 500, 200, 50, 0, kWhite, 1);
  r->endFrame();
  // 80 % of (32,64,128) over white.
  expectNear(at(*r, 200, 125), Color{77, 102, 153}, 4, "stretched, inside");
  expectNear(at(*r, 99, 125), kWhite, 2, "left of it");
  expectNear(at(*r, 200, 151), kWhite, 2, "below it");
  // Tinted red (only the red channel stays) at half alpha: 40 % of (32,0,0) over white.
  expectNear(at(*r, 200, 325), Color{166, 153, 153}, 4, "tinted and faded");
  expectNear(at(*r, 250, 520), Color{77, 102, 153}, 4, "scaled like a sprite");
  expectNear(at(*r, 301, 520), kWhite, 2, "past its scaled width");
}

TEST_F(SdlRendererTest, SteadyFrameCreatesNoTextures) {
  RecordingRenderer rec;
  drawScene(rec);
  rec.replay(*r);
  long afterFirst = r->texturesCreated();
  EXPECT_GE(afterFirst, 4);  // the sprite and the text lines
  for (int i = 0; i < 5; ++i) rec.replay(*r);
  EXPECT_EQ(r->texturesCreated(), afterFirst);
  // A text in a new colour is drawn in that colour once, then kept.
  auto redTitle = [&] {
    r->beginFrame(kBackground);
    TextStyle s;
    s.color = kRed;
    s.font = "OpenSans24bold";
    s.halign = HAlign::Center;
    r->drawText(288, 40, "Vivakor", s);
    r->endFrame();
  };
  redTitle();
  EXPECT_EQ(r->texturesCreated(), afterFirst + 1);
  redTitle();
  EXPECT_EQ(r->texturesCreated(), afterFirst + 1);
  // After a flush the next frame loads everything again.
  const long beforeFlush = r->texturesCreated();
  r->flushTextures();
  rec.replay(*r);
  EXPECT_EQ(r->texturesCreated() - beforeFlush, afterFirst);
}

// A frame with more texts than the cache's floor (a long list) keeps all of them: the next
// frame lays out and draws none again. Once frames use few texts the cache shrinks back.
TEST_F(SdlRendererTest, TextCacheKeepsTheFrameTextsAndShrinksAfter) {
  TextStyle s;
  const std::size_t many = 3 * SdlRenderer::kTextCacheMin;
  auto bigFrame = [&] {
    r->beginFrame(kBackground);
    for (std::size_t i = 0; i < many; ++i) {
      const std::string t = "row " + std::to_string(i);
      r->textWidth(t, s);  // measured in the step, drawn later in the same frame
    }
    for (std::size_t i = 0; i < many; ++i) r->drawText(10, 10, "row " + std::to_string(i), s);
    r->endFrame();
  };
  bigFrame();
  const long made = r->texturesCreated();
  EXPECT_GE(r->cachedTextBlocks(), many);
  bigFrame();
  EXPECT_EQ(r->texturesCreated(), made);
  // Frames of a few new texts each: the old ones go, the cache returns to its floor.
  for (int f = 0; f < 100; ++f) {
    r->beginFrame(kBackground);
    for (int i = 0; i < 10; ++i) r->drawText(10, 10, "new " + std::to_string(f * 10 + i), s);
    r->endFrame();
  }
  EXPECT_LE(r->cachedTextBlocks(), SdlRenderer::kTextCacheMin);
  // The most recent texts are the ones kept.
  const long now = r->texturesCreated();
  r->beginFrame(kBackground);
  r->drawText(10, 10, "new 999", s);
  r->endFrame();
  EXPECT_EQ(r->texturesCreated(), now);
}

// Text drawn from lines in its own colour lands on the same pixels as white lines tinted, the
// way a text drawn in many colours is kept.
TEST_F(SdlRendererTest, TextInItsOwnColourMatchesTintedText) {
  auto other = SdlRenderer::offscreen(assets, 576, 1024);
  TextStyle s;
  s.font = "OpenSans24bold";
  s.wrapWidth = 200;
  const char* text = "Vivakor tre righe di testo colorato";
  for (Color c : {Color{1, 2, 3}, Color{4, 5, 6}, Color{7, 8, 9}, Color{10, 11, 12}, Color{13, 14, 15}}) {
    other->beginFrame(kBackground);  // five colours: this one keeps its text white and tints it
    s.color = c;
    other->drawText(40, 100, text, s);
    other->endFrame();
  }
  for (float alpha : {1.0f, 0.5f}) {
    s.color = Color{30, 120, 210};
    s.alpha = alpha;
    for (SdlRenderer* each : {r.get(), other.get()}) {
      each->beginFrame(kBackground);
      each->drawText(40, 100, text, s);
      each->endFrame();
    }
    int worst = 0, inked = 0;
    for (float y = 90; y < 260; y += 1)
      for (float x = 30; x < 260; x += 1) {
        const Color a = at(*r, x, y), b = at(*other, x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (differs(a, kBackground)) ++inked;
      }
    EXPECT_LE(worst, 3) << "alpha " << alpha;
    EXPECT_GT(inked, 500) << "alpha " << alpha;  // the text is there
  }
}

TEST_F(SdlRendererTest, MeasuresLikeTheRecordingRenderer) {
  RecordingRenderer rec;
  TextStyle s;
  s.font = "OpenSans18";
  for (float wrap : {-1.0f, 150.0f, 300.0f})
    for (float scale : {1.0f, 0.75f}) {
      s.wrapWidth = wrap;
      s.scale = scale;
      EXPECT_FLOAT_EQ(r->textWidth(kParagraph, s), rec.textWidth(kParagraph, s));
      EXPECT_FLOAT_EQ(r->textHeight(kParagraph, s), rec.textHeight(kParagraph, s));
    }
}

TEST_F(SdlRendererTest, MissingPicturesAndFontsDrawNothing) {
  r->beginFrame(kBackground);
  r->drawSprite("SPR_NOT_THERE", 0, 100, 100, 1, 1, 0, kWhite, 1);
  TextStyle s;
  s.font = "NoSuchFont20";
  r->drawText(100, 100, "x", s);
  r->endFrame();
  EXPECT_EQ(inkIn(*r, 0, 0, 200, 200), 0);
  EXPECT_EQ(r->texturesCreated(), 0);
}

TEST_F(SdlRendererTest, TranslucentShapesBlendWhateverCameBefore) {
  // Each shape blends by its own alpha, not by the mode the shape before it left behind.
  r->beginFrame(kBlack);
  r->drawRect(100, 100, 300, 300, kWhite, 0.5f, false);
  r->drawRect(100, 400, 300, 600, kWhite, 1, false);
  r->drawCircle(200, 500, 60, kRed, 0.5f, 0);
  r->drawCircle(200, 200, 60, kWhite, 1, 0);
  r->drawCircle(450, 200, 60, kWhite, 0.5f, 10);
  r->endFrame();
  expectNear(at(*r, 150, 150), Color{128, 128, 128}, 10, "half-alpha rectangle over black");
  expectNear(at(*r, 200, 200), kWhite, 10, "opaque circle");
  expectNear(at(*r, 200, 500), Color{238, 128, 128}, 10, "half-alpha circle over an opaque rectangle");
  expectNear(at(*r, 450, 145), Color{128, 128, 128}, 10, "half-alpha ring over black");
}

// Draws wholly outside the screen are left out before SDL sees them; one that reaches a single
// pixel row or column into the screen, at any edge, still paints it.
TEST_F(SdlRendererTest, DrawsReachingJustIntoTheScreenStillPaintItsEdge) {
  struct Edge {
    const char* what;
    float dx, dy;  // from the screen's middle out, to where the shape's near edge is 1 unit inside
    float px, py;  // the pixel it must paint
  } edges[] = {{"left", -1, 0, 0, 512}, {"right", 1, 0, 575, 512}, {"top", 0, -1, 288, 0}, {"bottom", 0, 1, 288, 1023}};
  struct Shape {
    const char* what;
    std::function<void(float cx, float cy)> draw;  // a 100-unit shape centred on cx, cy
  } shapes[] = {
      {"opaque rectangle", [&](float cx, float cy) { r->drawRect(cx - 50, cy - 50, cx + 50, cy + 50, kRed, 1, false); }},
      {"translucent rectangle",
       [&](float cx, float cy) { r->drawRect(cx - 50, cy - 50, cx + 50, cy + 50, kRed, 0.5f, false); }},
      {"outline", [&](float cx, float cy) { r->drawRect(cx - 50, cy - 50, cx + 50, cy + 50, kRed, 1, true); }},
      {"one-colour picture",
       [&](float cx, float cy) { r->drawSpriteStretched("SPR_TEST_PIXEL", 0, cx - 50, cy - 50, 100, 100, kRed, 1); }},
      {"line", [&](float cx, float cy) { r->drawLine(cx - 50, cy, cx + 50, cy, 100, kRed, 1); }},
      {"disc", [&](float cx, float cy) { r->drawCircle(cx, cy, 50, kRed, 1, 0); }},
      {"ring", [&](float cx, float cy) { r->drawCircle(cx, cy, 50, kRed, 1, 20); }},
  };
  for (const Shape& shape : shapes)
    for (const Edge& e : edges) {
      r->beginFrame(kBackground);
      // The shape's centre beyond the edge pixel, so that its near side covers that pixel only.
      const float out = e.dx + e.dy < 0 ? 49 : 50;
      const float cx = e.px + e.dx * out, cy = e.py + e.dy * out;
      shape.draw(cx, cy);
      r->endFrame();
      EXPECT_TRUE(differs(at(*r, e.px, e.py), kBackground, 20)) << shape.what << " at the " << e.what << " edge";
      r->beginFrame(kBackground);
      shape.draw(cx + e.dx * 60, cy + e.dy * 60);  // now wholly outside
      r->endFrame();
      EXPECT_EQ(inkIn(*r, 0, 0, 576, 1024), 0) << shape.what << " beyond the " << e.what << " edge";
    }
  // A text line half inside the bottom edge keeps its visible half.
  r->beginFrame(kBackground);
  TextStyle big{.font = "OpenSans24bold", .color = kBlack, .valign = VAlign::Middle};
  r->drawText(20, 1024, "Vivakor Vivakor", big);
  r->endFrame();
  EXPECT_GT(inkIn(*r, 0, 1010, 576, 1024), 0);
}

TEST_F(SdlRendererTest, BigCirclesStayRoundToTheirEdge) {
  // A ripple as big as the screen, centred off-screen at the bottom left: along every direction
  // its edge lies within a pixel of the true circle, between the polygon's corners too.
  constexpr float cx = 0, cy = 1024, radius = 900;
  r->beginFrame(kBlack);
  r->drawCircle(cx, cy, radius, kWhite, 1, 0);
  r->drawCircle(300, 300, 12, kRed, 1, 0);  // a dot is still a dot
  r->endFrame();
  int misses = 0;
  for (int k = 1; k < 90; ++k) {
    const float a = static_cast<float>(k) * 3.14159265f / 180.0f;
    const float inX = cx + (radius - 1.5f) * std::cos(a), inY = cy - (radius - 1.5f) * std::sin(a);
    const float outX = cx + (radius + 1.5f) * std::cos(a), outY = cy - (radius + 1.5f) * std::sin(a);
    Color in, out;
    if (!r->pixelAt(inX, inY, in) || !r->pixelAt(outX, outY, out)) continue;
    if (differs(in, kWhite, 20) || differs(out, kBlack, 20)) ++misses;
  }
  EXPECT_EQ(misses, 0) << "the edge of a big circle shows facets";
  expectNear(at(*r, 300, 300), kRed, 10, "small circle");
  EXPECT_EQ(inkIn(*r, 300 + 14, 300 - 2, 300 + 20, 300 + 2), 0) << "the small circle keeps its size";
}

TEST(RecordingRendererFrames, EachFrameHoldsExactlyItsOwnCalls) {
  // Frames of changing length, and calls made between frames (a screen's create() may draw),
  // leave nothing of earlier calls in the recorded frame.
  RecordingRenderer rec;
  TextStyle bold;
  bold.font = "OpenSans24bold";
  bold.halign = HAlign::Right;
  rec.beginFrame(kBackground);
  for (int i = 0; i < 20; ++i) rec.drawText(1, static_cast<float>(i), "long frame " + std::to_string(i), bold);
  rec.endFrame();
  rec.drawSprite("SPR_TEST_ARROW", 0, -1000, -1000, 1, 1, 0, kWhite, 1);
  for (int round = 0; round < 2; ++round) {
    rec.beginFrame(kBackground);
    rec.drawRect(1, 2, 3, 4, kRed, 0.5f, true);
    rec.drawText(5, 6, "short", TextStyle{});
    rec.endFrame();
    for (int i = 0; i < 30; ++i) rec.drawSprite("SPR_TEST_ARROW", 0, 0, 0, 1, 1, 0, kWhite, 1);
  }
  const auto& calls = rec.lastFrame();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Rect);
  EXPECT_TRUE(calls[0].outline);
  EXPECT_TRUE(calls[0].name.empty());
  EXPECT_EQ(calls[0].color, kRed);
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.5f);
  EXPECT_EQ(calls[1].kind, DrawCall::Kind::Text);
  EXPECT_EQ(calls[1].name, "short");
  EXPECT_EQ(calls[1].style.font, "OpenSans18");
  EXPECT_EQ(calls[1].style.halign, HAlign::Left);
  EXPECT_EQ(calls[1].color, kBlack);
}

TEST(Letterbox, FitsKeepingTheAspect) {
  struct Case {
    int pw, ph;
    float scale, offX, offY;
  };
  for (Case c : {Case{576, 1024, 1, 0, 0}, Case{1152, 2048, 2, 0, 0}, Case{1000, 1024, 1, 212, 0},
                 Case{576, 1200, 1, 0, 88}, Case{288, 1024, 0.5f, 0, 256}}) {
    Letterbox b = Letterbox::fit(576, 1024, c.pw, c.ph);
    EXPECT_FLOAT_EQ(b.scale, c.scale) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(b.offsetX, c.offX) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(b.offsetY, c.offY) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(b.toLogicalX(c.offX + 100 * c.scale), 100);
    EXPECT_FLOAT_EQ(b.toLogicalY(c.offY + 100 * c.scale), 100);
  }
}

TEST(SdlRendererHiDpi, DrawsAtDoubleResolutionAndSavesPng) {
  AssetRegistry assets = testAssets();
  auto r = SdlRenderer::offscreen(assets, 576, 1024, 2);
  ASSERT_TRUE(r->ok());
  EXPECT_FLOAT_EQ(r->pixelsPerUnit(), 2);
  r->beginFrame(kBackground);
  r->drawRect(100, 100, 110, 110, kRed, 1, true);
  r->drawSprite("SPR_TEST_ARROW", 0, 300, 300, 1, 1, 0, kTint, 1);
  r->endFrame();
  expectNear(at(*r, 100.2f, 105), kRed, 5, "outline");
  expectNear(at(*r, 105, 105), kBackground, 5, "inside outline");
  expectNear(at(*r, 290, 300), kTint, 10, "sprite at double resolution");

  fs::path file = fs::temp_directory_path() / ("vivakor_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(r->savePng(file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 1152);
  EXPECT_EQ(back->h, 2048);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 600 * rgba->pitch + 580 * 4;
  expectNear(Color{p[0], p[1], p[2]}, kTint, 10, "sprite in the PNG");
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);
  fs::remove(file);
}

TEST(OffscreenShots, WritesTheRecordedFrameAtTheCameraSize) {
  AssetRegistry assets = testAssets();
  Camera cam;
  cam.width = 600;
  cam.height = 650;
  OffscreenShots shots(assets, cam);
  RecordingRenderer rec;
  rec.beginFrame(kBackground);
  rec.drawRect(500, 600, 600, 650, kRed, 1, false);
  rec.endFrame();
  fs::path file = fs::temp_directory_path() / ("vivakor_tour_shot_" + std::to_string(::getpid()) + ".png");
  auto copy = shots;  // as held by a std::function
  ASSERT_TRUE(copy(rec, file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 600);
  EXPECT_EQ(back->h, 650);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color{p[0], p[1], p[2]};
  };
  expectNear(pixel(550, 625), kRed, 5, "rect in the corner");
  expectNear(pixel(450, 625), kBackground, 5, "left of the rect");
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);
  fs::remove(file);
}

}  // namespace
