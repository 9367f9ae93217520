#pragma once
#include "engine/runtime.h"

class App;

// A page the app does not use, for tests and tours: the current program's frequency rows (the
// older calendar row no program screen creates), one for the unlocked day and one for the next.
inline constexpr ScreenId ROOM_PROVA_FREQUENZA = 910;

void registerProgramsTestScreens(App& app);
