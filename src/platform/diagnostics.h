#pragma once
#include <string>
#include <string_view>
#include <vector>

// The app's short diagnostic lines. Never a file; never a password or personal data.
class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  virtual void line(std::string_view text) = 0;
};

// Writes to standard error while enabled (debug mode). Fault lines (below) are also kept,
// enabled or not, so a tour can fail on them.
class StderrDiagnostics final : public Diagnostics {
 public:
  explicit StderrDiagnostics(bool enabled = true) : enabled_(enabled) {}
  void setEnabled(bool on) { enabled_ = on; }
  void line(std::string_view text) override;
  std::vector<std::string> faults;

 private:
  bool enabled_;
};

// A line that means the app itself is wrong (a class, screen or asset that is not there), not
// its stores, data or network: tests, tours and the monkey fail on one; a real run only logs it.
bool isFaultLine(std::string_view text);

// The beginnings of the lines a missing picture or sound gives (the name follows).
inline constexpr std::string_view kNoPictureLine = "no picture named ";
inline constexpr std::string_view kNoSoundLine = "no sound named ";

// Keeps every line, for tests.
class RecordingDiagnostics final : public Diagnostics {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  bool contains(std::string_view part) const;
  // The fault lines (isFaultLine) recorded since the last call, each once.
  std::vector<std::string> newFaults();
  std::vector<std::string> lines;

 private:
  std::size_t faultsSeen_ = 0;
};
