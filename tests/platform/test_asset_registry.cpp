/*
 * Feeds AssetRegistry small handmade files and checks what it knows afterwards: sprites with their
 * sizes, origins and frames, sounds, object names and fonts. svg() and png() build the contents,
 * writeRaw() puts them into a TempFolder, and a scan reads the folder into a registry that is then
 * asked by name. Scans add up in one registry and a later one wins over an earlier one, so their
 * order matters. The font tests need neither a scan nor a registry object, but one of them needs
 * the font files on the machine.
 */
#include <fstream>

#include "platform/asset_registry.h"
#include "temp_folder.h"

namespace {

// The lines before the root element make the reader look past the start of the file, and the inner
// rect has a width and height of its own that must not be taken for the picture's.
std::string svg(const std::string& attributes) {
  return "<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
         "><rect width=\"1\" height=\"1\"/></svg>\n";
}

std::string png(std::uint32_t w, std::uint32_t h) {
  // The length is passed because the literal contains zero bytes, at the first of which a plain
  // string conversion would stop.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores its numbers with the highest byte first: 400 becomes 00 00 01 90.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  s += std::string("\x08\x06\0\0\0", 5);
  // The result ends after 29 bytes, with no checksum and no pixels, so it can be measured but not
  // decoded.
  return s;
}

TEST(AssetRegistry, ImageSizesWithoutDecoding) {
  TempFolder dir;
  // A size in percent falls back on the viewBox, where 10.6 is rounded to 11, and stroke-width
  // must not be mistaken for width. The PNG cut at 20 bytes still has its width but has lost its
  // height. A width of 0xffffffff does not fit an int, and the file then counts as 0 by 0 although
  // its height is valid.
  const std::vector<std::tuple<std::string, std::string, int, int>> cases = {
      {"a.svg", svg("width=\"120\" height=\"80\""), 120, 80},
      {"b.svg", svg("width='64px' height='32px'"), 64, 32},
      {"c.svg", svg("viewBox=\"0 0 450 270\""), 450, 270},
      {"d.svg", svg("width=\"100%\" height=\"100%\" viewBox=\"0,0,10.6,20\""), 11, 20},
      {"e.svg", svg("stroke-width=\"3\" width=\"30\" height=\"9\""), 30, 9},
      {"f.png", png(400, 270), 400, 270},
      {"broken.svg", "<svg width=\"oops\">", 0, 0},
      {"nosvg.svg", "<html/>", 0, 0},
      {"short.png", png(4, 4).substr(0, 20), 0, 0},
      {"huge.png", png(0xffffffffu, 1), 0, 0},
  };
  for (const auto& [name, content, w, h] : cases) {
    writeRaw(dir / name, content);
    // Starting at -1 shows that the zeros for unreadable files are really written by the call.
    int width = -1, height = -1;
    AssetRegistry::imageSize(dir / name, width, height);
    EXPECT_EQ(width, w) << name;
    EXPECT_EQ(height, h) << name;
  }
}

TEST(AssetRegistry, SpritesFramesAndSounds) {
  TempFolder dir;
  writeRaw(dir / "sprites/SPR_LOGO.svg", svg("width=\"200\" height=\"100\""));
  writeRaw(dir / "sprites/anim/SPR_E3_ESECUZIONE_0.svg", svg("width=\"300\" height=\"400\""));
  writeRaw(dir / "sprites/anim/SPR_E3_ESECUZIONE_1.svg", svg("width=\"300\" height=\"400\""));
  writeRaw(dir / "sprites/anim/SPR_E3_ESECUZIONE_2.svg", svg("width=\"300\" height=\"400\""));
  writeRaw(dir / "sprites/anim/SPR_E3_ESECUZIONE_4.svg", svg("width=\"300\" height=\"400\""));  // after a gap
  writeRaw(dir / "sprites/SPR_ICONA_2.png", png(50, 50));
  writeRaw(dir / "sprites/readme.txt", "not a picture");
  writeRaw(dir / "sounds/clock.wav", "RIFF");
  writeRaw(dir / "sounds/uno_it.ogg", "OggS");
  writeRaw(dir / "sounds/notes.mp3", "");

  AssetRegistry reg;
  reg.scanSprites(dir / "sprites");
  reg.scanSounds(dir / "sounds");
  // A folder that does not exist is passed over, and what was registered before stays.
  reg.scanSprites(dir / "missing-folder");

  EXPECT_TRUE(reg.isSprite("SPR_LOGO"));
  EXPECT_EQ(reg.width("SPR_LOGO"), 200);
  EXPECT_EQ(reg.height("SPR_LOGO"), 100);
  EXPECT_EQ(reg.frameCount("SPR_LOGO"), 1);
  // Frames are counted from _0 up to the first missing number, so the file ending in _4 is not
  // part of the strip.
  EXPECT_EQ(reg.frameCount("SPR_E3_ESECUZIONE"), 3);
  EXPECT_EQ(reg.width("SPR_E3_ESECUZIONE"), 300);
  EXPECT_EQ(reg.frameCount("SPR_ICONA"), 0);  // no _0: a plain name that ends in a number
  EXPECT_TRUE(reg.isSprite("SPR_ICONA_2"));
  EXPECT_FALSE(reg.exists("readme"));

  EXPECT_TRUE(reg.isSound("clock"));
  EXPECT_TRUE(reg.isSound("uno_it"));
  EXPECT_FALSE(reg.isSound("notes"));
  // Each kind has its own question: a name known as a sprite is not a sound.
  EXPECT_FALSE(reg.isSound("SPR_LOGO"));
  EXPECT_EQ(reg.sound("clock")->filename(), "clock.wav");
  EXPECT_FALSE(reg.sound("nothing"));

  EXPECT_FALSE(reg.exists("OBJ_MAIN_HOME"));
  // Objects have no file to be found by a scan, so their names are added by hand. exists() then
  // answers for them as it does for the other kinds.
  reg.addObject("OBJ_MAIN_HOME");
  EXPECT_TRUE(reg.exists("OBJ_MAIN_HOME"));
  EXPECT_TRUE(reg.isObject("OBJ_MAIN_HOME"));
  EXPECT_FALSE(reg.isSprite("OBJ_MAIN_HOME"));

  // Unknown names give 0 or null, so a caller can ask without checking first.
  EXPECT_EQ(reg.width("absent"), 0);
  EXPECT_EQ(reg.sprite("absent"), nullptr);
}

// A folder with the generator's index is registered from the index alone: sizes and origins
// from there, frames by name, and a file the index does not list is not the folder's.
TEST(AssetRegistry, TheGeneratorsIndexIsTheFoldersList) {
  TempFolder dir;
  const auto sprites = dir / "sprites";
  // The files say 10 by 10 and the index says otherwise, so the sizes below tell which of the two
  // was read.
  writeRaw(sprites / "SPR_LISTED.svg", svg("width=\"10\" height=\"10\""));
  writeRaw(sprites / "SPR_STRIP_0.svg", svg("width=\"10\" height=\"10\""));
  writeRaw(sprites / "SPR_STRIP_1.svg", svg("width=\"10\" height=\"10\""));
  writeRaw(sprites / "SPR_UNLISTED.svg", svg("width=\"30\" height=\"40\""));
  // The last row lacks columns and has a width that is no number. It is dropped while the rows
  // before it stay valid.
  writeRaw(sprites / "INDEX.tsv",
           "name\twidth\theight\torigin_x\torigin_y\trole\n"
           "SPR_LISTED\t120\t60\t60\t30\ta listed picture\n"
           "SPR_STRIP_0\t300\t200\t150\t100\tframe 0\n"
           "SPR_STRIP_1\t300\t200\t150\t100\tframe 1\n"
           "SPR_BROKEN\tx\t5\n");

  AssetRegistry reg;
  reg.scanSprites(sprites);
  const SpriteAsset* listed = reg.sprite("SPR_LISTED");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->width, 120);  // the index's, not the file's 10
  EXPECT_EQ(listed->height, 60);
  EXPECT_FLOAT_EQ(listed->originX, 60);
  EXPECT_FLOAT_EQ(listed->originY, 30);
  // The index lists bare names, yet the frame must hold the full path of the picture on disk.
  EXPECT_EQ(listed->frames, std::vector<std::filesystem::path>{sprites / "SPR_LISTED.svg"});
  const SpriteAsset* strip = reg.sprite("SPR_STRIP");  // a strip takes its first frame's size
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->frames.size(), 2u);
  EXPECT_EQ(strip->width, 300);
  EXPECT_FALSE(reg.isSprite("SPR_UNLISTED"));
  EXPECT_FALSE(reg.isSprite("SPR_BROKEN"));
  EXPECT_FALSE(reg.isSprite("INDEX"));

  // Without an index the folder is walked and each picture opened.
  std::filesystem::remove(sprites / "INDEX.tsv");
  // A new registry, so that nothing learned from the index can carry over into the walk.
  AssetRegistry walked;
  walked.scanSprites(sprites);
  EXPECT_EQ(walked.width("SPR_UNLISTED"), 30);
  EXPECT_EQ(walked.width("SPR_LISTED"), 10);
  EXPECT_EQ(walked.frameCount("SPR_STRIP"), 2);
}

