/*
 * Makes the debug classes known to the runtime by name, next to the debug routines.
 */
#include "debug/register_debug.h"

#include "core/app.h"
#include "debug/debug_routines.h"
#include "debug/obj_debug_overlay.h"
#include "debug/obj_debug_pulsanti.h"
#include "debug/obj_debug_go_resetta.h"
#include "debug/obj_debug_resetta.h"
#include "debug/obj_debug_totale.h"
#include "debug/obj_elenco_esercizi_debug.h"
#include "debug/obj_testa_suoni.h"

void register_debug(App& app) {
  registerDebugRoutines(app);
  app.runtime().registerClass<OBJ_DEBUG_GO_RESETTA>(OBJ_DEBUG_GO_RESETTA::kName);
  // Registration is what lets createByName() build these, as it does for a screen's controller;
  // Runtime::create<T>() works without it. Registering a name again replaces its factory.
  app.runtime().registerClasses<OBJ_DEBUG_PULSANTI, OBJ_DEBUG_TOTALE, OBJ_DEBUG_RESETTA, DEBUG, OBJ_TESTA_SUONI,
                                OBJ_PULSANTE_TEST_SOUND, OBJ_IMMAGINE_TEST_SOUND, OBJ_ELENCO_ESERCIZI_DEBUG,
                                OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG>();
}
