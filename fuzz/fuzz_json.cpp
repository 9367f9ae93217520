// Outside JSON (articles feed, social answers): any bytes decode to a map or to nothing.
#include <cstdint>
#include <cstdlib>

#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto decoded = decodeJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (decoded && !decoded->is_object()) std::abort();
  return 0;
}
