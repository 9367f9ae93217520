/*
 * Sets up navigation in a fixed order: the screen table, then the classes for views, scrolling,
 * going back and transitions, then the kit's routines and test screens. The table goes in first,
 * and register_core calls this before its other registrations, because what is registered later
 * takes the place of the table's placeholders.
 */
#include "core/register_kit_nav.h"

#include "core/app.h"
#include "core/kit_test_screens.h"
#include "core/navigation.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "core/scrollers.h"
#include "core/transitions.h"
#include "core/view_setters.h"

void register_kit_nav(App& app) {
  registerScreenTable(app);
  app.runtime()
      .registerClasses<OBJ_SCRIPT_VIEW_SX, OBJ_SCRIPT_VIEW_CENTRATA, OBJ_SCROLL_MAIN, OBJ_SCROLL_MAIN_DELAY,
                       OBJ_SCROLL_MAIN_ORIZZONTALE, OBJ_STANZA_PRECEDENTE, OBJ_BACK, OBJ_BACK_SOCIAL,
                       OBJ_BACK_HOME, OBJ_CHIUDI, OBJ_ANIMA_MENU, OBJ_ANIMA_RIPPLE_SINISTRA,
                       OBJ_ANIMA_RIPPLE_START, OBJ_ANIMA_RIPPLE_SCRIPT, OBJ_ANIMAZIONE_CHALLANGE,
                       OBJ_ANIMA_RIPPLE_OVERLAY, OBJ_ANIMA_OVERLAY, OBJ_ANIMA_BACK, OBJ_ANIMA_BACK_BIG,
                       OBJ_ANIMA_AREA_SINISTRA, OBJ_ANIMA_AREA_SINISTRA_SMALL, POPOUT, OBJ_QUINTAX>();
  registerKitRoutines(app);
  registerKitTestScreens(app);
}
