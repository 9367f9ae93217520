#include "platform/asset_registry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <string_view>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// At most `limit` bytes from the start; the buffer is no larger than the file, since a scan
// reads hundreds of small pictures.
std::string readHead(const fs::path& file, std::size_t limit) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!ec) limit = static_cast<std::size_t>(std::min<std::uintmax_t>(limit, size));
  std::ifstream in(file, std::ios::binary);
  std::string head(limit, '\0');
  in.read(head.data(), static_cast<std::streamsize>(limit));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// The root element of an SVG is looked for this far into the file.
constexpr std::size_t kSvgHead = 64 * 1024;

// ---- PNG: width and height are the first fields of the IHDR chunk ----
bool pngSize(const std::string& head, int& w, int& h) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (head.size() < 24 || head.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8) != 0 ||
      head.compare(12, 4, "IHDR") != 0)
    return false;
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(head[at + i]);
    return v;
  };
  std::uint32_t pw = be32(16), ph = be32(20);
  if (pw == 0 || ph == 0 || pw > 1u << 16 || ph > 1u << 16) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// ---- SVG: the root element's width/height, else its viewBox ----
std::string_view attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    bool boundary = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (boundary && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        std::size_t end = tag.find(tag[p], p + 1);
        if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
      }
      return {};
    }
    at = p;
  }
  return {};
}

// A length in user units; percentages and unknown units give 0.
double svgLength(std::string_view v) {
  std::string text(v);
  char* end = nullptr;
  double n = std::strtod(text.c_str(), &end);
  std::string unit = end ? lower(std::string_view(end)) : "";
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  if (!std::isfinite(n) || n <= 0 || end == text.c_str()) return 0;
  if (unit.empty() || unit == "px") return n;
  if (unit == "pt") return n * 4 / 3;
  return 0;
}

// The attributes of the root <svg ...> element; empty when there is none.
std::string_view svgRootTag(const std::string& head) {
  std::size_t start = head.find("<svg");
  std::size_t end = start == std::string::npos ? start : head.find('>', start);
  if (end == std::string::npos) return {};
  return std::string_view(head.data() + start + 4, end - start - 4);
}

// viewBox="minX minY width height" (commas allowed); false unless all four are finite numbers.
bool viewBox(std::string_view tag, double (&values)[4]) {
  std::string box(attribute(tag, "viewBox"));
  for (char& c : box)
    if (c == ',') c = ' ';
  const char* p = box.c_str();
  for (double& value : values) {
    char* next = nullptr;
    value = std::strtod(p, &next);
    if (next == p || !std::isfinite(value)) return false;
    p = next;
  }
  return true;
}

bool svgSize(const std::string& head, int& w, int& h) {
  std::string_view tag = svgRootTag(head);
  if (tag.empty()) return false;
  double width = svgLength(attribute(tag, "width"));
  double height = svgLength(attribute(tag, "height"));
  if (width <= 0 || height <= 0) {
    double box[4];
    if (!viewBox(tag, box)) return false;
    width = box[2];
    height = box[3];
  }
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0 || width > 65536 ||
      height > 65536)
    return false;
  w = static_cast<int>(std::lround(width));
  h = static_cast<int>(std::lround(height));
  return w > 0 && h > 0;
}

// The drawing origin of an SVG is the point (0, 0) of its viewBox: "-w/2 -h/2 w h" is a centred
// picture, "0 0 w h" (or no viewBox) a top-left one. Scaled when width/height differ from the box.
void svgOrigin(const std::string& head, int width, int height, float& ox, float& oy) {
  ox = oy = 0;
  double box[4];
  if (!viewBox(svgRootTag(head), box)) return;
  double sx = box[2] > 0 && width > 0 ? width / box[2] : 1, sy = box[3] > 0 && height > 0 ? height / box[3] : 1;
  ox = static_cast<float>(-box[0] * sx);
  oy = static_cast<float>(-box[1] * sy);
}

bool hasExtension(const fs::path& p, std::initializer_list<std::string_view> exts) {
  std::string e = lower(p.extension().string());
  for (auto x : exts)
    if (e == x) return true;
  return false;
}

