#include "player/workout_record.h"

#include <cmath>
#include <string>

#include "core/app.h"
#include "core/stores.h"
#include "platform/secure_map_file.h"
#include "services/program_files.h"
#include "services/program_progress.h"

namespace {

constexpr std::string_view kMinuti = "MinutiAllenamento";
constexpr std::string_view kCalorieTotali = "CalorieTotali";

// The share-the-app prompt comes due again at these workout counts.
bool asksShareAgain(double numeroAllenamenti) { return numeroAllenamenti == 11 || numeroAllenamenti == 33; }

}  // namespace

CalorieRange calorieRange(double a) {
  return {std::lround(a - a * 30 / 100), std::lround(a + a * 30 / 100)};
}

bool addTodayCalories(App& app, double kcal) {
  const std::string& fileName = app.globals().NomeFileTrackCalorie;
  const auto path = app.savePath(fileName);
  ValueMap map;
  if (secure_map::exists(path)) {
    std::optional<ValueMap> loaded = loadMapFile(app, fileName);
    if (!loaded) {
      app.diag().line("workout record: " + fileName + " cannot be loaded; today's calories are not added to it");
      return false;
    }
    map = std::move(*loaded);
  }
  const std::string today = todayKey(app);
  map[today] = mapNumber(map, today, 0) + kcal;
  if (!saveMapFile(app, fileName, map)) {
    app.diag().line("workout record: " + fileName + " could not be saved");
    return false;
  }
  return true;
}

WorkoutRecord recordFinishedWorkout(App& app) {
  AppGlobals& g = app.globals();
  const std::string program = g.GlobalProgrammaCorrente;
  WorkoutRecord rec;

  g.GlobalNumeroEsercizio = 1;
  g.RaccoltaPunti += 1;
  g.NumeroAllenamenti += 1;

  const CalendarRow row = readCalendarRow(app, program, g.GlobalElementoCorrente, g.GlobalLingua);
  rec.Durata = row.Durata;
  rec.Calorie = row.Calorie;

  {  // minutes, points, workout count and the program's progress: one opening
    SettingsFile s(app);
    g.MinutiAllenamento = s.readNumber(SettingsFile::kInfoBase, kMinuti, 0) + rec.Durata;
    s.writeNumber(SettingsFile::kInfoBase, kMinuti, g.MinutiAllenamento);
    s.writeNumber(SettingsFile::kInfoBase, "RaccoltaPunti", g.RaccoltaPunti);
    s.writeNumber(SettingsFile::kInfoBase, "NumeroAllenamenti", g.NumeroAllenamenti);
    recordWorkout(s, program, g.GlobalGiornoCorrente);
  }
  if (asksShareAgain(g.NumeroAllenamenti)) {
    g.ChiediCondividi = 0;
    writeSetting(app, SettingsFile::kInfoBase, "ChiediCondividi", 0);
  }

  rec.calorieMapSaved = addTodayCalories(app, rec.Calorie);
  {
    SettingsFile s(app);
    s.writeNumber(SettingsFile::kInfoBase, kCalorieTotali,
                  s.readNumber(SettingsFile::kInfoBase, kCalorieTotali, 0) + rec.Calorie);
  }
  return rec;
}
