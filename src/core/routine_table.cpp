#include "core/routine_table.h"

#include "core/app.h"
#include "core/navigation.h"
#include "core/routine_args.h"
#include "core/transitions.h"

namespace {

// The start ripple from the touch point, with the (screen, colour) its control hands on.
void startRipple(App& app, Instance* caller) {
  const RoutineArgs a = argsOf(caller, routine::START_RIPPLE);
  SCR_RIPPLE_TOUCH_START(app, a.screen, a.colour);
}

}  // namespace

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
}
