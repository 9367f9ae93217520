/*
 * Fills the runtime's class registry and the routine table with what the interface kit offers, so
 * that screens can create objects by name and controls can run routines by number. Real classes go
 * in first, then placeholders for the controllers still without a class, and last the navigation
 * keeper, the one object created here. The screen table has to be filled before this runs, because
 * the placeholders are derived from its entries.
 */
#include "kit/register_kit.h"

#include "core/app.h"
#include "core/routine_args.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/navigation.h"
#include "kit/obj_pagina_segnaposto.h"
#include "kit/scrollers.h"
#include "kit/transitions.h"
#include "kit/view_setters.h"
#include "kit/cards.h"
#include "kit/circle_button.h"
#include "kit/header.h"
#include "kit/list_rows.h"
#include "kit/loaders.h"
#include "kit/obj_animazione.h"
#include "kit/obj_tippo.h"
#include "kit/overlay_frame.h"
#include "kit/side_menu.h"
#include "kit/start_bar.h"
#include "kit/top_bar.h"

namespace {

// The start ripple from the touch point, with the (screen, colour) its control hands on.
void startRipple(App& app, Instance* caller) {
  // The table's routines take only the app and the calling instance, so this adapter fetches the
  // screen and colour from the caller's arguments and passes them on as parameters.
  const RoutineArgs a = argsOf(caller, routine::START_RIPPLE);
  SCR_RIPPLE_TOUCH_START(app, a.screen, a.colour);
}

void registerKitRoutines(App& app) {
  RoutineTable& t = app.routines();
  t.add(routine::SCR_ROOM_GOTO, "SCR_ROOM_GOTO", SCR_ROOM_GOTO);
  t.add(routine::SCR_URL_OPEN, "SCR_URL_OPEN", SCR_URL_OPEN);
  t.add(routine::SCR_GO_ROOM, "SCR_GO_ROOM", SCR_GO_ROOM);
  t.add(routine::SCR_GO_ROOM_LINGUA_EN, "SCR_GO_ROOM_LINGUA_EN", SCR_GO_ROOM_LINGUA_EN);
  t.add(routine::SCR_GO_ROOM_LINGUA_ES, "SCR_GO_ROOM_LINGUA_ES", SCR_GO_ROOM_LINGUA_ES);
  t.add(routine::SCR_GO_ROOM_LINGUA_IT, "SCR_GO_ROOM_LINGUA_IT", SCR_GO_ROOM_LINGUA_IT);
  t.add(routine::SCR_GOTO_PROSSIMO_LIVELLO, "SCR_GOTO_PROSSIMO_LIVELLO", SCR_GOTO_PROSSIMO_LIVELLO);
  t.add(routine::SCR_MENU_DIETA, "SCR_MENU_DIETA", SCR_MENU_DIETA);
  t.add(routine::START_RIPPLE, "SCR_RIPPLE_TOUCH_START", startRipple);
  // Added by name alone, without a routine number like those above.
  t.addNamed("SCR_MENU_CHALLENGE", SCR_MENU_CHALLENGE);
}

}  // namespace

void registerKit(App& app) {
  Runtime& rt = app.runtime();
  // ScreenFrame::build() creates its objects from these names given as strings, so a class it uses
  // has to stay in one of the two lists.
  rt.registerClasses<OBJ_SCRIPT_VIEW_SX, OBJ_SCRIPT_VIEW_CENTRATA, OBJ_SCROLL_MAIN, OBJ_SCROLL_MAIN_DELAY,
                     OBJ_SCROLL_MAIN_ORIZZONTALE, OBJ_STANZA_PRECEDENTE, OBJ_BACK, OBJ_BACK_SOCIAL,
                     OBJ_BACK_HOME, OBJ_CHIUDI, OBJ_ANIMA_MENU, OBJ_ANIMA_RIPPLE_SINISTRA,
                     OBJ_ANIMA_RIPPLE_START, OBJ_ANIMA_RIPPLE_SCRIPT, OBJ_ANIMAZIONE_CHALLANGE,
                     OBJ_ANIMA_RIPPLE_OVERLAY, OBJ_ANIMA_OVERLAY, OBJ_ANIMA_BACK, OBJ_ANIMA_BACK_BIG,
                     OBJ_ANIMA_AREA_SINISTRA, OBJ_ANIMA_AREA_SINISTRA_SMALL, POPOUT, OBJ_QUINTAX>();
  rt.registerClasses<OBJ_HEADER, OBJ_OVERLAY_NEW, OBJ_BARRA_START, OBJ_BARRA_START_BIG,
                       OBJ_CERCHIO_BUTTON_ROOM, OBJ_CERCHIO_BUTTON_SCRIPT, OBJ_LOADER_LINE,
                       OBJ_LOADER_SPINNER, OBJ_LOADER_SPINNER_GUI, OBJ_ITEM_TITOLO_SOCIAL, OBJ_ITEM_SETTING,
                       OBJ_ITEM_SOCIAL, OBJ_ICONA_SETTING, OBJ_SOLO_MENU_SETTING, OBJ_BARRA_LATO,
                       OBJ_BARRA_SU, OBJ_BARRA_SOPRA_LOGO, OBJ_TIPPO>();
  registerCards(app);
  registerAnimations(app);
  registerKitRoutines(app);

  rt.registerClass<OBJ_PAGINA_SEGNAPOSTO>(OBJ_PAGINA_SEGNAPOSTO::kName);
  // The check leaves a controller that already has a class alone, so a placeholder does not
  // displace it. It also covers two table entries that name the same controller: the first
  // registers it and the second finds it present.
  for (const auto& e : screenTable())
    if (!rt.classExists(e.controller)) rt.registerClass<OBJ_PAGINA_SEGNAPOSTO>(e.controller);
  rt.registerClass<NavigationKeeper>(NavigationKeeper::kName);
  // The count keeps a repeated call from adding a second keeper while one is alive.
  if (rt.instanceCount(NavigationKeeper::kName) == 0) rt.create<NavigationKeeper>();
}
