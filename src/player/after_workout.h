#pragma once
#include <string>
#include <string_view>

#include "core/screen_table.h"

class App;

// Where the after-workout road goes next. The order is always the same: the repeat offer, the
// cool-down offer, the tip-of-the-day page, home.

// The routing values of the program just played (InfoProgramma of its info file).
struct AfterWorkoutOffers {
  int PropongoRipeti = 0;
  int PropongoPostAllenamento = 0;
  std::string IdPostAllenamento;
};
AfterWorkoutOffers readAfterWorkoutOffers(App& app, std::string_view program);

// The final screen's rule: the repeat offer only for PropongoRipeti 1 (whatever else it says),
// the cool-down offer for PropongoRipeti 0 and PropongoPostAllenamento 1, then the tip page
// once a workout is recorded, else home.
ScreenId afterFinale(const AfterWorkoutOffers& o, double numeroAllenamenti);
// "STOP FOR NOW!" on the repeat offer: the cool-down offer, else the tip page from the second
// recorded workout on, else (the very first workout) home.
ScreenId afterRepeatDeclined(const AfterWorkoutOffers& o, double numeroAllenamenti);

// Goes to `next` the way the after-workout screens do: the cool-down offer first makes the
// cool-down program current; home opens at once, every other screen by the teal overlay
// transition from the last touch point.
void goAfterWorkout(App& app, ScreenId next, const AfterWorkoutOffers& o);
