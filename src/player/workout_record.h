#pragma once

class App;

// The record of a finished workout, written once when the final screen is built. The program,
// day and calendar element come from the WorkoutCursor; every arrival on the final screen
// records one workout.
struct WorkoutRecord {
  double Durata = 0;   // minutes of the element played
  double Calorie = 0;  // its average kcal (A)
  bool settingsSaved = false;  // the settings store took the workout
  bool calorieMapSaved = false;
};
WorkoutRecord recordFinishedWorkout(App& app);

// The range of calories shown for an average A: A less and plus 30 %, each rounded.
struct CalorieRange {
  long minimum = 0, maximum = 0;
};
CalorieRange calorieRange(double a);

// Adds `kcal` to today's entry of the per-day calorie map (a new entry when the day has none)
// and saves the whole map. A map file that cannot be loaded is kept aside and what can still
// be read of it carried over; a failed save is told in the diagnostics.
// Returns whether the map reached the disk.
[[nodiscard]] bool addTodayCalories(App& app, double kcal);
