#include "platform/list_text.h"

#include <nlohmann/json.hpp>

std::string listToText(const std::vector<std::string>& list) {
  // Bytes that are not UTF-8 cannot live in JSON; they become U+FFFD rather than failing the save.
  return nlohmann::json(list).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> listFromText(std::string_view text, Diagnostics& diag) {
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  std::vector<std::string> out;
  bool damaged = !parsed.is_array();
  if (!damaged) {
    out.reserve(parsed.size());
    for (const auto& item : parsed) {
      if (!item.is_string()) {
        damaged = true;
        break;
      }
      out.push_back(item.get<std::string>());
    }
  }
  if (damaged) {
    diag.line("Lista danneggiata: letta vuota");
    return {};
  }
  return out;
}
