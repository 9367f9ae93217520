#pragma once
#include <string>
#include <string_view>
#include <vector>

// One line of a tour script, parsed.
struct TourCommand {
  enum class Op {
    Wait, Press, Move, Release, Tap, TapText, Drag, Back, RClick, Shot, ExpectRoom, ExpectText,
    Print, PrintRoom, Set, Goto, Routine, Ini, Map, ExpectMap, AdvanceDays, ExpectSound, ExpectNoSound,
    WaitHttp, Quit
  };
  Op op = Op::Wait;
  int line = 0;
  std::vector<float> numbers;  // coordinates, frame counts
  std::vector<std::string> words;  // names, texts
};

struct TourParse {
  std::vector<TourCommand> commands;
  std::string error;  // empty when every line parsed; else "line N: ..."
};

// Parses a whole script: one command a line, '#' starts a comment line, blank lines skipped.
TourParse parseTourScript(std::string_view text);
