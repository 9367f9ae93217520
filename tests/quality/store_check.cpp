#include "store_check.h"

#include <charconv>
#include <cstdlib>
#include <set>
#include <system_error>

#include "core/app_globals.h"
#include "platform/diagnostics.h"
#include "platform/ini_file.h"
#include "platform/list_text.h"
#include "platform/secure_map_file.h"

namespace {

bool isNumber(std::string_view text) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// Settings store: InfoBase keys that are global fields parse into the field's type; the
// reminder hour is a number; every other section holds the programs' counters, all numbers.
void checkSettings(const IniFile& ini, const std::string& name, std::vector<std::string>& out) {
  static const std::set<std::string, std::less<>> kNumbersOutsideGlobals = {"OrarioNotifiche", "ContatoreTotP5",
                                                                           "ContatoreTotP7"};
  for (const auto& section : ini.sections()) {
    for (const auto& key : ini.keys(section)) {
      const std::string value = ini.readText(section, key, "");
      bool ok = true;
      if (section == "InfoBase") {
        AppGlobals scratch;
        if (globalAsText(scratch, key)) ok = setGlobalFromText(scratch, key, value);
        else if (kNumbersOutsideGlobals.contains(key)) ok = isNumber(value);
      } else {
        ok = isNumber(value);
      }
      if (!ok) out.push_back(name + " [" + section + "] " + key + " = '" + value + "' is not of its reader's type");
    }
  }
}

void checkList(const IniFile& ini, const std::string& name, std::vector<std::string>& out) {
  RecordingDiagnostics diag;
  listFromText(ini.readText("Lists", "0", ""), diag);
  if (!diag.lines.empty()) out.push_back(name + ": the list does not decode (" + diag.lines.front() + ")");
}

void checkMap(const std::filesystem::path& file, std::vector<std::string>& out) {
  const std::string name = file.filename().string();
  RecordingDiagnostics diag;
  std::optional<ValueMap> map = secure_map::load(file, diag);
  if (!map) {
    out.push_back(name + ": the map does not load");
    return;
  }
  const bool profile = name.starts_with("QuorvatMeta");
  static const std::set<std::string, std::less<>> kProfileTexts = {"Genere", "LivelloEsercizi", "TipoDieta"};
  if (profile)
    for (const char* key : {"Genere", "LivelloEsercizi", "PesoInKg", "PesoInLb", "AltezzaInCm", "AltezzaFT",
                            "AltezzaIN", "EtaInAnni", "TipoDieta", "CalorieTarget"})
      if (!map->contains(key)) out.push_back(name + ": the profile lacks " + key);
  for (const auto& [key, value] : *map) {
    if (profile && kProfileTexts.contains(key)) continue;
    const auto* text = std::get_if<std::string>(&value);
    if (text && !isNumber(*text)) out.push_back(name + ": " + key + " = '" + *text + "' is not a number");
  }
}

}  // namespace

std::vector<std::string> storeFileProblems(const std::filesystem::path& file) {
  std::vector<std::string> out;
  const std::string name = file.filename().string();
  if (name.starts_with(".")) {
    out.push_back(name + ": a temporary file of a write was left behind");
    return out;
  }
  if (file.extension() == ".dat" && name.starts_with("Quorvat")) {
    checkMap(file, out);
  } else if (file.extension() == ".ini") {
    RecordingDiagnostics diag;
    IniFile ini(diag);
    if (!ini.open(file)) {
      out.push_back(name + ": does not open");
      return out;
    }
    if (name.starts_with("Lista")) checkList(ini, name, out);
    else checkSettings(ini, name, out);
  }
  return out;
}

std::vector<std::string> storeProblems(const std::filesystem::path& saveDir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(saveDir, ec)) {
    if (!entry.is_regular_file()) continue;
    auto p = storeFileProblems(entry.path());
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

std::vector<std::string> StoreWatch::check() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    if (!entry.is_regular_file()) continue;
    Stamp now{entry.file_size(ec), entry.last_write_time(ec)};
    const std::string name = entry.path().filename().string();
    auto it = seen_.find(name);
    if (it != seen_.end() && it->second == now) continue;
    seen_[name] = now;
    auto p = storeFileProblems(entry.path());
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}
