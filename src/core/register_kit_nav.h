#pragma once
class App;

// Registers the screen table, the view, scroll, back and transition objects and the kit's
// routines. Called first by the core registration, so later registrations replace placeholders.
void register_kit_nav(App& app);