// "NAME_12" -> NAME, 12
bool frameName(const std::string& stem, std::string& base, int& index) {
  std::size_t us = stem.rfind('_');
  if (us == std::string::npos || us == 0 || us + 1 == stem.size() || stem.size() - us > 5) return false;
  index = 0;
  for (std::size_t i = us + 1; i < stem.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return false;
    index = index * 10 + (stem[i] - '0');
  }
  base = stem.substr(0, us);
  return true;
}

template <class Fn>
void eachFile(const fs::path& folder, Fn fn) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) fn(it->path());
  }
}

// The picture generator's list of what it wrote: name, width, height, origin x, origin y (and a
// note), one picture a line under a header line. Pictures it lists need not be opened at start-up.
struct IndexedSize {
  int width = 0, height = 0;
  float originX = 0, originY = 0;
};

std::map<std::string, IndexedSize, std::less<>> readIndex(const fs::path& file) {
  std::map<std::string, IndexedSize, std::less<>> out;
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line)) return out;  // the header
  while (std::getline(in, line)) {
    std::array<std::string_view, 5> f;
    std::string_view rest = line;
    std::size_t n = 0;
    for (; n < f.size(); ++n) {
      const std::size_t tab = rest.find('\t');
      f[n] = rest.substr(0, tab);
      if (tab == std::string_view::npos) {
        ++n;
        break;
      }
      rest.remove_prefix(tab + 1);
    }
    if (n < f.size() || f[0].empty()) continue;
    IndexedSize s;
    const auto number = [](std::string_view t, auto& v) {
      return !t.empty() && std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc();
    };
    if (number(f[1], s.width) && number(f[2], s.height) && number(f[3], s.originX) && number(f[4], s.originY) &&
        s.width > 0 && s.height > 0)
      out.emplace(std::string(f[0]), s);
  }
  return out;
}

}  // namespace

SpriteAsset AssetRegistry::readPicture(const fs::path& file) {
  SpriteAsset a;
  a.frames.push_back(file);
  if (hasExtension(file, {".svg"})) {
    const std::string head = readHead(file, kSvgHead);  // size and origin from the same read
    svgSize(head, a.width, a.height);
    svgOrigin(head, a.width, a.height, a.originX, a.originY);
  } else {
    imageSize(file, a.width, a.height);
  }
  return a;
}

bool AssetRegistry::imageSize(const fs::path& file, int& width, int& height) {
  width = height = 0;
  if (hasExtension(file, {".png"})) return pngSize(readHead(file, 32), width, height);
  if (hasExtension(file, {".svg"})) return svgSize(readHead(file, kSvgHead), width, height);
  return false;
}

void AssetRegistry::scanSprites(const fs::path& folder) {
  // The generator writes its index with its pictures (the shipped-assets test holds the folder to
  // it): a folder with an index is read from the index alone, without walking its files or
  // opening a picture; any other folder is walked and each picture opened once.
  const auto index = readIndex(folder / "INDEX.tsv");
  std::map<std::string, fs::path> files;
  if (!index.empty()) {
    for (const auto& [name, size] : index) files[name] = folder / (name + ".svg");
  } else {
    eachFile(folder, [&](const fs::path& p) {
      if (hasExtension(p, {".svg", ".png"})) files[p.stem().string()] = p;
    });
  }
  auto single = [&](const fs::path& p) {
    if (auto it = index.find(p.stem().string()); it != index.end()) {
      SpriteAsset a;
      a.frames.push_back(p);
      a.width = it->second.width;
      a.height = it->second.height;
      a.originX = it->second.originX;
      a.originY = it->second.originY;
      return a;
    }
    return readPicture(p);
  };
  for (const auto& [stem, path] : files) sprites_.insert_or_assign(stem, single(path));
  // NAME_0, NAME_1 ... make the frames of NAME, as far as they run without a gap.
  for (const auto& [stem, path] : files) {
    std::string base;
    int index = 0;
    if (!frameName(stem, base, index) || index != 0) continue;
    SpriteAsset strip = sprites_.find(stem)->second;  // frame 0, read just above
    for (int n = 1;; ++n) {
      auto next = files.find(base + "_" + std::to_string(n));
      if (next == files.end()) break;
      strip.frames.push_back(next->second);
    }
    sprites_.insert_or_assign(base, std::move(strip));
  }
}

