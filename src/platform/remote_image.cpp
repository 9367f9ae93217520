/*
 * Turns downloaded bytes into registered sprites. A request only starts a download and returns its
 * id; the work happens when the owner polls, where each HTTP answer becomes one image event. A
 * finished answer passes through a fixed chain: size from the header, limit check, trial decode,
 * write to the cache directory, registration. The first step that fails ends the chain with status
 * -1, so a sprite name is handed out only once its file is written.
 */
#include "platform/remote_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/text_file.h"

namespace {

// Names the cache file after its content, since the URL's own ending is not consulted.
std::string_view extensionFor(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return ".png";
  if (bytes.starts_with("\xFF\xD8")) return ".jpg";
  if (bytes.starts_with("GIF8")) return ".gif";
  if (bytes.size() > 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return ".webp";
  return ".img";
}

// Unsigned reads at `at`; the caller checks the length first.
unsigned byteAt(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
unsigned be16(std::string_view b, std::size_t at) { return byteAt(b, at) << 8 | byteAt(b, at + 1); }
unsigned le16(std::string_view b, std::size_t at) { return byteAt(b, at) | byteAt(b, at + 1) << 8; }
unsigned le24(std::string_view b, std::size_t at) { return le16(b, at) | byteAt(b, at + 2) << 16; }
unsigned be32(std::string_view b, std::size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

std::optional<PictureSize> sized(unsigned w, unsigned h) {
  // The upper bound keeps both casts to int in range, as a 32-bit PNG field can hold more than an
  // int.
  if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureSize> pngSize(std::string_view b) {
  // Signature, then the IHDR chunk first: length, "IHDR", width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return sized(be32(b, 16), be32(b, 20));
}

std::optional<PictureSize> jpegSize(std::string_view b) {
  std::size_t at = 2;
  // Each turn needs four bytes: the 0xFF, the marker and the two-byte segment length.
  while (at + 4 <= b.size()) {
    if (byteAt(b, at) != 0xFF) return std::nullopt;
    const unsigned marker = byteAt(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    const unsigned length = be16(b, at + 2);
    // Start of frame (every kind but the huffman, arithmetic and restart tables): height, width.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Counted from the marker, height sits at bytes 5-6 and width at 7-8, so nine bytes must be
      // present.
      if (length < 7 || at + 9 > b.size()) return std::nullopt;
      return sized(be16(b, at + 7), be16(b, at + 5));
    }
    // The length counts its own two bytes but not the marker, so less than 2 is malformed. A
    // length of 16 moves `at` by 18.
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PictureSize> gifSize(std::string_view b) {
  if (b.size() < 13) return std::nullopt;
  unsigned w = le16(b, 6), h = le16(b, 8);
  // The first frame may be larger than the logical screen: walk to its descriptor.
  std::size_t at = 13;
  // The low three bits n give 2^(n+1) colours of three bytes each: n = 7 skips 768 bytes.
  if (byteAt(b, 10) & 0x80) at += 3u << ((byteAt(b, 10) & 7) + 1);  // global colour table
  while (at < b.size()) {
    const unsigned block = byteAt(b, at);
    if (block == 0x2C) {  // image descriptor: left, top, width, height
      if (at + 9 > b.size()) return std::nullopt;
      w = std::max(w, le16(b, at + 5));
      h = std::max(h, le16(b, at + 7));
      return sized(w, h);
    }
    if (block != 0x21 || at + 2 > b.size()) return std::nullopt;  // only extensions come first
    // Steps over the 0x21 and the label. Each sub-block is a length byte plus that many bytes, and
    // a zero length ends the list; the increment after the loop passes that zero.
    at += 2;
    while (at < b.size() && byteAt(b, at) != 0) at += 1 + byteAt(b, at);  // sub-blocks
    ++at;
  }
  return std::nullopt;
}

std::optional<PictureSize> webpSize(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8 ") {
    // The lossy form has a three-byte start code before its sides, whose top two bits are scaling
    // flags and are masked off.
    if (be16(b, 23) != 0x9D01 || byteAt(b, 25) != 0x2A) return std::nullopt;
    return sized(le16(b, 26) & 0x3FFF, le16(b, 28) & 0x3FFF);
  }
  if (chunk == "VP8L") {
    if (byteAt(b, 20) != 0x2F) return std::nullopt;
    // The lossless form packs both sides, each less one, into 14 bits: width in bits 0-13, height
    // in bits 14-27. All zero bits therefore mean 1x1.
    const unsigned bits = le16(b, 21) | le16(b, 23) << 16;
    return sized((bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1);
  }
  if (chunk == "VP8X") return sized(le24(b, 24) + 1, le24(b, 27) + 1);
  return std::nullopt;
}

}  // namespace

std::string remoteImageAssetName(int id) { return "REMOTE_IMAGE_" + std::to_string(id); }

std::optional<PictureSize> pictureSize(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return pngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gifSize(bytes);
  if (bytes.size() > 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return webpSize(bytes);
  return std::nullopt;
}

SdlRemoteImageLoader::SdlRemoteImageLoader(Diagnostics& diag, AssetRegistry& assets, std::filesystem::path cacheDir,
                                           HttpLimits limits)
    : diag_(diag), assets_(assets), cacheDir_(std::move(cacheDir)), http_(diag, limits) {}

int SdlRemoteImageLoader::load(const std::string& url) { return http_.get(url); }

std::vector<ImageEvent> SdlRemoteImageLoader::poll() {
  std::vector<ImageEvent> out;
  for (const HttpEvent& answer : http_.poll()) out.push_back(finish(answer));
  return out;
}

ImageEvent SdlRemoteImageLoader::finish(const HttpEvent& answer) {
  // Any status other than finished is passed on unchanged, and its body is not looked at.
  ImageEvent e{answer.id, answer.status == kHttpFinished ? 0 : answer.status, ""};
  if (e.status != 0) return e;
  const std::optional<PictureSize> size = pictureSize(answer.body);
  if (!size || size->width > kMaxSide || size->height > kMaxSide) {
    diag_.line("Immagine rifiutata prima di decodificarla: " + std::to_string(answer.id) +
               (size ? " (" + std::to_string(size->width) + "x" + std::to_string(size->height) + ")" : ""));
    e.status = -1;
    return e;
  }
  // Only bytes SDL_image can decode count as a picture.
  SDL_RWops* rw = SDL_RWFromConstMem(answer.body.data(), static_cast<int>(answer.body.size()));
  // The 1 makes SDL_image close the stream, also on failure. The surface serves only as proof and
  // for its size; what is stored are the original bytes.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    diag_.line("Immagine non valida: " + std::to_string(answer.id));
    e.status = -1;
    return e;
  }
  SpriteAsset asset;
  asset.width = surface->w;
  asset.height = surface->h;
  SDL_FreeSurface(surface);

  std::error_code ec;
  // The error is not examined here: without a directory the write below fails and reports it.
  std::filesystem::create_directories(cacheDir_, ec);
  std::filesystem::path file =
      cacheDir_ / (remoteImageAssetName(answer.id) + std::string(extensionFor(answer.body)));
  if (!writeFileAtomically(file, answer.body)) {
    diag_.line("Immagine non salvata: " + std::to_string(answer.id));
    e.status = -1;
    return e;
  }
  asset.frames.push_back(file);
  // For id 7 and PNG bytes the sprite is REMOTE_IMAGE_7 and its only frame is the file
  // REMOTE_IMAGE_7.png.
  e.name = remoteImageAssetName(answer.id);
  assets_.addSprite(e.name, std::move(asset));
  return e;
}
