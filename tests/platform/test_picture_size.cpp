// Picture sizes read from headers alone, without decoding.
#include <gtest/gtest.h>

#include "picture_bytes.h"
#include "platform/remote_image.h"

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// Low byte first: 300 is 0x012C and gives 2C 01, where be16 gives 01 2C. The shift binds tighter
// than the mask.
std::string le16(int v) { return bytes({v & 0xFF, v >> 8 & 0xFF}); }
std::string be16(int v) { return bytes({v >> 8 & 0xFF, v & 0xFF}); }

// The length 16 counts its own two bytes, "JFIF" and ten zeros. The doubled 0xFF is a fill byte
// before the marker, which a reader has to skip. Height comes before width.
std::string jpegHeader(int w, int h) {
  // SOI, an APP0 segment, then a baseline frame header.
  return bytes({0xFF, 0xD8, 0xFF, 0xE0}) + be16(16) + "JFIF" + std::string(10, '\0') + bytes({0xFF, 0xFF, 0xC0}) +
         be16(17) + bytes({8}) + be16(h) + be16(w) + bytes({3});
}

// The colour table and the graphic control block stand between the screen size and the frame size,
// so a reader must step over both to reach the frame.
std::string gifHeader(int screenW, int screenH, int frameW, int frameH) {
  return "GIF89a" + le16(screenW) + le16(screenH) + bytes({0x80, 0, 0}) + std::string(6, '\0') +  // 2-colour table
         bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0}) +                                                  // graphic control
         bytes({0x2C}) + le16(0) + le16(0) + le16(frameW) + le16(frameH) + bytes({0});
}

// The four size bytes stay zero, so these cases pass only if the reader does not rely on them.
std::string riff(const std::string& chunk) { return "RIFF" + std::string(4, '\0') + "WEBP" + chunk; }

}  // namespace

TEST(PictureSize, ReadFromTheHeaderOfEachKind) {
  struct Case {
    const char* what;
    std::string data;
    int w, h;  // 0 = no size
  };
  // The PNG cut at 20 bytes still has its width, at bytes 16 to 19, but no height. The JPEG cut at
  // 24 stops inside the length of its frame segment. For the GIF the larger value of each side
  // counts: 10x10 and 30000x5 give 30000x10. The last two WebP kinds store each side less one: 99
  // and 49 mean 100x50, and 0x4E1F is 19999, so 20000.
  const Case cases[] = {
      {"png", picture_bytes::blankPng(640, 480), 640, 480},
      {"png of 20000", picture_bytes::blankPng(20000, 20000), 20000, 20000},
      {"png cut in its header", picture_bytes::blankPng(640, 480).substr(0, 20), 0, 0},
      {"jpeg after an app segment", jpegHeader(1200, 800), 1200, 800},
      {"jpeg that ends before its frame", jpegHeader(1200, 800).substr(0, 24), 0, 0},
      {"gif", gifHeader(300, 200, 300, 200), 300, 200},
      {"gif whose first frame outgrows the screen", gifHeader(10, 10, 30000, 5), 30000, 10},
      {"webp lossy", riff("VP8 " + std::string(4, '\0') + bytes({0, 0, 0, 0x9D, 0x01, 0x2A}) + le16(320) + le16(240)),
       320, 240},
      {"webp lossless", riff("VP8L" + std::string(4, '\0') + bytes({0x2F}) +
                             bytes({(99) & 0xFF, (99 >> 8) | ((49 & 0x3) << 6), (49 >> 2) & 0xFF, 0}) + "xxxxx"),
       100, 50},
      {"webp extended", riff("VP8X" + std::string(4, '\0') + std::string(4, '\0') + bytes({0x1F, 0x4E, 0}) +
                             bytes({0x0F, 0x27, 0}) + "xx"),
       20000, 10000},
      {"svg", "<svg width='20000' height='20000'></svg>", 0, 0},
      {"text", "not a picture at all", 0, 0},
      {"empty", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto size = pictureSize(c.data);
    if (c.w == 0) {
      EXPECT_FALSE(size.has_value());
      continue;
    }
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, c.w);
    EXPECT_EQ(size->height, c.h);
  }
}