void AssetRegistry::scanSounds(const fs::path& folder) {
  eachFile(folder, [&](const fs::path& p) {
    if (hasExtension(p, {".wav", ".ogg"})) sounds_.insert_or_assign(p.stem().string(), p);
  });
}

void AssetRegistry::addSprite(std::string name, SpriteAsset asset) {
  sprites_.insert_or_assign(std::move(name), std::move(asset));
}

void AssetRegistry::addObject(std::string name) { objects_.insert(std::move(name)); }

bool AssetRegistry::exists(std::string_view name) const {
  return isSprite(name) || isSound(name) || isObject(name);
}
bool AssetRegistry::isSprite(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
bool AssetRegistry::isSound(std::string_view name) const { return sounds_.find(name) != sounds_.end(); }
bool AssetRegistry::isObject(std::string_view name) const { return objects_.find(name) != objects_.end(); }

const SpriteAsset* AssetRegistry::sprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::optional<fs::path> AssetRegistry::sound(std::string_view name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return std::nullopt;
  return it->second;
}

int AssetRegistry::frameCount(std::string_view name) const {
  const SpriteAsset* s = sprite(name);
  return s ? static_cast<int>(s->frames.size()) : 0;
}
int AssetRegistry::width(std::string_view name) const {
  const SpriteAsset* s = sprite(name);
  return s ? s->width : 0;
}
int AssetRegistry::height(std::string_view name) const {
  const SpriteAsset* s = sprite(name);
  return s ? s->height : 0;
}

// ---- fonts ----

namespace {

constexpr const char* kOpenSansDir = "/usr/share/fonts/truetype/open-sans/";
constexpr const char* kRobotoDir = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";

struct StyleFile {
  std::string_view style;  // lower case, "" = regular
  std::string_view file;
};

constexpr std::array kOpenSansStyles{
    StyleFile{"", "OpenSans-Regular.ttf"},          StyleFile{"bold", "OpenSans-Bold.ttf"},
    StyleFile{"light", "OpenSans-Light.ttf"},       StyleFile{"italic", "OpenSans-Italic.ttf"},
    StyleFile{"semibold", "OpenSans-Semibold.ttf"}, StyleFile{"extrabold", "OpenSans-ExtraBold.ttf"},
    StyleFile{"bolditalic", "OpenSans-BoldItalic.ttf"}, StyleFile{"lightitalic", "OpenSans-LightItalic.ttf"},
    StyleFile{"semibolditalic", "OpenSans-SemiboldItalic.ttf"},
};

constexpr std::array kRobotoStyles{
    StyleFile{"", "Roboto-Regular.ttf"},       StyleFile{"bold", "Roboto-Bold.ttf"},
    StyleFile{"light", "Roboto-Light.ttf"},    StyleFile{"italic", "Roboto-Italic.ttf"},
    StyleFile{"medium", "Roboto-Medium.ttf"},  StyleFile{"black", "Roboto-Black.ttf"},
    StyleFile{"thin", "Roboto-Thin.ttf"},      StyleFile{"bolditalic", "Roboto-BoldItalic.ttf"},
    StyleFile{"lightitalic", "Roboto-LightItalic.ttf"}, StyleFile{"thinitalic", "Roboto-ThinItalic.ttf"},
};

struct Family {
  std::string_view prefix;
  const char* dir;
  const StyleFile* styles;
  std::size_t styleCount;
  std::string_view forcedStyle;  // families named after one weight
};

// Longest prefixes first, so RobotoThinNumeri is not read as RobotoThin + "Numeri".
constexpr std::array kFamilies{
    Family{"RobotoThinNumeri", kRobotoDir, kRobotoStyles.data(), kRobotoStyles.size(), "thin"},
    Family{"RobotoLight", kRobotoDir, kRobotoStyles.data(), kRobotoStyles.size(), "light"},
    Family{"RobotoThin", kRobotoDir, kRobotoStyles.data(), kRobotoStyles.size(), "thin"},
    Family{"Roboto", kRobotoDir, kRobotoStyles.data(), kRobotoStyles.size(), ""},
    Family{"OpenSans", kOpenSansDir, kOpenSansStyles.data(), kOpenSansStyles.size(), ""},
};

}  // namespace

namespace {

// One fallback face: its candidate files, the first present one wins (the packages
// scripts/install-deps installs first, then other Debian packages of the same script).
struct FallbackFace {
  std::array<const char*, 3> regular;
  std::array<const char*, 3> bold;  // nullptr: the regular file serves bold too
};

constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";
constexpr std::array kFallbacks{
    // Arabic
    FallbackFace{{"NotoSansArabicUI-Regular.ttf", "NotoSansArabic-Regular.ttf", "NotoNaskhArabicUI-Regular.ttf"},
                 {"NotoSansArabicUI-Bold.ttf", "NotoSansArabic-Bold.ttf", "NotoNaskhArabicUI-Bold.ttf"}},
    // Devanagari
    FallbackFace{{"NotoSansDevanagariUI-Regular.ttf", "NotoSansDevanagari-Regular.ttf", nullptr},
                 {"NotoSansDevanagariUI-Bold.ttf", "NotoSansDevanagari-Bold.ttf", nullptr}},
    // Hebrew, and the symbols and scripts a broad face carries
    FallbackFace{{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "NotoSansHebrew-Regular.ttf", nullptr},
                 {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "NotoSansHebrew-Bold.ttf", nullptr}},
    // Chinese, Japanese, Korean
    FallbackFace{{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                  "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"},
                 {nullptr, nullptr, nullptr}},
    // Emoji (one colour, drawn in the text's colour like every glyph)
    FallbackFace{{"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
                  "/usr/share/fonts/truetype/ancient-scripts/Symbola.ttf", nullptr},
                 {nullptr, nullptr, nullptr}},
};

std::optional<fs::path> firstPresent(const std::array<const char*, 3>& files) {
  for (const char* f : files) {
    if (!f) continue;
    fs::path p = f[0] == '/' ? fs::path(f) : fs::path(kNoto) / f;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

}  // namespace

std::vector<FontFace> AssetRegistry::fallbackFonts(std::string_view name) {
  std::vector<FontFace> out;
  const std::optional<FontFace> primary = font(name);
  if (!primary) return out;
  const bool bold = lower(name).find("bold") != std::string::npos;
  for (const FallbackFace& f : kFallbacks) {
    std::optional<fs::path> file = bold ? firstPresent(f.bold) : std::nullopt;
    if (!file) file = firstPresent(f.regular);
    if (file) out.push_back(FontFace{*file, primary->pixelSize});
  }
  return out;
}

std::optional<FontFace> AssetRegistry::font(std::string_view name) {
  for (const Family& family : kFamilies) {
    if (!name.starts_with(family.prefix)) continue;
    std::string_view rest = name.substr(family.prefix.size());
    int points = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 4 && std::isdigit(static_cast<unsigned char>(rest[digits])))
      points = points * 10 + (rest[digits++] - '0');
    if (digits == 0 || points == 0 || points > 400) return std::nullopt;
    std::string style = lower(rest.substr(digits));
    if (!family.forcedStyle.empty()) {
      // RobotoThin14italic -> thinitalic
      style = std::string(family.forcedStyle) + style;
    }
    for (std::size_t i = 0; i < family.styleCount; ++i) {
      if (family.styles[i].style != style) continue;
      FontFace face;
      face.file = fs::path(family.dir) / family.styles[i].file;
      face.pixelSize = static_cast<int>(std::lround(points * 4.0 / 3.0));
      return face;
    }
    return std::nullopt;
  }
  return std::nullopt;
}
