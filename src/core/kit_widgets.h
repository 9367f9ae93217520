#pragma once

class App;

// Registers the interface kit's widget classes (header, overlay frame, START bars, circle
// buttons, loaders, list rows, side menu, top bar), the no-connection screen, the generic page
// and the tip card.
void registerKitWidgets(App& app);

// Small screens that show the widgets (numbers 950 and up, not used by the app).
void registerKitWidgetTestScreens(App& app);
