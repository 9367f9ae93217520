/*
 * Books a finished workout in two places: the settings store, which holds the totals and the
 * program's progress, and the per-day calorie map. The day's new calorie total is worked out first
 * and noted in the settings together with the totals; only then is the map written, and the note
 * is deleted once both saves have succeeded. The globals are raised along the way, so each call
 * counts as one more workout.
 */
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
  // lround takes halves away from zero: an average of 55 gives 38.5 and 71.5, shown as 39 to 72.
  return {std::lround(a - a * 30 / 100), std::lround(a + a * 30 / 100)};
}

namespace {

bool setDayCalories(App& app, const std::string& day, double kcal) {
  const std::string& fileName = app.globals().NomeFileTrackCalorie;
  // The whole map is read again and written back, so the other days' entries survive the change of
  // one.
  ValueMap map = readMapFile(app, fileName);
  map.insert_or_assign(day, kcal);
  if (!saveMapFile(app, fileName, map)) {
    app.diag().line("workout record: " + fileName + " could not be saved");
    return false;
  }
  return true;
}

}  // namespace

bool addTodayCalories(App& app, double kcal) {
  const std::string today = todayKey(app);
  return setDayCalories(app, today, mapNumber(readMapFile(app, app.globals().NomeFileTrackCalorie), today, 0) + kcal);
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
  const std::string today = todayKey(app);
  // This is the day's full total, not the amount to add: 120 already in the map plus 80 makes 200.
  // Writing it a second time from the note therefore cannot count the workout twice.
  const double todayCalories = mapNumber(readMapFile(app, g.NomeFileTrackCalorie), today, 0) + rec.Calorie;

  {  // minutes, points, workout count, calories, the program's progress and the note of the
     // calorie map's new entry: one write, so a start after a crash can finish the rest
    SettingsFile s(app);
    constexpr auto base = SettingsFile::kInfoBase;
    // Minutes and total calories build on the stored values, while points and workout count are
    // written from the globals raised above.
    g.MinutiAllenamento = s.readNumber(base, kMinuti, 0) + rec.Durata;
    s.writeNumber(base, kMinuti, g.MinutiAllenamento);
    s.writeNumber(base, "RaccoltaPunti", g.RaccoltaPunti);
    s.writeNumber(base, "NumeroAllenamenti", g.NumeroAllenamenti);
    s.writeNumber(base, kCalorieTotali, s.readNumber(base, kCalorieTotali, 0) + rec.Calorie);
    s.writeText(base, kCalorieInSospesoGiorno, today);
    s.writeNumber(base, kCalorieInSospeso, todayCalories);
    recordWorkout(s, program, g.GlobalGiornoCorrente);
    rec.settingsSaved = s.close();
  }
  if (asksShareAgain(g.NumeroAllenamenti)) {
    g.ChiediCondividi = 0;
    (void)writeSetting(app, SettingsFile::kInfoBase, "ChiediCondividi", 0);  // only the prompt's timing
  }

  rec.calorieMapSaved = setDayCalories(app, today, todayCalories);
  // If either save failed the note stays, still holding the day and its total.
  if (rec.calorieMapSaved && rec.settingsSaved) {
    SettingsFile s(app);
    s.deleteKey(SettingsFile::kInfoBase, kCalorieInSospesoGiorno);
    s.deleteKey(SettingsFile::kInfoBase, kCalorieInSospeso);
    (void)s.close();  // a note left behind is cleared by the next start
  }
  return rec;
}
