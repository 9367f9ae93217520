#pragma once
// A valid PNG of any size that stays small on disk: one-bit grey, every pixel black, its zero
// rows deflated as back-references. 20000 x 20000 takes about 300 KB of file and would decode to
// gigabytes, which is what a loader must refuse before decoding.
#include <array>
#include <cstdint>
#include <string>

namespace picture_bytes {

inline std::uint32_t crc32(const std::string& data) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : data) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

inline void be32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>(v >> s & 0xFF);
}

inline void chunk(std::string& png, const char* type, const std::string& data) {
  be32(png, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + data;
  png += body;
  be32(png, crc32(body));
}

// Deflate bits, least significant first; Huffman codes go in most significant bit first.
struct Bits {
  std::string out;
  std::uint32_t acc = 0;
  int used = 0;
  void put(std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
      acc |= (v >> i & 1u) << used;
      if (++used == 8) flush();
    }
  }
  void code(std::uint32_t c, int n) {
    for (int i = n - 1; i >= 0; --i) put(c >> i & 1u, 1);
  }
  void flush() {
    out += static_cast<char>(acc);
    acc = 0;
    used = 0;
  }
};

// A zlib stream of `n` zero bytes in one fixed-Huffman block.
inline std::string zeros(std::uint64_t n) {
  Bits b;
  b.put(1, 1);  // last block
  b.put(1, 2);  // fixed codes
  std::uint64_t left = n;
  if (left > 0) {
    b.code(0x30, 8);  // literal 0
    --left;
  }
  while (left >= 258) {
    b.code(0xC5, 8);  // length 258 (symbol 285)
    b.code(0, 5);     // distance 1
    left -= 258;
  }
  while (left-- > 0) b.code(0x30, 8);
  b.code(0, 7);  // end of block
  if (b.used) b.flush();
  std::string z = "\x78\x01";
  z += b.out;
  be32(z, static_cast<std::uint32_t>((n % 65521) << 16 | 1));  // adler-32 of zeros
  return z;
}

inline std::string blankPng(std::uint32_t w, std::uint32_t h) {
  std::string png = "\x89PNG\r\n\x1A\n";
  std::string ihdr;
  be32(ihdr, w);
  be32(ihdr, h);
  ihdr += std::string("\x01\x00\x00\x00\x00", 5);  // one bit, grey, deflate, no filter, no interlace
  chunk(png, "IHDR", ihdr);
  const std::uint64_t row = 1 + (static_cast<std::uint64_t>(w) + 7) / 8;
  chunk(png, "IDAT", zeros(row * h));
  chunk(png, "IEND", "");
  return png;
}

}  // namespace picture_bytes
