/*
 * Opens the network's invitation dialog as soon as the screen starts and reports how many friends
 * were invited. Creation arms a one-frame timer, which calls SCR_SEND_INVITE with the screen as
 * caller. That routine shares an answer map between the screen and the client, and step() polls
 * the map until the invited ids appear. Without a session the screen goes to the login instead.
 */
#include "social/obj_invita_amici.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/config.h"
#include "core/screen_table.h"
#include "kit/style.h"
#include "social/social_ids.h"

TxtInvitaAmici SCR_TXT_INVITA_AMICI(std::string_view lingua) {
  if (lingua == "it") return {"Invita Amici", "Chiudi", "Inviti inviati!"};
  if (lingua == "es") return {"Invita Amigos", "Cierra", "Invitaciones enviadas!"};
  return {"Invite Friends", "Close", "Invitations sent!"};
}

void SCR_SEND_INVITE(App& app, Instance* caller) {
  const DataSendInvite data = SCR_DATA_SEND_INVITE(app);
  auto map = std::make_shared<SocialAnswer>();
  // The cast finds the holder part of a caller that inherits from both classes, and gives null for
  // other callers. The map is handed over before the dialog opens, so no answer can come too early
  // to be seen.
  if (auto* holder = dynamic_cast<InviteAnswerHolder*>(caller)) {
    holder->map = map;
    holder->InvitiInviati = 1;
  }
  // The client's dialog takes no fourth (empty) argument; a caller that keeps no map gets none.
  app.social().inviteDialog(SocialParams{{"title", std::string(data.TxtNomeApp)},
                                         {"message", std::string(data.TxtVuoiCoach)},
                                         {"picture", std::string(data.TxtPictureAppCondividi)}},
                            map);
}

void OBJ_INVITA_AMICI::create() {
  txt_ = SCR_TXT_INVITA_AMICI(g().GlobalLingua);
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().createByName("OBJ_BACK_SOCIAL");
  runtime().createByName("OBJ_BARRA_SU");
  runtime().setRoomBackground(ROOM_INVITA_AMICI, kWhite);
  SCR_ANALYTICS_SCREEN_VIEW(app());
  analyticsEvent(app(), "INVITA");
  InvitiInviati = 0;
  if (g().Auth == 1) {
    setTimer(kInviteTimer, 1);
    return;
  }
  g().RoomRitorno = ROOM_INVITA_AMICI;
  runtime().gotoRoom(ROOM_CONNETTI_FACEBOOK);
}

void OBJ_INVITA_AMICI::timer(int n) {
  if (n == kInviteTimer) SCR_SEND_INVITE(app(), this);
}

void OBJ_INVITA_AMICI::step() {
  // A pressed plate starts at 0.6 and loses 0.2 a step, so its flash fades in about three steps.
  lightA_ = std::max(0.0f, lightA_ - 0.2f);
  lightB_ = std::max(0.0f, lightB_ - 0.2f);
  if (InvitiInviati != 1 || !map) return;
  auto to = map->find("to");
  // No "to" entry means there is nothing to report yet, so the screen keeps waiting.
  if (to == map->end()) return;
  const std::size_t n = jsonListItems(to->second).size();
  if (n >= 1) {
    analyticsEvent(app(), "Amici_Invitati", static_cast<double>(n));
    app().messages().show(txt_.TxtInvitiInviati);
  }
  map->clear();
  // Both resets stop a further step from counting the same invitations again before the room
  // changes.
  InvitiInviati = 0;  // reported once
  runtime().gotoRoom(ROOM_MAIN_SOCIAL);
}

// Two plates and the 10-unit gap take 20 units less than the space under the top bar. If that
// space is 720, each plate is 345 high: A spans 89 to 434 and B 444 to 789.
float OBJ_INVITA_AMICI::plateH() const { return static_cast<float>((g().Altezza - kit::kTopBar) / 2 - 15); }

int OBJ_INVITA_AMICI::plateAt(float sy) const {
  // The comparisons are strict, so a touch on an edge or in the gap hits neither plate.
  if (sy > plateA() && sy < plateA() + plateH()) return 1;
  if (sy > plateB() && sy < plateB() + plateH()) return 2;
  return 0;
}

void OBJ_INVITA_AMICI::globalPress(float, float py) {
  switch (plateAt(py - runtime().camera().y)) {
    case 1: lightA_ = 0.6f; break;
    case 2: lightB_ = 0.6f; break;
    default: break;
  }
}

void OBJ_INVITA_AMICI::globalRelease(float, float py) {
  switch (plateAt(py - runtime().camera().y)) {
    case 1: runtime().restartRoom(); break;  // "INVITA" again, and the dialog again
    case 2: runtime().gotoRoom(ROOM_MAIN_SOCIAL); break;
    default: break;
  }
}

void OBJ_INVITA_AMICI::drawGui(Renderer& r) {
  const float left = 10, right = static_cast<float>(g().Larghezza - 10), h = plateH();
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  const float cx = static_cast<float>(g().Larghezza / 2);
  r.drawRect(left, plateA(), right, plateA() + h, kit::kVerdeBarra);
  r.drawRect(left, plateB(), right, plateB() + h, kit::kRosa);
  // The flash goes over the plate but under the label, which stays readable.
  if (lightA_ > 0) r.drawRect(left, plateA(), right, plateA() + h, kWhite, lightA_);
  if (lightB_ > 0) r.drawRect(left, plateB(), right, plateB() + h, kWhite, lightB_);
  r.drawText(cx, plateA() + h / 2, txt_.TxtInvitaAmici, label);
  r.drawText(cx, plateB() + h / 2, txt_.TxtChiudi, label);
}
