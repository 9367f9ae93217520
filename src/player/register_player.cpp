/*
 * Makes the player's classes known to the runtime in one call. The execution and after-workout
 * controllers are listed here, while the other groups go through their own register functions, so
 * a new timer or widget class belongs in the list of registerPlayerTimers() or
 * registerPlayerWidgets() instead.
 */
#include "player/register_player.h"

#include "core/app.h"
#include "player/obj_barra_comandi.h"
#include "player/obj_debug_salta.h"
#include "player/obj_esecuzione.h"
#include "player/obj_esecuzione_dx.h"
#include "player/obj_esecuzione_sx.h"
#include "player/obj_finale.h"
#include "player/obj_frasi_da_condividere.h"
#include "player/obj_post_allenamento.h"
#include "player/obj_preparati.h"
#include "player/obj_ripeti_allenamento.h"
#include "player/player_timers.h"
#include "player/player_widgets.h"
#include "player/workout_voice.h"

void register_player(App& app) {
  Runtime& rt = app.runtime();
  // ---- screens ----
  registerPreparati(app);
  rt.registerClasses<OBJ_ESECUZIONE, OBJ_ESECUZIONE_DX, OBJ_ESECUZIONE_SX>();
  // ---- after the workout ----
  rt.registerClasses<OBJ_FINALE, OBJ_RIPETI_ALLENAMENTO, OBJ_POST_ALLENAMENTO, OBJ_FRASI_DA_CONDIVIDERE>();
  // ---- their objects ----
  registerPlayerTimers(app);
  registerWorkoutVoices(app);
  registerPlayerWidgets(app);
  registerCommandBar(app);
  registerDebugSalta(app);
}
