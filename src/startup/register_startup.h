#pragma once
class App;

// The start-up screens' controllers and the start-up objects.
void registerStartup(App& app);
