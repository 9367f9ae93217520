/*
 * Checks ids before they are joined into a recipients text, and unpacks JSON lists without
 * filtering them, so list entries still need isSocialId before use as ids.
 */
#include "social/social_ids.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/json.h"

bool isSocialId(std::string_view id) {
  if (id.empty() || id.size() > 64 || id == "none") return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string recipientsText(const std::vector<std::string>& ids) {
  std::string to;
  // Views into ids, which stays unchanged during the loop; "a", "x,y", "b", "a" gives "a,b,".
  std::set<std::string_view> seen;
  for (const auto& id : ids)
    if (isSocialId(id) && seen.insert(id).second) to += id + ",";
  return to;
}

std::vector<std::string> jsonListItems(std::string_view text) {
  std::vector<std::string> out;
  nlohmann::json list = parseOutsideJson(text);
  if (!list.is_array()) return out;
  for (const auto& item : list) out.push_back(jsonText(item));
  return out;
}
