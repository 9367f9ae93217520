/*
 * Builds the social hub as one column of titles and tappable rows. QuiY is the shared cursor: it
 * starts at the top of the content, and each title or row is placed at it and then moves it down.
 * The order of calls in SCR_MAIN_SOCIAL is therefore the order on screen, and the final QuiY gives
 * the height of the content.
 */
#include "social/obj_main_social.h"

#include <string>

#include "core/analytics.h"
#include "core/screen_table.h"
#include "kit/list_rows.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"

namespace {


// Screens that are no place to go back to: start-up, the login and its failures. A hub reached
// from one of them leads home instead, so a user whose login failed is never sent round again.
bool transitScreen(ScreenId s) {
  return s == ROOM_FB_ROOM_SIZE || s == ROOM_INI || s == ROOM_INI_FACEBOOK || s == ROOM_PROBLEMI_FACEBOOK ||
         s == ROOM_CONNETTI_FACEBOOK || s == ROOM_NESSUNA_CONNESSIONE;
}

}  // namespace

void OBJ_MAIN_SOCIAL::create() {
  AppGlobals& gl = g();
  const TxtMainSocial txt = SCR_TXT_MAIN_SOCIAL(app());
  gl.GlobalYview = 0;
  // This changes the shared global, so whoever reads StanzaPrecedente later also finds the home
  // screen.
  if (transitScreen(gl.StanzaPrecedente)) gl.StanzaPrecedente = ROOM_MAIN_HOME;
  // The change happens after this handler: the hub is still built (and may restart first).
  if (gl.PrimoSocialFit == 1) runtime().gotoRoom(ROOM_PRIMO_SOCIAL);

  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);

  QuiY = kit::contentTop(gl);
  SCR_MAIN_SOCIAL(txt);
  // Must follow the rows, since QuiY is complete only then; 30 units are added below the last one.
  // Three titles and seven rows add 3 * 60 + 7 * 100 = 880 to the starting y.
  applyTallScreenRule(*this, QuiY + 30);

  ScreenFrame::header(*this, kColoreHeader, txt.TitoloRoom, gl.AreaSinistra);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_MAIN_SOCIAL::SCR_MAIN_SOCIAL(const TxtMainSocial& txt) {
  const bool ios = app().device().platform() == PlatformKind::Ios;
  title(txt.TxtTitoCndividi);
  action(txt.TxtConsiglia, "SHARE", kit::kVerdeCondividi, ios ? "SPR_ICO_CONDIVIDI_IOS" : "SPR_ICO_CONDIVIDI");
  title(txt.TxtTitoSocial);
  // A "ROOM" row carries its target as the screen number in decimal text, set through the pointer
  // that action() returns.
  action(txt.TxtInvitaAmici, "ROOM", kit::kAzzurroInvita, "SPR_ICO_INVITA")->LinkItem = std::to_string(ROOM_SCEGLI_AMICI_LOAD);
  action(txt.TxtMsgRicevuti, "ROOM", kit::kAzzurroInvita, "SPR_ICO_MESSAGGI")->LinkItem = std::to_string(ROOM_RICHIESTE_LOAD);
  title(txt.TxtTitoCommunity);
  link(txt.TxtYoutube, txt.TxtLinkYoutube, kit::kRossoYoutube, "SPR_BADGE_VIDEO");
  link(txt.TxtGoogle, txt.TxtLinkGoogle, kit::kRossoGoogle, "SPR_ICO_GOOGLE");
  link(txt.TxtFacebook, txt.TxtLinkFacebook, kit::kBluFacebook, "SPR_FACEBOOK_ICO");
  link(txt.TxtTwitter, txt.TxtLinkTwitter, kit::kAzzurroTwitter, "SPR_ICO_TWITTER");
}

void OBJ_MAIN_SOCIAL::title(std::string_view text) {
  auto* t = runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(25, static_cast<float>(QuiY));
  t->TestoTitolo = std::string(text);
  t->AltezzaPlacca = kTitleH;
  t->Carattere = 1;
  t->ColoreFont = kBlack;
  QuiY += kTitleH;
}

OBJ_ITEM_SOCIAL* OBJ_MAIN_SOCIAL::action(std::string_view text, const char* kind, Color circle, const char* icon) {
  auto* row = runtime().create<OBJ_ITEM_SOCIAL>(25, static_cast<float>(QuiY));
  row->TestoItem = std::string(text);
  row->SpriteItem = icon;
  row->ColoreCerchio = circle;
  row->ColoreIcona = kWhite;
  row->TipoItem = kind;
  row->AltezzaItem = kActionH;
  QuiY += kActionH;
  return row;
}

void OBJ_MAIN_SOCIAL::link(std::string_view text, std::string_view url, Color circle, const char* icon) {
  // An empty address makes no row and leaves QuiY alone, so the next row closes up without a gap.
  if (url.empty()) return;
  action(text, "LINK", circle, icon)->LinkItem = std::string(url);
}
