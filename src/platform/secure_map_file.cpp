/*
 * Keeps a map of numbers and texts in a file whose digest line shows whether the body is
 * unchanged. Saving encodes the map and writes it whole; loading checks header, digest and JSON in
 * that order and gives either the full map or nothing. Salvaging is the separate, tolerant path:
 * it ignores header and digest and collects the entries it can still read. Saving also decodes the
 * file already there, to decide whether it must be set aside before being replaced.
 */
#include "platform/secure_map_file.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

double mapNumber(const ValueMap& m, std::string_view key, double def) {
  auto it = m.find(key);
  if (it == m.end()) return def;
  if (const double* d = std::get_if<double>(&it->second)) return *d;
  // The lenient reader is used, so a text without leading digits gives 0 here, not `def`.
  return textToNumber(std::get<std::string>(it->second));
}

std::string mapText(const ValueMap& m, std::string_view key, std::string_view def) {
  auto it = m.find(key);
  if (it == m.end()) return std::string(def);
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  return numberToText(std::get<double>(it->second));
}

namespace secure_map {
namespace {

// File form: a header line, a digest line, then the JSON body the digest covers.
constexpr std::string_view kHeader = "VIVAKOR-MAP 1\n";
constexpr std::string_view kDigestTag = "sha256 ";
constexpr std::size_t kDigestHexLength = 64;

std::string sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // An empty result marks a failed digest; decode tests for it before comparing.
  if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string fileName(const std::filesystem::path& path) { return path.filename().string(); }

// The numbers and texts of a JSON object; false when `strict` and another kind of value is met.
bool entriesOf(const nlohmann::json& object, ValueMap& map, bool strict) {
  for (const auto& [key, value] : object.items()) {
    // Integers are stored as doubles too, since the map has a single number type.
    if (value.is_number()) map.emplace(key, value.get<double>());
    else if (value.is_string()) map.emplace(key, value.get<std::string>());
    else if (strict) return false;
  }
  return true;
}

}  // namespace

std::optional<ValueMap> decode(std::string_view text, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<ValueMap> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (text.empty()) return fail("vuoto");
  if (!text.starts_with(kHeader)) return fail("intestazione");
  text.remove_prefix(kHeader.size());
  if (!text.starts_with(kDigestTag)) return fail("digest mancante");
  text.remove_prefix(kDigestTag.size());
  // Besides the 64 hex digits, the newline after them must be present, which also makes the two
  // cuts below stay within the text.
  if (text.size() < kDigestHexLength + 1 || text[kDigestHexLength] != '\n') return fail("digest mancante");
  std::string_view digest = text.substr(0, kDigestHexLength);
  std::string_view body = text.substr(kDigestHexLength + 1);
  // The digest covers every byte after the newline, so even a changed space in the body is
  // refused.
  std::string actual = sha256Hex(body);
  if (actual.empty() || actual != digest) return fail("digest diverso");

  // With exceptions off, bad JSON comes back as a discarded value, which is not an object and so
  // fails the next test.
  nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  ValueMap map;
  if (!parsed.is_object() || !entriesOf(parsed, map, true)) return fail("contenuto");
  return map;
}

namespace {

std::size_t skipSpaces(std::string_view text, std::size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
  return i;
}

}  // namespace

ValueMap salvageText(std::string_view text) {
  // Starting at the first brace leaves the header and digest lines out of the parse.
  const std::size_t open = text.find('{');
  if (open == std::string_view::npos) return {};
  text.remove_prefix(open);
  ValueMap map;
  // An intact body under a damaged header or digest reads whole.
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_object()) {
    entriesOf(parsed, map, false);
    return map;
  }
  // Otherwise entry by entry: "key": number or "key": "text"; a spoiled entry is skipped.
  for (std::size_t i = text.find('"'); i != std::string_view::npos; i = text.find('"', i)) {
    // The loop relies on `i` being moved on here even when no string is read, because the next
    // search starts from it.
    std::optional<std::string> key = jsonStringAt(text, i);
    if (!key) continue;
    std::size_t j = skipSpaces(text, i);
    if (j >= text.size() || text[j] != ':') continue;
    j = skipSpaces(text, j + 1);
    if (j < text.size() && text[j] == '"') {
      // Of two entries with the same key the later one wins.
      if (std::optional<std::string> value = jsonStringAt(text, j)) map.insert_or_assign(*key, *value);
      // Continuing after the value keeps its text from being taken for the next key.
      i = j;
      continue;
    }
    std::size_t end = j;
    while (end < text.size() && std::string_view("+-.0123456789eE").find(text[end]) != std::string_view::npos) ++end;
    double number = 0;
    auto [ptr, ec] = std::from_chars(text.data() + j, text.data() + end, number);
    // The number must be read to its last character and be followed by a separator or the end. In
    // "a": 12x the scan stops at the x, so the entry is dropped rather than kept as 12.
    if (end > j && ec == std::errc() && ptr == text.data() + end && std::isfinite(number) &&
        (end == text.size() || std::string_view(",} \n\r\t").find(text[end]) != std::string_view::npos))
      map.insert_or_assign(*key, number);
    i = end;
  }
  return map;
}

std::string encode(const ValueMap& map) {
  nlohmann::json body = nlohmann::json::object();
  for (const auto& [key, value] : map) {
    if (const double* d = std::get_if<double>(&value)) {
      body[key] = std::isfinite(*d) ? *d : 0.0;  // JSON has no NaN or infinity
    } else {
      body[key] = std::get<std::string>(value);
    }
  }
  // Invalid UTF-8 is replaced, as the default handler would throw. The dump is kept in a variable
  // because the digest must cover exactly the bytes written.
  std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string out;
  out.reserve(kHeader.size() + kDigestTag.size() + kDigestHexLength + 1 + text.size());
  out += kHeader;
  out += kDigestTag;
  out += sha256Hex(text);
  out += '\n';
  out += text;
  return out;
}

bool exists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code form returns false on a file system error instead of throwing.
  return std::filesystem::exists(path, ec);
}

std::optional<ValueMap> load(const std::filesystem::path& path, Diagnostics& diag) {
  // A file that does not exist is no error and leaves no diagnostic line; only an unreadable one
  // does.
  if (!secure_map::exists(path)) return std::nullopt;
  std::string why;
  auto map = decode(readTextFile(path), &why);
  if (!map) diag.line("Mappa illeggibile: " + fileName(path) + " (" + why + ")");
  return map;
}

ValueMap salvage(const std::filesystem::path& path) { return salvageText(readTextFile(path)); }

bool save(const std::filesystem::path& path, const ValueMap& map, Diagnostics& diag, std::string_view asideTag) {
  std::string why;
  // `why` is filled only when a file is there and fails to decode, which is also the only case
  // that takes the set-aside branch.
  const bool damaged = secure_map::exists(path) && !decode(readTextFile(path), &why);
  if (!(damaged ? replaceKeepingAside(path, encode(map), asideTag, "mappa: " + why, diag)
                : writeFileAtomically(path, encode(map)))) {
    diag.line("Mappa non salvata: " + fileName(path));
    return false;
  }
  return true;
}

}  // namespace secure_map
