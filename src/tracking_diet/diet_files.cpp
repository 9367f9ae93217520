/*
 * Builds the names of the diet files, reads one day into six meals and scales its figures to a
 * calorie target. An unknown program or day yields an empty name, which readDietDay() takes as
 * "open nothing" before going through the same meal loop.
 */
#include "tracking_diet/diet_files.h"

#include <cmath>
#include <cstdio>

#include "core/app.h"
#include "core/build_settings.h"
#include "platform/ini_file.h"

namespace {

bool knownDiet(std::string_view program) { return program == kDietaNormale || program == kDietaSemplice; }

// Exactly one character is allowed, so "07" and "10" are refused as well as "0" and "8".
bool knownDay(std::string_view day) { return day.size() == 1 && day[0] >= '1' && day[0] <= '7'; }

}  // namespace

std::string dietDayFile(std::string_view program, std::string_view day, std::string_view lingua) {
  if (!knownDiet(program) || !knownDay(day)) return {};
  std::string name = "DIETE/INI_DIETA_";
  name += program;
  name += "_GIORNO_";
  name += day;
  name += "_";
  name += linguaCode(lingua);
  name += ".ini";
  return name;
}

std::string legacyDietFile(std::string_view program, std::string_view lingua) {
  if (!knownDiet(program)) return {};
  std::string name = "DIETE/SCR_";
  name += program;
  name += "_TESTO_";
  name += linguaCode(lingua);
  name += ".ini";
  return name;
}

std::array<DietMeal, 6> readDietDay(App& app, std::string_view program, std::string_view day,
                                    std::string_view lingua) {
  std::array<DietMeal, 6> meals;
  IniFile ini(app.diag());
  const std::string file = dietDayFile(program, day, lingua);
  if (!file.empty()) ini.open(app.dataPath(file));
  for (std::size_t m = 0; m < kPasti.size(); ++m) {
    DietMeal& meal = meals[m];
    // Set before any food is read, so even a meal without foods carries its section name. The view
    // points into the static kPasti table and stays valid for the whole run.
    meal.section = kPasti[m];
    const int n = ini.readCount(meal.section, "NUM_ALI", kMaxFoodsPerMeal,
                                [&](int i) { return ini.keyExists(meal.section, "ALI_" + std::to_string(i)); });
    for (int i = 1; i <= n; ++i) {
      const std::string k = std::to_string(i);
      meal.foods.push_back(DietFood{ini.readText(meal.section, "ALI_" + k, ""),
                                    ini.readNumber(meal.section, "QUA_" + k, 0),
                                    ini.readText(meal.section, "MIS_" + k, ""),
                                    ini.readNumber(meal.section, "KAL_" + k, 0)});
    }
  }
  return meals;
}

double scaleToTarget(double value, double target) {
  // 200 kcal of the 3300 reference day, scaled to 2000, is 121.2 and becomes 121.
  const double scaled = std::round(value / kCalorieRiferimento * target);
  if (std::isnan(scaled)) return 0;
  return scaled == 0 ? 0 : scaled;  // no "-0"
}

std::string wholeNumberText(double value) {
  if (!std::isfinite(value)) return "0";
  // The largest double has 309 digits before the point.
  char buf[320];
  // round() goes first because %.0f by itself takes ties to the even number: 2.5 would print as
  // "2" instead of "3".
  std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : std::round(value));
  return buf;
}
