#pragma once
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// Decodes outside JSON: malformed text (or a bare number or text) yields nothing; a
// top-level array arrives as an object holding that list under "default".
std::optional<nlohmann::json> decodeJson(std::string_view text);
