#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FontFace {
  std::filesystem::path file;
  int pixelSize = 24;
};

struct SpriteAsset {
  std::vector<std::filesystem::path> frames;  // one file a frame
  int width = 0, height = 0;                  // of the first frame, in logical units
  float originX = 0, originY = 0;             // drawing origin within the picture (SVG: viewBox 0,0)
};

// Finds images, sounds and fonts by name. Sprites are SVG or PNG files whose stem is the
// asset name (frames as NAME_0, NAME_1 ...); sounds are WAV/OGG files, shipped or generated.
class AssetRegistry {
 public:
  // Scans the given folders (later folders win for a name found twice).
  void scanSprites(const std::filesystem::path& folder);
  void scanSounds(const std::filesystem::path& folder);
  void addSprite(std::string name, SpriteAsset asset);  // pictures loaded at run time
  void addObject(std::string name);                     // object classes the app registers


  bool exists(std::string_view name) const;  // any kind
  bool isSprite(std::string_view name) const;
  bool isSound(std::string_view name) const;
  bool isObject(std::string_view name) const;
  const SpriteAsset* sprite(std::string_view name) const;
  std::optional<std::filesystem::path> sound(std::string_view name) const;
  int frameCount(std::string_view name) const;  // 0 when absent
  int width(std::string_view name) const;
  int height(std::string_view name) const;

  // The app's font names (OpenSans18, OpenSans14bold, RobotoThinNumeri71 ...).
  // Face + size in points + optional style: OpenSans<N>[bold|light|italic|semibold|...],
  // Roboto<N>[style], RobotoThin<N>, RobotoLight<N>, RobotoThinNumeri<N>. Pixel size is
  // round(points * 4 / 3). Unknown names give nothing.
  static std::optional<FontFace> font(std::string_view name);
  // The faces that stand in, glyph by glyph, for what font `name` lacks (names from the social
  // network in other scripts, emoji), in the order they are tried, at the same pixel size and
  // weight where the face has it. Only files present on this machine are listed: a missing
  // package leaves its script to the next face, or to the app's own face.
  static std::vector<FontFace> fallbackFonts(std::string_view name);

  // Picture size without decoding it: SVG width/height (or viewBox), PNG header. 0,0 if unknown.
  // A picture's size and origin from its own file (what the generator's index must agree with).
  static SpriteAsset readPicture(const std::filesystem::path& file);
  static bool imageSize(const std::filesystem::path& file, int& width, int& height);

 private:
  // Looked up by name on every sprite draw, so hashed rather than ordered.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, SpriteAsset, NameHash, std::equal_to<>> sprites_;
  std::map<std::string, std::filesystem::path, std::less<>> sounds_;
  std::set<std::string, std::less<>> objects_;
};
