#pragma once
class App;

// Registers every screen, object class and routine of the app.
void registerAll(App& app);
