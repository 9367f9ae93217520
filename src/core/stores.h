#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"
#include "platform/secure_map_file.h"

class App;

// ---- SettingsFile: the settings store (IniPrincipale in the save folder) ----

// Opened for one handler: read with defaults, write at once, closed when it goes out of scope.
class SettingsFile {
 public:
  static constexpr std::string_view kInfoBase = "InfoBase";
  static constexpr std::string_view kInfoProgrammi = "InfoProgrammi";
  static constexpr std::string_view kInfoAvanzatori = "InfoAvanzatori";
  static constexpr std::string_view kInfoContatori = "InfoContatori";

  explicit SettingsFile(App& app);
  std::string readText(std::string_view section, std::string_view key, std::string_view def) const {
    return ini_.readText(section, key, def);
  }
  double readNumber(std::string_view section, std::string_view key, double def) const {
    return ini_.readNumber(section, key, def);
  }
  void writeText(std::string_view section, std::string_view key, std::string_view value) {
    ini_.writeText(section, key, value);
  }
  void writeNumber(std::string_view section, std::string_view key, double value) {
    ini_.writeNumber(section, key, value);
  }
  void deleteKey(std::string_view section, std::string_view key) { ini_.deleteKey(section, key); }
  // Whether what was written reached the disk (the destructor closes too, reporting only in
  // the diagnostics).
  [[nodiscard]] bool close() { return ini_.close(); }

 private:
  IniFile ini_;
};

// One key in one opening of the store.
double readSetting(App& app, std::string_view section, std::string_view key, double def);
std::string readSettingText(App& app, std::string_view section, std::string_view key, std::string_view def);
// Whether the value reached the disk.
[[nodiscard]] bool writeSetting(App& app, std::string_view section, std::string_view key, double value);
[[nodiscard]] bool writeSettingText(App& app, std::string_view section, std::string_view key, std::string_view value);

// ---- ListFile: one list of texts under section Lists, key "0" ----

// A damaged list gives the items that can still be read; the next save keeps the damaged file aside.
std::vector<std::string> loadListFile(App& app, std::string_view fileName);
[[nodiscard]] bool saveListFile(App& app, std::string_view fileName, const std::vector<std::string>& list);

// ---- DayKey and the protected map files of the save folder ----

std::string todayKey(App& app);
std::string dayKeyDaysAgo(App& app, int days);
// Loaded whole; no map when the file is missing or cannot be loaded.
std::optional<ValueMap> loadMapFile(App& app, std::string_view fileName);
// For readers and writers: the map as stored, or what can still be read of a damaged one
// (empty when the file is missing).
ValueMap readMapFile(App& app, std::string_view fileName);
// A damaged file there is kept aside (NAME.unreadable-<date>) before the map replaces it.
[[nodiscard]] bool saveMapFile(App& app, std::string_view fileName, const ValueMap& map);
// The date and time that names the copies of damaged files.
std::string asideTag(App& app);

// The body profile's ten keys as start-up creates them.
ValueMap freshBodyProfile();

// Start-up: creates each missing per-day map (calories, kilograms, pounds) with today -> 0;
// creates the body profile when missing, keeps an unloadable one aside and writes the fresh one
// in its place with what could still be read of it, and adds the pounds and the feet/inches of
// an earlier version's profile.
void prepareMapFiles(App& app);

// Start-up, once the store names are chosen: what a write cut short left behind is made whole.
// The temporaries of interrupted writes are removed, a day that only one weight map holds is
// added to the other, and a workout's calorie entry that never reached the calorie map is added.
void repairInterruptedWrites(App& app);

// The calorie entry of a finished workout, noted in the settings store in the same write as
// the workout itself and cleared once the calorie map holds it.
inline constexpr std::string_view kCalorieInSospesoGiorno = "CalorieInSospesoGiorno";
inline constexpr std::string_view kCalorieInSospeso = "CalorieInSospeso";
