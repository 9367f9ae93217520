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
  void close() { ini_.close(); }

 private:
  IniFile ini_;
};

// One key in one opening of the store.
double readSetting(App& app, std::string_view section, std::string_view key, double def);
std::string readSettingText(App& app, std::string_view section, std::string_view key, std::string_view def);
void writeSetting(App& app, std::string_view section, std::string_view key, double value);
void writeSettingText(App& app, std::string_view section, std::string_view key, std::string_view value);

// ---- ListFile: one list of texts under section Lists, key "0" ----

std::vector<std::string> loadListFile(App& app, std::string_view fileName);
void saveListFile(App& app, std::string_view fileName, const std::vector<std::string>& list);

// ---- DayKey and the protected map files of the save folder ----

std::string todayKey(App& app);
std::string dayKeyDaysAgo(App& app, int days);
// Loaded whole; no map when the file is missing or cannot be loaded.
std::optional<ValueMap> loadMapFile(App& app, std::string_view fileName);
bool saveMapFile(App& app, std::string_view fileName, const ValueMap& map);

// The body profile's ten keys as start-up creates them.
ValueMap freshBodyProfile();

// Start-up: creates each missing per-day map (calories, kilograms, pounds) with today -> 0;
// creates the body profile when missing, keeps an unloadable one aside and writes the fresh one
// in its place, and adds the pounds and the feet/inches of an earlier version's profile.
void prepareMapFiles(App& app);
