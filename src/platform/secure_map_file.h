#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/diagnostics.h"

// A string-keyed map of numbers or texts.
using MapValue = std::variant<double, std::string>;
using ValueMap = std::map<std::string, MapValue, std::less<>>;

// A missing key gives the default; a number kept as text reads as that number, and a
// number read as text reads as the app shows numbers.
double mapNumber(const ValueMap& m, std::string_view key, double def);
std::string mapText(const ValueMap& m, std::string_view key, std::string_view def);

// A map saved and loaded whole in a protected form (header, SHA-256 digest, JSON body),
// written atomically. A damaged, truncated or tampered file yields no map.
namespace secure_map {
std::optional<ValueMap> load(const std::filesystem::path& path, Diagnostics& diag);
// Whatever entries of a file that cannot be loaded can still be read (empty when none).
ValueMap salvage(const std::filesystem::path& path);
// Returns whether the map reached the disk. A file there that cannot be loaded is kept beside
// it first (NAME.unreadable-<asideTag>), never silently replaced.
[[nodiscard]] bool save(const std::filesystem::path& path, const ValueMap& map, Diagnostics& diag,
                        std::string_view asideTag = {});
bool exists(const std::filesystem::path& path);
}  // namespace secure_map

namespace secure_map {
// The file form itself, for tests and fuzzing. `why`, when given, says what made a file unloadable.
std::string encode(const ValueMap& map);
std::optional<ValueMap> decode(std::string_view text, std::string* why = nullptr);
ValueMap salvageText(std::string_view text);
}  // namespace secure_map
