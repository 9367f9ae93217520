/*
 * Fills the social hub's texts in three layers: the outside links, the names that are the same in
 * every language, then the labels chosen by GlobalLingua, where a code other than "it" or "es"
 * gets English.
 */
#include "services/social_texts.h"

#include "core/app.h"

TxtMainSocial SCR_TXT_MAIN_SOCIAL(App& app) {
  TxtMainSocial t;
  // Assigns just the LinkEsterni base part of t; the members the derived struct adds are filled
  // below.
  static_cast<LinkEsterni&>(t) = SCR_DATA_LINK_ESTERNI(app);
  const std::string_view lingua = app.globals().GlobalLingua;
  t.TitoloRoom = "Redevo Dar:";
  t.TxtTitoCommunity = "Community";
  t.TxtYoutube = "Youtube";
  t.TxtGoogle = "Google+";
  t.TxtFacebook = "Facebook";
  t.TxtTwitter = "Twitter";
  if (lingua == "it") {
    t.TxtTitoCndividi = "Condividi";
    t.TxtConsiglia = "Consiglia l'app";
    t.TxtTitoSocial = "Strumenti";
    t.TxtInvitaAmici = "Invita Amici";
    t.TxtMsgRicevuti = "Messaggi Ricevuti";
  } else if (lingua == "es") {
    t.TxtTitoCndividi = "Comparte";
    t.TxtConsiglia = "Recomendar la app";
    t.TxtTitoSocial = "Herramientas";
    t.TxtInvitaAmici = "Invita Amigos";
    t.TxtMsgRicevuti = "Mensajes Recibidos";
  } else {
    t.TxtTitoCndividi = "Share";
    t.TxtConsiglia = "Recommend App";
    t.TxtTitoSocial = "Tools";
    t.TxtInvitaAmici = "Invite Friends";
    t.TxtMsgRicevuti = "Received Messages";
  }
  return t;
}
