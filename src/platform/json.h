#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Outside JSON nested deeper than this is refused before it is converted: no answer the app
// reads goes beyond a few levels, and converting values to text recurses once a level.
inline constexpr int kMaxJsonDepth = 64;

// Whether arrays and objects nest no deeper than `limit` (brackets inside strings do not count).
bool jsonDepthWithin(std::string_view text, int limit = kMaxJsonDepth);
bool jsonValueDepthWithin(const nlohmann::json& value, int limit = kMaxJsonDepth);

// Parses outside JSON; malformed or too deeply nested text gives a discarded value.
nlohmann::json parseOutsideJson(std::string_view text);

// A text value as it is, any other value as JSON text.
std::string jsonText(const nlohmann::json& value);

// Decodes outside JSON: malformed or too deep text (or a bare number or text) yields nothing; a
// top-level array arrives as an object holding that list under "default".
std::optional<nlohmann::json> decodeJson(std::string_view text);

// Reading what is left of damaged JSON: the string token that starts at text[i] (a quote),
// decoded; `i` moves past it. Nothing when the token is cut or not valid.
std::optional<std::string> jsonStringAt(std::string_view text, std::size_t& i);
