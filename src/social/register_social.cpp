#include "social/register_social.h"

#include "core/app.h"
#include "core/routine_table.h"
#include "social/friend_list.h"
#include "social/obj_connessione_facebook.h"
#include "social/obj_connetti_facebook.h"
#include "social/obj_conta_amici.h"
#include "social/obj_get_userdata.h"
#include "social/obj_invita_amici.h"
#include "social/obj_main_social.h"
#include "social/obj_primo_social.h"
#include "social/obj_problemi_facebook.h"
#include "social/obj_richiede_facebook_login.h"
#include "social/obj_scegli_amici.h"
#include "social/profile_upload.h"

void register_social(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_CONNESSIONE_FACEBOOK>(OBJ_CONNESSIONE_FACEBOOK::kName);
  rt.registerClass<OBJ_CONNETTI_FACEBOOK>(OBJ_CONNETTI_FACEBOOK::kName);
  rt.registerClass<OBJ_RICHIEDE_FACEBOOK_LOGIN>(OBJ_RICHIEDE_FACEBOOK_LOGIN::kName);
  rt.registerClass<OBJ_PROBLEMI_FACEBOOK>(OBJ_PROBLEMI_FACEBOOK::kName);
  rt.registerClass<OBJ_GET_USERDATA>(OBJ_GET_USERDATA::kName);
  registerProfileServices(app);

  // The hub, the first visit, choosing friends and inviting them.
  rt.registerClass<OBJ_MAIN_SOCIAL>(OBJ_MAIN_SOCIAL::kName);
  rt.registerClass<OBJ_PRIMO_SOCIAL>(OBJ_PRIMO_SOCIAL::kName);
  rt.registerClass<OBJ_CONTA_AMICI>(OBJ_CONTA_AMICI::kName);
  rt.registerClass<OBJ_SCEGLI_AMICI>(OBJ_SCEGLI_AMICI::kName);
  rt.registerClass<OBJ_LISTA_AMICI>(OBJ_LISTA_AMICI::kName);
  rt.registerClass<OBJ_LISTA_SCELTI>(OBJ_LISTA_SCELTI::kName);
  rt.registerClass<OBJ_PULSANTE_SCELGO>(OBJ_PULSANTE_SCELGO::kName);
  rt.registerClass<OBJ_INVITA_AMICI>(OBJ_INVITA_AMICI::kName);
  app.routines().add(routine::SCR_SEND_INVITE, "SCR_SEND_INVITE", SCR_SEND_INVITE);
}
