/*
 * Turns the text of a tour script into a list of checked commands. The parser cuts the text into
 * lines, takes the first word as the verb and looks it up in a table that says how many numbers
 * and words follow and whether the rest is free text. Range checks come last, once the arguments
 * are known to be there. The first bad line ends the parse, and the commands read before it stay
 * in the result, so a caller has to look at the error before using them.
 */
#include "app/tour_script.h"

#include <charconv>
#include <cmath>

namespace {

// '\r' counts as blank, so scripts with Windows line ends parse the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Cuts the next word off the front of `rest`, so repeated calls walk along the line. An empty
// result means nothing was left.
std::string_view nextWord(std::string_view& rest) {
  rest = trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  std::string_view w = rest.substr(0, end);
  rest.remove_prefix(end);
  return w;
}

bool parseNumber(std::string_view w, float& out) {
  if (w.empty()) return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be used up: "12px" stops at 'p' and is refused. from_chars also reads
  // "inf" and "nan", which isfinite keeps out.
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

struct Shape {
  const char* name;
  TourCommand::Op op;
  int numbers;      // how many numbers follow
  int words;        // how many single words follow (after the numbers)
  bool restIsText;  // the rest of the line is one text (required)
};

// Arguments are read in the order numbers, words, text. With one word and text, "set a b c" gives
// the words "a" and "b c". A new verb needs only a row here, plus a range check below if its
// numbers have limits.
const Shape kShapes[] = {
    {"wait", TourCommand::Op::Wait, 1, 0, false},
    {"press", TourCommand::Op::Press, 2, 0, false},
    {"move", TourCommand::Op::Move, 2, 0, false},
    {"release", TourCommand::Op::Release, 2, 0, false},
    {"tap", TourCommand::Op::Tap, 2, 0, false},
    {"tap-text", TourCommand::Op::TapText, 0, 0, true},
    {"drag", TourCommand::Op::Drag, 5, 0, false},
    {"back", TourCommand::Op::Back, 0, 0, false},
    {"rclick", TourCommand::Op::RClick, 2, 0, false},
    {"shot", TourCommand::Op::Shot, 0, 1, false},
    {"expect-room", TourCommand::Op::ExpectRoom, 0, 1, false},
    {"expect-text", TourCommand::Op::ExpectText, 0, 0, true},
    {"print", TourCommand::Op::Print, 0, 1, false},
    {"print-room", TourCommand::Op::PrintRoom, 0, 0, false},
    {"set", TourCommand::Op::Set, 0, 1, true},
    {"goto", TourCommand::Op::Goto, 0, 1, false},
    {"routine", TourCommand::Op::Routine, 0, 1, false},
    {"ini", TourCommand::Op::Ini, 0, 3, false},
    {"map", TourCommand::Op::Map, 0, 2, false},
    {"expect-map", TourCommand::Op::ExpectMap, 0, 3, false},
    {"advance-days", TourCommand::Op::AdvanceDays, 1, 0, false},
    {"expect-sound", TourCommand::Op::ExpectSound, 0, 1, false},
    {"expect-no-sound", TourCommand::Op::ExpectNoSound, 0, 1, false},
    {"wait-http", TourCommand::Op::WaitHttp, 1, 0, false},
    {"quit", TourCommand::Op::Quit, 0, 0, false},
};

}  // namespace

TourParse parseTourScript(std::string_view text) {
  TourParse out;
  int lineNo = 0;
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a newline gives npos; dropping the whole text then ends the loop.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // Counted before blank and comment lines are skipped, so the number matches the line in an
    // editor.
    ++lineNo;
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;

    std::string_view rest = line;
    std::string_view verb = nextWord(rest);
    const Shape* shape = nullptr;
    for (const auto& s : kShapes)
      if (verb == s.name) shape = &s;
    auto fail = [&](const std::string& why) {
      out.error = "line " + std::to_string(lineNo) + ": " + why + ": " + std::string(line);
      return out;
    };
    if (!shape) return fail("unknown command '" + std::string(verb) + "'");

    TourCommand cmd;
    cmd.op = shape->op;
    cmd.line = lineNo;
    for (int i = 0; i < shape->numbers; ++i) {
      float v;
      if (!parseNumber(nextWord(rest), v)) return fail("expected " + std::to_string(shape->numbers) + " numbers");
      cmd.numbers.push_back(v);
    }
    for (int i = 0; i < shape->words; ++i) {
      std::string_view w = nextWord(rest);
      if (w.empty()) return fail("missing argument");
      cmd.words.emplace_back(w);
    }
    if (shape->restIsText) {
      std::string_view t = trim(rest);
      if (t.empty()) return fail("missing text");
      cmd.words.emplace_back(t);
    } else if (!trim(rest).empty()) {
      return fail("unexpected text after the command");
    }
    // The indexes into `numbers` below are in range because the loop above pushed as many as the
    // table row asks for.
    if (cmd.op == TourCommand::Op::Wait && (cmd.numbers[0] < 0 || cmd.numbers[0] > 1e7))
      return fail("frame count out of range");
    if (cmd.op == TourCommand::Op::AdvanceDays &&
        (cmd.numbers[0] < 1 || cmd.numbers[0] > 36500 || cmd.numbers[0] != std::floor(cmd.numbers[0])))
      return fail("whole days from 1 to 36500");
    if (cmd.op == TourCommand::Op::WaitHttp && (cmd.numbers[0] < 1 || cmd.numbers[0] > 600000))
      return fail("milliseconds from 1 to 600000");
    // The fifth number is the frame count, after the two points: "drag 10 20 30 40 5" moves over 5
    // frames.
    if (cmd.op == TourCommand::Op::Drag && (cmd.numbers[4] < 1 || cmd.numbers[4] > 1e5))
      return fail("frame count out of range");
    out.commands.push_back(std::move(cmd));
  }
  return out;
}
