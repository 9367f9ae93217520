#include "platform/diagnostics.h"

#include <cstdio>

void StderrDiagnostics::line(std::string_view text) {
  if (!enabled_) return;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

bool RecordingDiagnostics::contains(std::string_view part) const {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}
