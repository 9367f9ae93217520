#include "social/register_social.h"

#include "core/app.h"
#include "social/obj_connessione_facebook.h"
#include "social/obj_connetti_facebook.h"

void register_social(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_CONNESSIONE_FACEBOOK>(OBJ_CONNESSIONE_FACEBOOK::kName);
  rt.registerClass<OBJ_CONNETTI_FACEBOOK>(OBJ_CONNETTI_FACEBOOK::kName);
}
