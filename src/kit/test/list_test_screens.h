#pragma once
#include "engine/runtime.h"

class App;

// Small screens the app does not use, for the kit's tests and tours: a tall list whose rows open
// a detail page with a start ripple, and the page the rows open.
inline constexpr ScreenId ROOM_PROVA_LISTA = 900;
inline constexpr ScreenId ROOM_PROVA_DETTAGLIO = 901;
inline constexpr int kProvaRighe = 40;        // rows of the test list
inline constexpr float kProvaRigaH = 100;     // their height
inline constexpr float kProvaPrimaRiga = 150; // content y of the first row

void registerKitTestScreens(App& app);
