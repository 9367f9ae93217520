#pragma once

class App;

// Small screens that show the kit's widgets (numbers 950 and up), registered only for tests and
// tours: a main screen, an overlay list and the loaders.
void registerKitWidgetTestScreens(App& app);
