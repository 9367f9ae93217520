#include "platform/list_text.h"

#include <nlohmann/json.hpp>

#include "platform/json.h"

std::string listToText(const std::vector<std::string>& list) {
  // Bytes that are not UTF-8 cannot live in JSON; they become U+FFFD rather than failing the save.
  return nlohmann::json(list).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> listFromText(std::string_view text, Diagnostics& diag, bool* damaged) {
  if (damaged) *damaged = false;
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  std::vector<std::string> out;
  bool whole = parsed.is_array();
  if (whole) {
    out.reserve(parsed.size());
    for (const auto& item : parsed) {
      if (!item.is_string()) {
        whole = false;
        break;
      }
      out.push_back(item.get<std::string>());
    }
  }
  if (whole) return out;
  // A lost bracket or a spoiled item must not cost the items that are still there.
  out.clear();
  for (std::size_t i = text.find('"'); i != std::string_view::npos; i = text.find('"', i))
    if (auto item = jsonStringAt(text, i)) out.push_back(std::move(*item));
  diag.line("Lista danneggiata: " + std::to_string(out.size()) + " voci recuperate");
  if (damaged) *damaged = true;
  return out;
}
