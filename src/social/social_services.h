#pragma once
#include <memory>
#include <string_view>

#include "core/config.h"
#include "platform/social_network_client.h"

class App;
class Instance;

// What other subsystems use of the social section: the hub's texts (the exit screen shares
// them) and the app invitation, routine 175.

// SCR_TXT_MAIN_SOCIAL: the social hub's texts, after the outside links of the current language.
struct TxtMainSocial : LinkEsterni {
  std::string_view TitoloRoom, TxtTitoCndividi, TxtConsiglia, TxtTitoSocial, TxtInvitaAmici, TxtMsgRicevuti,
      TxtTitoCommunity, TxtYoutube, TxtGoogle, TxtFacebook, TxtTwitter;
};
TxtMainSocial SCR_TXT_MAIN_SOCIAL(App& app);

// A control that reads the answer of the invitation it opened (the invite screen).
class InviteAnswerHolder {
 public:
  virtual ~InviteAnswerHolder() = default;
  std::shared_ptr<SocialAnswer> map;  // "to": the invited ids, once the user sent invitations
  int InvitiInviati = 0;              // 1 once the dialog has been opened
};

// SCR_SEND_INVITE (routine 175): opens the network's app-invitation dialog with the app's title,
// the invitation message and the share picture. A caller that is an InviteAnswerHolder gets a
// fresh answer map and InvitiInviati = 1; for any other caller the answer is not kept.
void SCR_SEND_INVITE(App& app, Instance* caller);
