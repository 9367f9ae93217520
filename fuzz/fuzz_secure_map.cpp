// Protected map files: any bytes are refused or read, never trusted half-way; a map that was
// read encodes to a file that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/secure_map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto map = secure_map::decode(text)) {
    auto back = secure_map::decode(secure_map::encode(*map));
    if (!back || *back != *map) std::abort();
  }
  // Also let the fuzzer reach the body parser past the digest check.
  ValueMap seeded;
  seeded[std::string(text.substr(0, 16))] = std::string(text.substr(std::min<std::size_t>(16, size)));
  auto back = secure_map::decode(secure_map::encode(seeded));
  if (!back || back->size() != 1) std::abort();
  return 0;
}
