#pragma once
class App;

// Registers this subsystem's screens, object classes and routines with the app.
void register_settings(App& app);
