#pragma once
class App;

// Registers the weight and calorie charts and their range menus with the app.
void register_charts(App& app);
