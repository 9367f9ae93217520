// Tour scripts: any bytes parse without harm; a parsed script has each command's shape, and
// written back out as text it parses to the same commands.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/tour_script.h"

namespace {

// The words must be the ones parseTourScript accepts, since writeBack's text goes straight back to
// it and a mismatch aborts the run.
const char* verb(TourCommand::Op op) {
  using Op = TourCommand::Op;
  switch (op) {
    case Op::Wait: return "wait";
    case Op::Press: return "press";
    case Op::Move: return "move";
    case Op::Release: return "release";
    case Op::Tap: return "tap";
    case Op::Drag: return "drag";
    case Op::Back: return "back";
    case Op::RClick: return "rclick";
    case Op::Shot: return "shot";
    case Op::ExpectRoom: return "expect-room";
    case Op::ExpectText: return "expect-text";
    case Op::Print: return "print";
    case Op::PrintRoom: return "print-room";
    case Op::Set: return "set";
    case Op::Goto: return "goto";
    case Op::Ini: return "ini";
    case Op::Map: return "map";
    case Op::ExpectMap: return "expect-map";
    case Op::Quit: return "quit";
  }
  return nullptr;  // a command newer than this table (-Wswitch names it): not written back
}

// One line per command: the verb, its numbers, then its words, each after a single space. One
// command without a verb gives up the whole script.
std::optional<std::string> writeBack(const TourParse& p) {
  std::string out;
  char buf[32];
  for (const auto& c : p.commands) {
    const char* v = verb(c.op);
    if (!v) return std::nullopt;
    out += v;
    for (float n : c.numbers) {
      // The longest output, such as " -1.17549435e-38", is 16 characters, so 32 bytes are enough;
      // 0.1f is written as 0.100000001.
      std::snprintf(buf, sizeof buf, " %.9g", static_cast<double>(n));  // enough digits to read back the same float
      out += buf;
    }
    for (const auto& w : c.words) out += " " + w;
    out += "\n";
  }
  return out;
}

// Exact float comparison works here because nine digits restore the same value and the caller has
// already ruled out NaN, which never equals itself.
bool sameCommands(const TourParse& a, const TourParse& b) {
  if (a.commands.size() != b.commands.size()) return false;
  for (std::size_t i = 0; i < a.commands.size(); ++i) {
    const auto &x = a.commands[i], &y = b.commands[i];
    if (x.op != y.op || x.numbers != y.numbers || x.words != y.words) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TourParse p = parseTourScript(text);
  if (!p.error.empty()) {
    // A refusal has to begin with "line "; searching from position 0 tests the prefix only.
    if (p.error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  for (const auto& c : p.commands) {
    for (float n : c.numbers)
      if (!std::isfinite(n)) std::abort();
    // An empty word would vanish when written back, and a newline would split its command in two.
    for (const auto& w : c.words)
      if (w.empty() || w.find('\n') != std::string::npos) std::abort();
  }
  std::optional<std::string> back = writeBack(p);
  // No text means a verb was missing, which is not a failure; only the round trip is skipped.
  if (!back) return 0;
  TourParse again = parseTourScript(*back);
  if (!again.error.empty() || !sameCommands(p, again)) std::abort();
  return 0;
}
