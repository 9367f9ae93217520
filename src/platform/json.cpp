#include "platform/json.h"

std::optional<nlohmann::json> decodeJson(std::string_view text) {
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_array()) {
    nlohmann::json wrapped = nlohmann::json::object();
    wrapped["default"] = std::move(parsed);
    return wrapped;
  }
  if (!parsed.is_object()) return std::nullopt;  // malformed, or a bare number or text: no map
  return parsed;
}
