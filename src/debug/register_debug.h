#pragma once

class App;

// The debug tools: the debug rows' routines, the debug screens, the sound test, the debug
// catalogue and the player's skip control.
void register_debug(App& app);
