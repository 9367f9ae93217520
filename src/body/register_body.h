#pragma once
class App;

// Registers this subsystem's screens, object classes and routines with the app.
void register_body(App& app);
