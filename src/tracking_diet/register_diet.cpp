/*
 * Registers the diet object classes with the runtime, then one routine in the app's routine table.
 */
#include "tracking_diet/register_diet.h"

#include "core/app.h"
#include "tracking_diet/obj_dieta_giorno.h"
#include "tracking_diet/obj_dieta_info.h"
#include "tracking_diet/obj_dieta_personalizzata_giorno.h"
#include "tracking_diet/obj_dieta_personalizzata_settimana.h"
#include "tracking_diet/obj_dieta_settimana.h"

void register_diet(App& app) {
  app.runtime().registerClasses<OBJ_DIETA_PERSONALIZZATA_SETTIMANA, OBJ_DIETA_PERSONALIZZATA_ITEM_INFO,
                                OBJ_ITEM_DIETA_GIORNO, OBJ_ANIMA_GIORNO_DIETA, OBJ_DIETA_PERSONALIZZATA_GIORNO,
                                OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO, OBJ_DIETA_INFO, OBJ_DIETA_SETTIMANA,
                                OBJ_DIETA_GIORNO>();
  // The string is the key the routine is registered under, so renaming the C++ function alone
  // leaves that key unchanged.
  app.routines().addNamed("SCR_VECCHIA_DIETA", SCR_VECCHIA_DIETA);
}
