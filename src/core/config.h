#pragma once
#include <string_view>

#include "core/palette.h"
#include "platform/color.h"

class App;

// The per-app configuration routines. Each sets a few AppGlobals fields and returns the values
// it gives its caller, chosen by GlobalLingua ("it", "es", anything else English) and the
// platform. They keep no state and allocate nothing, so they can be run wherever the values
// are needed, every frame if need be. The texts point into the build settings or literals,
// which live as long as the app.

// SCR_MOD_GLOBAL_DATA: sets CodiceAppID, GlobalDietaCorrente and, only while it is "0", the
// default program GlobalProgrammaCorrente "P73".
struct GlobalData {
  std::string_view CodiceAppID;
  Color ColorePrincipaleApp = palette::kFucsia;
  Color ColoreSfondoHome{127, 205, 195};
  std::string_view TitoloAPP;
  std::string_view FraseViraleAppicazione;
  std::string_view TxtLinkSitoAppCondividi;
  std::string_view TxtPictureAppCondividi;
  std::string_view LinkQuestaAppToStore;
  std::string_view TXT_ANDROID_TRACK_ID;
  std::string_view TXT_IOS_TRACK_ID;
  std::string_view ID_CHALLENGE;  // empty: no challenge program in this configuration
};
GlobalData SCR_MOD_GLOBAL_DATA(App& app);

// SCR_INTERFACCIA_APP: the top bar's look, and the home content plan's pink.
struct InterfacciaApp : GlobalData {
  std::string_view LogoSopra;
  std::string_view SpriteBarra;
  Color ColoreLogo{255, 255, 255};
  Color ColoreTitoloApp{255, 255, 255};
  Color Pink500{233, 30, 99};
  std::string_view Font = "OpenSans14bold";  // the text font it leaves set (text aligned at the top)
};
InterfacciaApp SCR_INTERFACCIA_APP(App& app);

// SCR_DATA_LINK_ESTERNI: the outside links by language.
struct LinkEsterni : GlobalData {
  std::string_view TxtNomeApp;  // = TitoloAPP
  std::string_view TxtCaption;
  std::string_view TxtPortale;
  std::string_view TxtLinkPortale;
  std::string_view LinkToForm;
  std::string_view TxtLinkYoutube;
  std::string_view TxtLinkGoogle;
  std::string_view TxtLinkFacebook;
  std::string_view TxtLinkTwitter;
  std::string_view JsonArticoli;
  std::string_view LinkTermini;
  std::string_view LinkPrivacy;
};
LinkEsterni SCR_DATA_LINK_ESTERNI(App& app);

// SCR_DATI_CONDIVISIONE: the links and the share confirmation text.
struct DatiCondivisione : LinkEsterni {
  std::string_view TxtGrazie;
};
DatiCondivisione SCR_DATI_CONDIVISIONE(App& app);

// SCR_DATA_SEND_INVITE: the links and the invitation message.
struct DataSendInvite : LinkEsterni {
  std::string_view TxtVuoiCoach;
};
DataSendInvite SCR_DATA_SEND_INVITE(App& app);
