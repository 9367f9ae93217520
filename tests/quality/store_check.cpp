/*
 * Checks the store files of a save folder and returns one line of text for each problem found; an
 * empty vector means nothing was found. storeFileProblems picks the check from the file's name and
 * extension: settings, list or encoded map. The checks append to a vector handed down by the
 * caller, so one bad value doesn't stop the rest of the file from being checked. storeProblems
 * goes through the whole folder at each call, while StoreWatch::check keeps stamps between calls
 * and looks again only at files that are new or changed.
 */
#include "store_check.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <set>
#include <system_error>

#include "core/app_globals.h"
#include "platform/diagnostics.h"
#include "platform/ini_file.h"
#include "platform/list_text.h"
#include "platform/secure_map_file.h"
#include "social/social_ids.h"

namespace {

// A number as the readers take it: the whole text, and finite ("nan" and "inf" are not).
std::optional<double> numberOf(std::string_view text) {
  // Without this test an empty text would pass as 0: strtod consumes nothing, so end equals the
  // start, which is also the end of the text.
  if (text.empty()) return std::nullopt;
  std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // "12abc" stops at the 'a' and fails the first test; "1e999" is consumed whole but overflows to
  // infinity and fails the second.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A map value may be a string or a double; both come down to the same rule, so the caller needs
// only one test for an empty result.
std::optional<double> mapValueNumber(const MapValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return numberOf(*text);
  const double v = std::get<double>(value);
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// "day-month-year" without leading zeros, of a day the calendar has.
bool isDayKey(std::string_view key) {
  int d = 0, m = 0, y = 0;
  char tail = 0;
  // The extra %c catches trailing text: "1-2-2024x" fills four fields instead of three and is
  // refused.
  if (std::sscanf(std::string(key).c_str(), "%d-%d-%d%c", &d, &m, &y, &tail) != 3) return false;
  // Writing the numbers back and comparing refuses what sscanf lets through, such as "01-2-2024"
  // or a space before a number.
  if (key != std::to_string(d) + "-" + std::to_string(m) + "-" + std::to_string(y) || y < 1000 || y > 9999) return false;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month's range is tested first because it guards the index into kDays. The table holds 29
  // for February, so 29-2-2024 passes while 29-2-2023 is held to 28 and fails.
  return m >= 1 && m <= 12 && d >= 1 && d <= (m == 2 && !leap ? 28 : kDays[m - 1]);
}

// Counters the app only ever counts up; the debug counters screen may push the second group
// below 0.
const std::set<std::string, std::less<>> kCounters = {"MinutiAllenamento", "ContatoreTotP5", "ContatoreTotP7"};
const std::set<std::string, std::less<>> kDebugCounters = {"NumeroAllenamenti", "RaccoltaPunti", "ContatoreP5"};

// Settings store: InfoBase keys that are global fields parse into the field's type (a number
// field takes a finite number); the reminder hour and the counters are numbers; every other
// section holds the programs' progress and counters, all finite numbers, the counters not below 0.
void checkSettings(const IniFile& ini, const std::string& name, StoreRules rules, std::vector<std::string>& out) {
  // InfoBase keys that must be numbers though the lookup of global fields may not know them. An
  // InfoBase key found in neither place may hold any text.
  static const std::set<std::string, std::less<>> kNumbersOutsideGlobals = {"OrarioNotifiche", "ContatoreTotP5",
                                                                           "ContatoreTotP7", "ContatoreP5"};
  for (const auto& section : ini.sections()) {
    for (const auto& key : ini.keys(section)) {
      const std::string value = ini.readText(section, key, "");
      auto problem = [&](const std::string& what) {
        out.push_back(name + " [" + section + "] " + key + " = '" + value + "' " + what);
      };
      const std::optional<double> number = numberOf(value);
      bool takesNumber = section != "InfoBase" || kNumbersOutsideGlobals.contains(key);
      if (section == "InfoBase") {
        AppGlobals scratch;
        // Parsing goes into a scratch object, so the check never touches live globals.
        if (globalAsText(scratch, key)) {
          if (!setGlobalFromText(scratch, key, value)) {
            problem("is not of its reader's type");
            continue;
          }
          // A number field takes any text as a number: only a text field gives the text back.
          AppGlobals probe;
          // Tells the field's type by trying it: a text field returns "x" unchanged, a number
          // field accepts it but returns something else, and a field that refuses "x" needs no
          // number test because its own parser has already judged the value.
          takesNumber = setGlobalFromText(probe, key, "x") && globalAsText(probe, key) != "x";
        }
      }
      if (takesNumber && !number) {
        problem("is not a finite number");
        continue;
      }
      // The debugCounters rule lifts the limit for the second group only; a key in InfoContatori
      // stays a counter whatever the rules say.
      const bool counter = kCounters.contains(key) || section == "InfoContatori" ||
                           (kDebugCounters.contains(key) && !rules.debugCounters);
      // The number can still be absent here, when the key's field doesn't take a number, so it is
      // tested before it is read.
      if (counter && number && *number < 0) problem("is a counter below 0");
    }
  }
}

// The coach and invited-friends lists hold network ids; the goals list holds goal numbers 1 to
// 8, each once.
void checkList(const IniFile& ini, const std::string& name, std::vector<std::string>& out) {
  // Decoding trouble is read from the recorded diagnostics, not from the returned list, and ends
  // the check before any item is judged.
  RecordingDiagnostics diag;
  const std::vector<std::string> items = listFromText(ini.readText("Lists", "0", ""), diag);
  if (!diag.lines.empty()) {
    out.push_back(name + ": the list does not decode (" + diag.lines.front() + ")");
    return;
  }
  const bool goals = name.starts_with("ListaObiettivi");
  std::set<std::string> seen;
  for (const std::string& item : items) {
    const std::optional<double> n = numberOf(item);
    // The insert comes last, so only a whole number from 1 to 8 enters the set. With items "3",
    // "9", "3", the 9 fails on range and the second 3 fails because insert reports it as already
    // there.
    const bool ok = goals ? n && *n >= 1 && *n <= 8 && *n == std::floor(*n) && seen.insert(item).second
                          : isSocialId(item);
    if (!ok) out.push_back(name + ": '" + item + "' is not " + (goals ? "a goal number given once" : "a network id"));
  }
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
  const bool daily = name.starts_with("QuorvatTra");  // calories and weights, one value a day
  static const std::set<std::string, std::less<>> kProfileTexts = {"Genere", "LivelloEsercizi", "TipoDieta"};
  // Missing keys are reported here, since the loop below sees only the keys that are present.
  if (profile)
    for (const char* key : {"Genere", "LivelloEsercizi", "PesoInKg", "PesoInLb", "AltezzaInCm", "AltezzaFT",
                            "AltezzaIN", "EtaInAnni", "TipoDieta", "CalorieTarget"})
      if (!map->contains(key)) out.push_back(name + ": the profile lacks " + key);
  for (const auto& [key, value] : *map) {
    // These hold words, so they skip the number test; their presence has been checked above.
    if (profile && kProfileTexts.contains(key)) continue;
    if (daily && !isDayKey(key)) out.push_back(name + ": the key '" + key + "' is not a day");
    const std::optional<double> n = mapValueNumber(value);
    if (!n) {
      const auto* text = std::get_if<std::string>(&value);
      // With no text to quote, the value was a double that is NaN or infinite, so a fixed phrase
      // stands in for it.
      out.push_back(name + ": " + key + " = '" + (text ? *text : std::string("a non-finite number")) +
                    "' is not a finite number");
    } else if (daily && *n < 0) {
      out.push_back(name + ": " + key + " holds " + std::to_string(*n) + ", below 0");
    }
  }
}

}  // namespace

std::vector<std::string> storeFileProblems(const std::filesystem::path& file, StoreRules rules) {
  std::vector<std::string> out;
  const std::string name = file.filename().string();
  // Tested before the extension, so a leftover such as ".x.ini" is reported as a leftover and its
  // contents are not parsed.
  if (name.starts_with(".")) {
    out.push_back(name + ": a temporary file of a write was left behind");
    return out;
  }
  // A file matching neither branch gives no problems.
  if (file.extension() == ".dat" && name.starts_with("Quorvat")) {
    checkMap(file, out);
  } else if (file.extension() == ".ini") {
    RecordingDiagnostics diag;
    IniFile ini(diag);
    if (!ini.open(file)) {
      out.push_back(name + ": does not open");
      return out;
    }
    // The name decides how an .ini file is read: a list keeps its items in one encoded value,
    // anything else is taken as settings.
    if (name.starts_with("Lista")) checkList(ini, name, out);
    else checkSettings(ini, name, rules, out);
  }
  return out;
}

std::vector<std::string> storeProblems(const std::filesystem::path& saveDir, StoreRules rules) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code given, a folder that can't be opened yields an empty range instead of an
  // exception, and so no problems. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(saveDir, ec)) {
    if (!entry.is_regular_file()) continue;
    auto p = storeFileProblems(entry.path(), rules);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

// A problem is reported once for each state of a file, not at every call: a bad file left as it is
// stays quiet until its size or write time changes.
std::vector<std::string> StoreWatch::check() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    if (!entry.is_regular_file()) continue;
    // The stamp is taken before the file is read, so a write that lands during the check can still
    // show up as a change at the next call.
    Stamp now{entry.file_size(ec), entry.last_write_time(ec)};
    const std::string name = entry.path().filename().string();
    auto it = seen_.find(name);
    if (it != seen_.end() && it->second == now) continue;
    seen_[name] = now;
    auto p = storeFileProblems(entry.path(), rules);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}