TEST(AssetRegistry, LaterFoldersAndRunTimePicturesWin) {
  TempFolder dir;
  writeRaw(dir / "a/SPR_X.svg", svg("width=\"10\" height=\"10\""));
  // The same name with another file type: the extension is not part of a sprite's name, so this
  // replaces the one from the first folder.
  writeRaw(dir / "b/SPR_X.png", png(20, 30));
  AssetRegistry reg;
  reg.scanSprites(dir / "a");
  reg.scanSprites(dir / "b");
  EXPECT_EQ(reg.width("SPR_X"), 20);
  SpriteAsset photo;
  // This file is never written, so the size reported below can come from nowhere but the fields
  // set here.
  photo.frames.push_back(dir / "cache/photo.jpg");
  photo.width = 400;
  photo.height = 270;
  reg.addSprite("IMG_1", photo);
  EXPECT_TRUE(reg.isSprite("IMG_1"));
  EXPECT_EQ(reg.height("IMG_1"), 270);
}

TEST(AssetRegistry, FontTable) {
  const std::string os = "/usr/share/fonts/truetype/open-sans/";
  const std::string rb = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
  // The number in a name is a size in points, and the pixel size is 4/3 of it, rounded: 18 gives
  // 24, 14 gives 18.67 and so 19, 22 gives 29.33 and so 29.
  const std::vector<std::tuple<std::string, std::string, int>> known = {
      {"OpenSans18", os + "OpenSans-Regular.ttf", 24},
      {"OpenSans14bold", os + "OpenSans-Bold.ttf", 19},
      {"OpenSans30light", os + "OpenSans-Light.ttf", 40},
      {"OpenSans12italic", os + "OpenSans-Italic.ttf", 16},
      {"OpenSans22semibold", os + "OpenSans-Semibold.ttf", 29},
      {"RobotoThinNumeri71", rb + "Roboto-Thin.ttf", 95},
      {"RobotoThin40", rb + "Roboto-Thin.ttf", 53},
      {"RobotoLight20", rb + "Roboto-Light.ttf", 27},
      {"Roboto16", rb + "Roboto-Regular.ttf", 21},
      {"Roboto16bold", rb + "Roboto-Bold.ttf", 21},
  };
  for (const auto& [name, file, px] : known) {
    auto f = AssetRegistry::font(name);
    // An unknown name gives an empty result, so this has to stop the test before the result is
    // read.
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(f->file, file) << name;
    EXPECT_EQ(f->pixelSize, px) << name;
  }
  // Names with no size, a zero, negative or far too large size, an unknown style or family, or the
  // wrong letter case are all refused.
  for (std::string_view bad : {"", "OpenSans", "OpenSans0", "OpenSans18heavy", "Arial12", "opensans18", "OpenSans-5",
                               "RobotoThinNumeri", "OpenSans99999"})
    EXPECT_FALSE(AssetRegistry::font(bad)) << bad;
}

TEST(AssetRegistry, FontFilesOfTheAppsFacesAreInstalled) {
  // Depends on the machine: it fails where the font packages are not installed at the paths in the
  // table above.
  for (std::string_view name : {"OpenSans18", "OpenSans14bold", "RobotoThinNumeri71"})
    EXPECT_TRUE(std::filesystem::exists(AssetRegistry::font(name)->file)) << name;
}

}  // namespace
