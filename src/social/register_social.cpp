/*
 * Makes the social section's object classes known to the runtime and its two routines known to the
 * routine table. It has to run before a screen creates one of these classes by name or a routine
 * is called through the table. A new class or routine of the section needs its entry here as well.
 */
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
  // The classes are split over several calls by subject only; the calls add to the same runtime.
  rt.registerClasses<OBJ_CONNESSIONE_FACEBOOK, OBJ_CONNETTI_FACEBOOK, OBJ_RICHIEDE_FACEBOOK_LOGIN,
                     OBJ_PROBLEMI_FACEBOOK, OBJ_GET_USERDATA>();

  // The hub, the first visit, choosing friends and inviting them.
  rt.registerClasses<OBJ_MAIN_SOCIAL, OBJ_PRIMO_SOCIAL, OBJ_CONTA_AMICI, OBJ_SCEGLI_AMICI, OBJ_LISTA_AMICI,
                     OBJ_LISTA_SCELTI, OBJ_PULSANTE_SCELGO, OBJ_INVITA_AMICI>();
  // Registered under an id as well as a name, because the + button of OBJ_SCEGLI_AMICI stores the
  // id in its Script field.
  app.routines().add(routine::SCR_SEND_INVITE, "SCR_SEND_INVITE", SCR_SEND_INVITE);

  // Coaching requests, UP points and coaches, the leaderboard.
  rt.registerClasses<OBJ_CONTA_RICHIESTE, OBJ_MAIL, OBJ_SKIP_MESSAGGI, OBJ_RICHIESTE_RICEVUTE,
                     OBJ_POP_RICHIESTA, OBJ_VUOI, OBJ_ACCETTATO, OBJ_VALUTA, OBJ_PUNTI, OBJ_LETTO,
                     OBJ_LOADING_POINT, OBJ_FOTO_PROFILO, OBJ_COACH_PROFILE, OBJ_PICTURE, OBJ_ELENCO_COACH,
                     OBJ_INCASSA_PUNTI, OBJ_PLACCA_COACH, OBJ_PRIMA_RACCOLTA_PUNTI, OBJ_NESSUN_COACH,
                     OBJ_RACCOLTA_PUNTI, OBJ_CONTA_CLASSIFICATI, OBJ_LISTA_CLASSIFICATI,
                     OBJ_PULSANTE_CLASSIFICATO, POST_SCORE>();
  // Registered by name alone. The lambda drops the caller, since the check needs nothing but the
  // app's globals and runtime.
  app.routines().addNamed("SCR_TESTA_SE_INCASSARE_PUNTI", [](App& a, Instance*) { SCR_TESTA_SE_INCASSARE_PUNTI(a); });
}
