#pragma once
#include <filesystem>
#include <string>

#include "platform/diagnostics.h"

// Whole text files; a missing or unreadable file reads as empty.
std::string readTextFile(const std::filesystem::path& path);
std::string readFirstLine(const std::filesystem::path& path);
// Atomic whole-file write (temporary file .NAME.tmp-XXXXXX in the same folder, flush, rename).
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// ---- damaged files ----
// Every store keeps a file it cannot read beside the fresh one, as NAME.unreadable-<tag>, then
// -2, -3 ... for later ones. Only the tag's letters and digits survive (others become '-');
// an empty tag is the local date and time.
std::filesystem::path asideName(const std::filesystem::path& path, std::string_view tag);
// Renames the damaged file aside; true when it was moved or there was nothing to move.
bool keepFileAside(const std::filesystem::path& path, std::string_view tag, std::string_view why, Diagnostics& diag);
// Writes `content` in place of a damaged file, which stays under its aside name. The damaged
// file gets its second name before the write, so a write that fails leaves it where it was.
[[nodiscard]] bool replaceKeepingAside(const std::filesystem::path& path, std::string_view content,
                                       std::string_view tag, std::string_view why, Diagnostics& diag);
// Start-up: removes the temporaries that interrupted atomic writes left in `folder`.
void removeStaleTemporaries(const std::filesystem::path& folder, Diagnostics& diag);
