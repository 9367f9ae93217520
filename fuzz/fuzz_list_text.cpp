// List values come back from the settings store: any text decodes without harm, and a list
// that decoded serialises back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/list_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RecordingDiagnostics diag;
  auto list = listFromText(text, diag);
  if (diag.lines.size() > 1) std::abort();
  if (!list.empty() && listFromText(listToText(list), diag) != list) std::abort();
  return 0;
}
