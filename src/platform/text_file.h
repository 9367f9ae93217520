#pragma once
#include <filesystem>
#include <string>

// Whole text files; a missing or unreadable file reads as empty.
std::string readTextFile(const std::filesystem::path& path);
std::string readFirstLine(const std::filesystem::path& path);
// Atomic whole-file write (temporary file in the same folder, flush, rename).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);
