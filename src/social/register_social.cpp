#include "social/register_social.h"

#include "core/app.h"
#include "core/routine_table.h"
#include "social/friend_list.h"
#include "social/leaderboard.h"
#include "social/obj_conta_richieste.h"
#include "social/obj_incassa_punti.h"
#include "social/obj_richieste_ricevute.h"
#include "social/points_bar.h"
#include "social/points_prompts.h"
#include "social/profile_picture.h"
#include "social/request_cards.h"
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

void register_social(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_CONNESSIONE_FACEBOOK>(OBJ_CONNESSIONE_FACEBOOK::kName);
  rt.registerClass<OBJ_CONNETTI_FACEBOOK>(OBJ_CONNETTI_FACEBOOK::kName);
  rt.registerClass<OBJ_RICHIEDE_FACEBOOK_LOGIN>(OBJ_RICHIEDE_FACEBOOK_LOGIN::kName);
  rt.registerClass<OBJ_PROBLEMI_FACEBOOK>(OBJ_PROBLEMI_FACEBOOK::kName);
  rt.registerClass<OBJ_GET_USERDATA>(OBJ_GET_USERDATA::kName);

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

  // Coaching requests, UP points and coaches, the leaderboard.
  rt.registerClass<OBJ_CONTA_RICHIESTE>(OBJ_CONTA_RICHIESTE::kName);
  rt.registerClass<OBJ_MAIL>(OBJ_MAIL::kName);
  rt.registerClass<OBJ_SKIP_MESSAGGI>(OBJ_SKIP_MESSAGGI::kName);
  rt.registerClass<OBJ_RICHIESTE_RICEVUTE>(OBJ_RICHIESTE_RICEVUTE::kName);
  rt.registerClass<OBJ_POP_RICHIESTA>(OBJ_POP_RICHIESTA::kName);
  rt.registerClass<OBJ_VUOI>(OBJ_VUOI::kName);
  rt.registerClass<OBJ_ACCETTATO>(OBJ_ACCETTATO::kName);
  rt.registerClass<OBJ_VALUTA>(OBJ_VALUTA::kName);
  rt.registerClass<OBJ_PUNTI>(OBJ_PUNTI::kName);
  rt.registerClass<OBJ_LETTO>(OBJ_LETTO::kName);
  rt.registerClass<OBJ_LOADING_POINT>(OBJ_LOADING_POINT::kName);
  rt.registerClass<OBJ_FOTO_PROFILO>(OBJ_FOTO_PROFILO::kName);
  rt.registerClass<OBJ_COACH_PROFILE>(OBJ_COACH_PROFILE::kName);
  rt.registerClass<OBJ_PICTURE>(OBJ_PICTURE::kName);
  rt.registerClass<OBJ_ELENCO_COACH>(OBJ_ELENCO_COACH::kName);
  rt.registerClass<OBJ_INCASSA_PUNTI>(OBJ_INCASSA_PUNTI::kName);
  rt.registerClass<OBJ_PLACCA_COACH>(OBJ_PLACCA_COACH::kName);
  rt.registerClass<OBJ_PRIMA_RACCOLTA_PUNTI>(OBJ_PRIMA_RACCOLTA_PUNTI::kName);
  rt.registerClass<OBJ_NESSUN_COACH>(OBJ_NESSUN_COACH::kName);
  rt.registerClass<OBJ_RACCOLTA_PUNTI>(OBJ_RACCOLTA_PUNTI::kName);
  rt.registerClass<OBJ_CONTA_CLASSIFICATI>(OBJ_CONTA_CLASSIFICATI::kName);
  rt.registerClass<OBJ_LISTA_CLASSIFICATI>(OBJ_LISTA_CLASSIFICATI::kName);
  rt.registerClass<OBJ_PULSANTE_CLASSIFICATO>(OBJ_PULSANTE_CLASSIFICATO::kName);
  rt.registerClass<POST_SCORE>(POST_SCORE::kName);
  app.routines().addNamed("SCR_TESTA_SE_INCASSARE_PUNTI", [](App& a, Instance*) { SCR_TESTA_SE_INCASSARE_PUNTI(a); });
}
