/*
 * Sorts diagnostic lines by how they begin, so that faults can be collected apart from ordinary
 * lines.
 */
#include "platform/diagnostics.h"

#include <cstdio>

void StderrDiagnostics::line(std::string_view text) {
  if (isFaultLine(text)) faults.emplace_back(text);
  if (!enabled_) return;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

bool RecordingDiagnostics::contains(std::string_view part) const {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

bool isFaultLine(std::string_view text) {
  for (std::string_view start : {std::string_view("unknown object class "), std::string_view("no screen numbered "),
                                 std::string_view("no screen named "), std::string_view("screen changes stopped after "),
                                 kNoPictureLine, kNoSoundLine})
    if (text.starts_with(start)) return true;
  return false;
}

std::vector<std::string> RecordingDiagnostics::newFaults() {
  std::vector<std::string> out;
  // The index also passes ordinary lines and survives between calls, so lines may only grow: after
  // entries are removed, new faults could land below it and be missed.
  for (; faultsSeen_ < lines.size(); ++faultsSeen_)
    if (isFaultLine(lines[faultsSeen_])) out.push_back(lines[faultsSeen_]);
  return out;
}
