#include "platform/secure_map_file.h"

#include <openssl/evp.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/numbers.h"
#include "platform/text_file.h"

double mapNumber(const ValueMap& m, std::string_view key, double def) {
  auto it = m.find(key);
  if (it == m.end()) return def;
  if (const double* d = std::get_if<double>(&it->second)) return *d;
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

}  // namespace

std::optional<ValueMap> decode(std::string_view text) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  if (!text.starts_with(kDigestTag)) return std::nullopt;
  text.remove_prefix(kDigestTag.size());
  if (text.size() < kDigestHexLength + 1 || text[kDigestHexLength] != '\n') return std::nullopt;
  std::string_view digest = text.substr(0, kDigestHexLength);
  std::string_view body = text.substr(kDigestHexLength + 1);
  std::string actual = sha256Hex(body);
  if (actual.empty() || actual != digest) return std::nullopt;

  nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  ValueMap map;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_number()) {
      map.emplace(key, value.get<double>());
    } else if (value.is_string()) {
      map.emplace(key, value.get<std::string>());
    } else {
      return std::nullopt;
    }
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
  return std::filesystem::exists(path, ec);
}

std::optional<ValueMap> load(const std::filesystem::path& path, Diagnostics& diag) {
  if (!secure_map::exists(path)) return std::nullopt;
  auto map = decode(readTextFile(path));
  if (!map) diag.line("Mappa illeggibile: " + fileName(path));
  return map;
}

bool save(const std::filesystem::path& path, const ValueMap& map, Diagnostics& diag) {
  if (secure_map::exists(path) && !decode(readTextFile(path))) {
    diag.line("Mappa illeggibile, non sovrascritta: " + fileName(path));
    return false;
  }
  if (!writeFileAtomically(path, encode(map))) {
    diag.line("Mappa non salvata: " + fileName(path));
    return false;
  }
  return true;
}

bool keepAside(const std::filesystem::path& path, std::string_view dateTag, Diagnostics& diag) {
  if (!secure_map::exists(path)) return true;
  // The tag becomes part of a file name: only plain characters survive.
  std::string tag;
  for (char c : dateTag) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    tag += plain ? c : '-';
  }
  std::string base = fileName(path) + ".unreadable-" + tag;
  std::filesystem::path target = path.parent_path() / base;
  for (int n = 2; secure_map::exists(target); ++n) {
    if (n > 1000) return false;
    target = path.parent_path() / (base + "-" + std::to_string(n));
  }
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    diag.line("Mappa non spostata: " + fileName(path));
    return false;
  }
  diag.line("Mappa illeggibile messa da parte: " + target.filename().string());
  return true;
}

}  // namespace secure_map
