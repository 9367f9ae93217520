#pragma once

class App;

// Registers the interface kit: the navigation and transition classes, the widgets (header,
// overlay frame, START bars, circle buttons, loaders, list rows, side menu, top bar, tip card),
// the navigation routines, the keeper of navigation state, and a placeholder page for every
// screen whose controller no subsystem has registered yet (registering the real class later, in
// any order, replaces it). Runs after the screen table is registered.
void registerKit(App& app);
