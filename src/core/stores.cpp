#include "core/stores.h"

#include "core/app.h"
#include "core/units.h"
#include "platform/list_text.h"

// ---- SettingsFile ----

SettingsFile::SettingsFile(App& app) : ini_(app.diag()) { ini_.open(app.savePath(app.globals().IniPrincipale)); }

double readSetting(App& app, std::string_view section, std::string_view key, double def) {
  return SettingsFile(app).readNumber(section, key, def);
}

std::string readSettingText(App& app, std::string_view section, std::string_view key, std::string_view def) {
  return SettingsFile(app).readText(section, key, def);
}

void writeSetting(App& app, std::string_view section, std::string_view key, double value) {
  SettingsFile(app).writeNumber(section, key, value);
}

void writeSettingText(App& app, std::string_view section, std::string_view key, std::string_view value) {
  SettingsFile(app).writeText(section, key, value);
}

// ---- ListFile ----

namespace {
constexpr std::string_view kListSection = "Lists";
constexpr std::string_view kListKey = "0";
}  // namespace

std::vector<std::string> loadListFile(App& app, std::string_view fileName) {
  IniFile f(app.diag());
  f.open(app.savePath(fileName));
  std::string text = f.readText(kListSection, kListKey, "");
  if (text.empty()) return {};
  return listFromText(text, app.diag());
}

void saveListFile(App& app, std::string_view fileName, const std::vector<std::string>& list) {
  IniFile f(app.diag());
  f.open(app.savePath(fileName));
  f.writeText(kListSection, kListKey, listToText(list));
  f.close();
}

// ---- day keys and map files ----

std::string todayKey(App& app) { return dayKey(app.calendar().now()); }

std::string dayKeyDaysAgo(App& app, int days) { return dayKey(addDays(app.calendar().now(), -days)); }

std::optional<ValueMap> loadMapFile(App& app, std::string_view fileName) {
  return secure_map::load(app.savePath(fileName), app.diag());
}

bool saveMapFile(App& app, std::string_view fileName, const ValueMap& map) {
  return secure_map::save(app.savePath(fileName), map, app.diag());
}

ValueMap freshBodyProfile() {
  return ValueMap{{"Genere", ""},       {"LivelloEsercizi", ""}, {"PesoInKg", 0.0}, {"PesoInLb", 0.0},
                  {"AltezzaInCm", 0.0}, {"AltezzaFT", 0.0},      {"AltezzaIN", 0.0}, {"EtaInAnni", 0.0},
                  {"TipoDieta", ""},    {"CalorieTarget", 0.0}};
}

namespace {

void prepareDailyMap(App& app, const std::string& fileName) {
  if (secure_map::exists(app.savePath(fileName))) return;  // an existing file is not opened
  saveMapFile(app, fileName, ValueMap{{todayKey(app), 0.0}});
}

void prepareBodyProfile(App& app) {
  const std::string& fileName = app.globals().NomeFileMetabo;
  auto path = app.savePath(fileName);
  if (!secure_map::exists(path)) {
    saveMapFile(app, fileName, freshBodyProfile());
    return;
  }
  std::optional<ValueMap> profile = loadMapFile(app, fileName);
  if (!profile) {
    // Nothing is lost: the unreadable file stays beside the fresh one.
    secure_map::keepAside(path, formatDateTime(app.calendar().now()), app.diag());
    saveMapFile(app, fileName, freshBodyProfile());
    return;
  }
  // A profile of an earlier version lacks the imperial values.
  bool changed = false;
  if (!profile->contains("PesoInLb")) {
    (*profile)["PesoInLb"] = poundsFromKg(mapNumber(*profile, "PesoInKg", 0));
    changed = true;
  }
  if (!profile->contains("AltezzaIN")) {
    FeetInches h = feetInchesFromCm(mapNumber(*profile, "AltezzaInCm", 0));
    if (!profile->contains("AltezzaFT")) (*profile)["AltezzaFT"] = h.feet;
    (*profile)["AltezzaIN"] = h.inches;
    changed = true;
  }
  if (changed) saveMapFile(app, fileName, *profile);
}

}  // namespace

void prepareMapFiles(App& app) {
  AppGlobals& g = app.globals();
  g.NomeFileTrackCalorie = "QuorvatTraCalo_01.dat";
  prepareDailyMap(app, g.NomeFileTrackCalorie);
  g.NomeFileTrackPesoInKg = "QuorvatTraPesoInKg_01.dat";
  prepareDailyMap(app, g.NomeFileTrackPesoInKg);
  g.NomeFileTrackPesoInLb = "QuorvatTraPesoInLb_01.dat";
  prepareDailyMap(app, g.NomeFileTrackPesoInLb);
  g.NomeFileMetabo = "QuorvatMeta_01.dat";
  prepareBodyProfile(app);
}
