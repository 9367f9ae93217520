#pragma once
#include "core/app.h"
#include "engine/instance.h"

// What the body keypads need of the screen that opens them.
//
// A keypad sets no Disattivato and deactivates nothing: the opener freezes its own controls
// while one is open. Every way out of a keypad rebuilds the current screen (OK, close), leaves
// for the weight chart (OK on the edit-weight screen) or for the units screen (its units
// button), which is what clears the opener's flag again.
// Keypads draw in the screen-space layer at depth 5 (NumericKeypad::kDepth): behind the depth-0
// top bar, header and transitions. An opener's own screen-space drawing that the veil must
// cover needs a depth above 5.
class KeypadOpener {
 public:
  virtual ~KeypadOpener() = default;
  int PulsantiOff = 0;  // 1 while a keypad is open over the screen
};

// SCR_CREA_TASTIERINO_BIG, routine 191: opens the full-width weight keypad (pounds when the unit
// mode is imperial, else kilograms; "none" counts as metric) over the current screen. A caller
// that is a KeypadOpener gets PulsantiOff = 1 first. OK records the weight in the profile and
// today's entry of both weight histories, then rebuilds the current screen.
void SCR_CREA_TASTIERINO_BIG(App& app, Instance* caller);
