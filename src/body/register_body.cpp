#include "body/register_body.h"

#include "body/obj_dieta_tastierino_numerico.h"
#include "core/app.h"
#include "core/routine_table.h"

namespace {

// The body screens open at their top the next time one is built.
void SCR_FABBISOGNO_YVIEW(App& app, Instance*) { app.globals().fabbisogno_yview = 0; }

}  // namespace

void register_body(App& app) {
  app.routines().add(routine::SCR_FABBISOGNO_YVIEW, "SCR_FABBISOGNO_YVIEW", SCR_FABBISOGNO_YVIEW);
  registerKeypads(app);
}
