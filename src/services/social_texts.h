#pragma once
#include <string_view>

#include "core/config.h"

class App;

// SCR_TXT_MAIN_SOCIAL: the social hub's texts, after the outside links of the current language.
// The exit screen shares them.
struct TxtMainSocial : LinkEsterni {
  std::string_view TitoloRoom, TxtTitoCndividi, TxtConsiglia, TxtTitoSocial, TxtInvitaAmici, TxtMsgRicevuti,
      TxtTitoCommunity, TxtYoutube, TxtGoogle, TxtFacebook, TxtTwitter;
};
TxtMainSocial SCR_TXT_MAIN_SOCIAL(App& app);
