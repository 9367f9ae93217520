#include "debug/register_debug.h"

#include "core/app.h"
#include "debug/debug_routines.h"
#include "debug/obj_debug_salta.h"

void register_debug(App& app) {
  registerDebugRoutines(app);
  registerDebugSalta(app);
}
