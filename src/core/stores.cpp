/*
 * Reads and writes the app's saved data in three forms: the settings store, lists packed into one
 * text value, and maps keyed by day or by field. The helpers open their file inside the call and
 * keep nothing between calls; what they share is AppGlobals, which holds the file names.
 * prepareMapFiles has to run before repairInterruptedWrites, because it sets the map names the
 * repair opens. Damaged lists and maps are read as far as possible, and asideTag dates the copy
 * kept when a save replaces them.
 */
#include "core/stores.h"

#include "core/app.h"
#include "core/units.h"
#include "platform/list_text.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

// ---- SettingsFile ----

std::string asideTag(App& app) { return formatDateTime(app.calendar().now()); }

SettingsFile::SettingsFile(App& app) : ini_(app.diag()) {
  ini_.open(app.savePath(app.globals().IniPrincipale), asideTag(app));
}

// Every call opens the store again, so a handler that needs several keys does better to hold one
// SettingsFile.
double readSetting(App& app, std::string_view section, std::string_view key, double def) {
  return SettingsFile(app).readNumber(section, key, def);
}

std::string readSettingText(App& app, std::string_view section, std::string_view key, std::string_view def) {
  return SettingsFile(app).readText(section, key, def);
}

bool writeSetting(App& app, std::string_view section, std::string_view key, double value) {
  SettingsFile s(app);
  s.writeNumber(section, key, value);
  return s.close();
}

