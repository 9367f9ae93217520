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

// Writes to standard error while enabled (debug mode).
class StderrDiagnostics final : public Diagnostics {
 public:
  explicit StderrDiagnostics(bool enabled = true) : enabled_(enabled) {}
  void setEnabled(bool on) { enabled_ = on; }
  void line(std::string_view text) override;

 private:
  bool enabled_;
};

// Keeps every line, for tests.
class RecordingDiagnostics final : public Diagnostics {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  bool contains(std::string_view part) const;
  std::vector<std::string> lines;
};
