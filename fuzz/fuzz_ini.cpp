// Stored settings and shipped data files: any bytes parse without harm, whatever was read is
// written back to the same content, and any value survives its escaping.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini_file.h"

namespace {

std::string snapshot(const IniFile& ini) {
  std::string out;
  for (const auto& s : ini.sections()) {
    out += "[" + s + "]\n";
    for (const auto& k : ini.keys(s)) out += k + "=" + ini_value::encode(ini.readText(s, k, "")) + "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string value(text);
  std::string stored = ini_value::encode(value);
  if (ini_value::decode(stored) != value) std::abort();
  for (char c : stored)
    if (c == '\n' || c == '\r') std::abort();

  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.loadText(text);
  std::string first = snapshot(ini);
  IniFile again(diag);
  again.loadText(ini.toText());
  if (snapshot(again) != first) std::abort();
  return 0;
}