bool writeSettingText(App& app, std::string_view section, std::string_view key, std::string_view value) {
  SettingsFile s(app);
  s.writeText(section, key, value);
  return s.close();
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

bool saveListFile(App& app, std::string_view fileName, const std::vector<std::string>& list) {
  IniFile f(app.diag());
  f.open(app.savePath(fileName), asideTag(app));
  // The list in memory holds what could be read of a damaged file; the file itself is kept.
  bool damaged = false;
  // The stored list is parsed again only to learn whether it is damaged; its messages go to this
  // separate recorder instead of app.diag(). This must happen before writeText puts the new list
  // under the same key.
  RecordingDiagnostics quiet;
  listFromText(f.readText(kListSection, kListKey, ""), quiet, &damaged);
  if (damaged) f.markDamaged("lista");
  f.writeText(kListSection, kListKey, listToText(list));
  return f.close();
}

// ---- day keys and map files ----

std::string todayKey(App& app) { return dayKey(app.calendar().now()); }

std::string dayKeyDaysAgo(App& app, int days) { return dayKey(addDays(app.calendar().now(), -days)); }

std::optional<ValueMap> loadMapFile(App& app, std::string_view fileName) {
  return secure_map::load(app.savePath(fileName), app.diag());
}

ValueMap readMapFile(App& app, std::string_view fileName) {
  const auto path = app.savePath(fileName);
  // A missing file is an ordinary empty map and leaves no message; only a file that exists but
  // fails to load goes on to salvage.
  if (!secure_map::exists(path)) return {};
  if (std::optional<ValueMap> loaded = loadMapFile(app, fileName)) return std::move(*loaded);
  ValueMap salvaged = secure_map::salvage(path);
  app.diag().line(std::string(fileName) + ": " + std::to_string(salvaged.size()) + " voci recuperate");
  return salvaged;
}

bool saveMapFile(App& app, std::string_view fileName, const ValueMap& map) {
  return secure_map::save(app.savePath(fileName), map, app.diag(), asideTag(app));
}

ValueMap freshBodyProfile() {
  return ValueMap{{"Genere", ""},       {"LivelloEsercizi", ""}, {"PesoInKg", 0.0}, {"PesoInLb", 0.0},
                  {"AltezzaInCm", 0.0}, {"AltezzaFT", 0.0},      {"AltezzaIN", 0.0}, {"EtaInAnni", 0.0},
                  {"TipoDieta", ""},    {"CalorieTarget", 0.0}};
}

namespace {

// Creates a per-day map holding today with 0, so later readers find a file.
void prepareDailyMap(App& app, const std::string& fileName) {
  if (secure_map::exists(app.savePath(fileName))) return;  // an existing file is not opened
  (void)saveMapFile(app, fileName, ValueMap{{todayKey(app), 0.0}});  // a failure is in the diagnostics
}

// Handles three cases: a missing profile is created, an unreadable one is rebuilt from defaults
// and salvaged values, and a readable one only gains the imperial fields it lacks.
void prepareBodyProfile(App& app) {
  const std::string& fileName = app.globals().NomeFileMetabo;
  auto path = app.savePath(fileName);
  if (!secure_map::exists(path)) {
    (void)saveMapFile(app, fileName, freshBodyProfile());
    return;
  }
  std::optional<ValueMap> profile = loadMapFile(app, fileName);
  if (!profile) {
    // The unreadable file stays beside the fresh one, which keeps what could still be read.
    ValueMap fresh = freshBodyProfile();
    // Salvaged values overwrite the defaults, and keys that could not be recovered keep them. The
    // salvage has to come before the save, which replaces the file being read.
    for (auto& [key, value] : secure_map::salvage(path)) fresh.insert_or_assign(key, std::move(value));
    (void)saveMapFile(app, fileName, fresh);
    return;
  }
  // A profile of an earlier version lacks the imperial values.
  bool changed = false;
  if (!profile->contains("PesoInLb")) {
    (*profile)["PesoInLb"] = poundsFromKg(mapNumber(*profile, "PesoInKg", 0));
    changed = true;
  }
  // The inches decide whether the height is converted; feet already in the profile are kept.
  if (!profile->contains("AltezzaIN")) {
    FeetInches h = feetInchesFromCm(mapNumber(*profile, "AltezzaInCm", 0));
    if (!profile->contains("AltezzaFT")) (*profile)["AltezzaFT"] = h.feet;
    (*profile)["AltezzaIN"] = h.inches;
    changed = true;
  }
  // A profile that was already complete is not written again.
  if (changed) (void)saveMapFile(app, fileName, *profile);
}

}  // namespace

void prepareMapFiles(App& app) {
  // Each name is set before the call that uses it; prepareBodyProfile reads its own from the
  // globals.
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

// ---- writes cut short ----

namespace {

// Each weight map gains the days only the other holds, converted as a weight entry would.
void pairWeightMaps(App& app) {
  const AppGlobals& g = app.globals();
  const auto kgPath = app.savePath(g.NomeFileTrackPesoInKg), lbPath = app.savePath(g.NomeFileTrackPesoInLb);
  // A damaged map is left to the next weight entry, which keeps it aside.
  if (!secure_map::exists(kgPath) || !secure_map::exists(lbPath)) return;
  std::optional<ValueMap> kgLoaded = loadMapFile(app, g.NomeFileTrackPesoInKg);
  std::optional<ValueMap> lbLoaded = loadMapFile(app, g.NomeFileTrackPesoInLb);
  if (!kgLoaded || !lbLoaded) return;
  ValueMap& kg = *kgLoaded;
  ValueMap& lb = *lbLoaded;
  bool kgChanged = false, lbChanged = false;
  // Only missing days are filled in. If kg holds days A and B and lb holds B and C, lb gains A, kg
  // gains C, and B stays as it is even when the two weights disagree.
  for (const auto& [day, value] : kg)
    if (!lb.contains(day)) {
      lb.emplace(day, poundsFromKg(mapNumber(kg, day, 0)));
      lbChanged = true;
    }
  // The days just added to lb come round again here, but kg already has them, so nothing is
  // converted back.
  for (const auto& [day, value] : lb)
    if (!kg.contains(day)) {
      // Kilograms go in as text through numberToText, unlike the pounds above, which are stored as
      // poundsFromKg returns them.
      kg.emplace(day, numberToText(kgFromPounds(mapNumber(lb, day, 0))));
      kgChanged = true;
    }
  if (kgChanged || lbChanged) app.diag().line("Pesi: mappe kg e lb riallineate");
  if (kgChanged) (void)saveMapFile(app, g.NomeFileTrackPesoInKg, kg);
  if (lbChanged) (void)saveMapFile(app, g.NomeFileTrackPesoInLb, lb);
}

// A workout whose calorie entry was noted but never reached the calorie map.
void finishCalorieEntry(App& app) {
  const AppGlobals& g = app.globals();
  SettingsFile store(app);
  const std::string day = store.readText(SettingsFile::kInfoBase, kCalorieInSospesoGiorno, "");
  if (day.empty()) return;
  const double target = store.readNumber(SettingsFile::kInfoBase, kCalorieInSospeso, 0);
  ValueMap map = readMapFile(app, g.NomeFileTrackCalorie);
  // With 300 noted, a map holding 120 or no entry for the day is set to 300, while one holding 350
  // is left alone. Either way the note is then cleared.
  if (mapNumber(map, day, 0) < target) {
    map.insert_or_assign(day, target);
    app.diag().line("Calorie dell'ultimo allenamento aggiunte a " + g.NomeFileTrackCalorie);
    if (!saveMapFile(app, g.NomeFileTrackCalorie, map)) return;  // the note stays for the next start
  }
  // The note goes only after the map is saved. If the app stops between the two, the next start
  // finds the total already reached and just clears the note.
  store.deleteKey(SettingsFile::kInfoBase, kCalorieInSospesoGiorno);
  store.deleteKey(SettingsFile::kInfoBase, kCalorieInSospeso);
  (void)store.close();
}

}  // namespace

// Needs the file names set by prepareMapFiles. Leftover temporaries are cleared first, before the
// two repairs write files of their own.
void repairInterruptedWrites(App& app) {
  removeStaleTemporaries(app.savePath(""), app.diag());
  pairWeightMaps(app);
  finishCalorieEntry(app);
}
