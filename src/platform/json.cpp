/*
 * Guards and decodes JSON from outside the app. Text is scanned for nesting before nlohmann parses
 * it, and failures come back as discarded values or nullopt, not exceptions. jsonStringAt stands
 * apart: it salvages single strings from text too damaged to parse whole.
 */
#include "platform/json.h"

bool jsonDepthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool jsonValueDepthWithin(const nlohmann::json& value, int limit) {
  if (!value.is_structured()) return true;
  // An empty array still counts as a level: with limit 1, [1] passes and [[]] fails.
  if (limit <= 0) return false;
  for (const auto& child : value)  // recursion stops at the limit
    if (!jsonValueDepthWithin(child, limit - 1)) return false;
  return true;
}

nlohmann::json parseOutsideJson(std::string_view text) {
  if (!jsonDepthWithin(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

std::string jsonText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>()
                           : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> decodeJson(std::string_view text) {
  nlohmann::json parsed = parseOutsideJson(text);
  if (parsed.is_array()) {
    nlohmann::json wrapped = nlohmann::json::object();
    wrapped["default"] = std::move(parsed);
    return wrapped;
  }
  if (!parsed.is_object()) return std::nullopt;  // malformed, too deep, or a bare number or text: no map
  return parsed;
}

std::optional<std::string> jsonStringAt(std::string_view text, std::size_t& i) {
  // A backslash skips the character after it, so an escaped quote does not end the token; a cut
  // right after a backslash overshoots the end, hence >= below.
  std::size_t j = i + 1;
  while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
  if (j >= text.size()) {
    i = text.size();
    return std::nullopt;
  }
  nlohmann::json token = nlohmann::json::parse(text.substr(i, j - i + 1), nullptr, false);
  // Moves on even when the token proves invalid, so a caller looping over quotes still advances.
  i = j + 1;
  if (!token.is_string()) return std::nullopt;
  return token.get<std::string>();
}
