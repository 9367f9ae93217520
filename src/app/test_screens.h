#pragma once
class App;

// The screens that only tests and tours use: the kit's list and widget pages (900, 901, 950-952)
// and the runtime probes (800, 801). The app a user runs never registers them.
void registerTestScreens(App& app);
