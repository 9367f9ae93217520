#pragma once
#include <string>

#include "core/routines.h"
#include "core/screen_table.h"
#include "engine/instance.h"
#include "platform/color.h"

// What a routine run by number may read of the control that runs it: the arguments the control
// hands on (a target screen and colour for the start ripple, a screen for the screen jumps, the
// styles for the debug style routines) and the fields routines read by name (RoomGoto,
// QualeUrlAprire). A control that hands any of these implements RoutineArgsSource; routines read
// them with argsOf(caller) and get the defaults from a caller that hands nothing.
struct RoutineArgs {
  int screen = -1;                      // 163-166 and 188: the screen to open
  Color colour = kBlack;                // 188: ripple colour; 131: menu fill colour
  Color colour2 = kWhite;               // 131: menu text colour
  int style = 0;                        // 132: side-menu style; 133: START-bar style
  int script = kNoRoutine;              // transition routines: the routine they run
  int depth = 0;                        // transition routines: no effect
  std::string when = "SUBITO";          // transition routines: "SUBITO" or "POI"
  int RoomGoto = ROOM_MAIN_HOME;                     // read by 112
  std::string QualeUrlAprire = "none";  // read by 113
};

class RoutineArgsSource {
 public:
  virtual ~RoutineArgsSource() = default;
  // The arguments for routine `number` (a control hands each routine only what it takes).
  virtual RoutineArgs routineArgs(int number) const = 0;
};

inline RoutineArgs argsOf(const Instance* caller, int number) {
  if (auto* s = dynamic_cast<const RoutineArgsSource*>(caller)) return s->routineArgs(number);
  return RoutineArgs{};
}
