#include "body/register_body.h"

#include "body/obj_aggiorna_peso.h"
#include "body/obj_dieta_calcolo_fabbisogno_calorico.h"
#include "body/obj_dieta_tastierino_numerico.h"
#include "body/obj_profilo.h"
#include "core/app.h"
#include "core/routine_table.h"

namespace {

// The body screens open at their top the next time one is built.
void SCR_FABBISOGNO_YVIEW(App& app, Instance*) { app.globals().fabbisogno_yview = 0; }

}  // namespace

void register_body(App& app) {
  app.routines().add(routine::SCR_FABBISOGNO_YVIEW, "SCR_FABBISOGNO_YVIEW", SCR_FABBISOGNO_YVIEW);
  registerKeypads(app);
  app.runtime().registerClasses<OBJ_DIETA_CALCOLO_FABBISOGNO_CALORICO, OBJ_PROFILO, OBJ_AGGIORNA_PESO>();
}
