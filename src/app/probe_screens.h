#pragma once
class App;

// Two small screens that exercise the runtime's screen change, restart, persistent objects and a
// frozen overlay; the runtime tour drives them.
inline constexpr int kRoomProvaA = 800;
inline constexpr int kRoomProvaB = 801;
void registerProbeScreens(App& app);
