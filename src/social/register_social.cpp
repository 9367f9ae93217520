#include "social/register_social.h"

#include "core/app.h"
#include "social/obj_connessione_facebook.h"
#include "social/obj_connetti_facebook.h"
#include "social/obj_get_userdata.h"
#include "social/obj_problemi_facebook.h"
#include "social/obj_richiede_facebook_login.h"
#include "social/profile_upload.h"

void register_social(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_CONNESSIONE_FACEBOOK>(OBJ_CONNESSIONE_FACEBOOK::kName);
  rt.registerClass<OBJ_CONNETTI_FACEBOOK>(OBJ_CONNETTI_FACEBOOK::kName);
  rt.registerClass<OBJ_RICHIEDE_FACEBOOK_LOGIN>(OBJ_RICHIEDE_FACEBOOK_LOGIN::kName);
  rt.registerClass<OBJ_PROBLEMI_FACEBOOK>(OBJ_PROBLEMI_FACEBOOK::kName);
  rt.registerClass<OBJ_GET_USERDATA>(OBJ_GET_USERDATA::kName);
  registerProfileServices(app);
}
