#pragma once
class App;

// Registers this subsystem's screens, object classes and routines with the app.
void register_tracking_diet(App& app);
