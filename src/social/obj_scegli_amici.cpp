/*
 * Builds the page where the user picks friends as coaches and sends them one request. create sets
 * up the frame, the loader, the two list objects and the round + button; the selection is shared
 * through the global ListaAmiciDaInvitare, which is only read here. A press on the right half of
 * the foot arms a short timer that ends in invite, and one on the left half goes back. draw paints
 * what scrolls with the room, drawGui the fixed foot.
 */
#include "social/obj_scegli_amici.h"

#include "core/analytics.h"
#include "core/routine_table.h"
#include "kit/circle_button.h"
#include "kit/loaders.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "social/coach_request.h"
#include "social/friend_list.h"

// Any code other than "it" and "es" gets English. The texts are matched to the struct's fields by
// position, so a new field must be added at the same place in all three lists. The last text is
// not shown on this page: it travels with the request.
TxtInterfacciaScegliAmici SCR_TXT_INTERFACCIA_SCEGLI_AMICI(std::string_view lingua) {
  if (lingua == "it")
    return {"SCEGLI I TUOI SOCIAL COACH!",
            "Invita a farti da coach gli amici che ancora non usano la app premendo sul tasto +",
            "Quì puoi invitare quelli che già la usano...",
            "CHIUDI",
            "INVITA",
            "Non hai selezionato nessun amico!",
            "Aiutami a tornare in forma, diventa il mio RorodeRoziz!"};
  if (lingua == "es")
    return {"ELIGE TU SOCIAL COACH!",
            "Invita a los amigos que todavía no utilizan la aplicación para que hagan de entrenadores pulsando el "
            "botón +",
            "Aquí puedes invitar a los que ya la utilizan...",
            "CIERRA",
            "INVITA",
            "No has seleccionado ningún amigo!",
            "Ayúdame a ponerme en forma, conviertete en mi Rorode Roziz!"};
  return {"CHOOSE YOUR SOCIAL COACHES!",
          "Invite your friends to be your coaches even if they still don\u2019t use the app by pressing the + button",
          "Here you can invite those who already use it...",
          "CLOSE",
          "INVITE",
          "You have not selected any friends!",
          "Help me get in shape, becomes my RorodeRoziz!"};
}

void OBJ_SCEGLI_AMICI::create() {
  AppGlobals& gl = g();
  txt_ = SCR_TXT_INTERFACCIA_SCEGLI_AMICI(gl.GlobalLingua);
  ScreenFrame::Parts parts;
  parts.side = ScreenFrame::Side::None;
  ScreenFrame::build(*this, parts);

  auto* loader = runtime().create<OBJ_LOADER_LINE>(0, 0);
  loader->LoaderX = 0;
  loader->LoaderY = kit::contentTop(gl) + 250;
  loader->LoaderW = gl.Larghezza;
  runtime().create<OBJ_LISTA_AMICI>();
  runtime().create<OBJ_LISTA_SCELTI>();

  ScreenFrame::header(*this, kBanda, txt_.TxtScegli, gl.Larghezza);

  auto* plus = runtime().create<OBJ_CERCHIO_BUTTON_SCRIPT>(0, 0);
  plus->CerchioX = gl.Larghezza - 44;
  // The centre lies 190 below the content top, 60 above the loader line.
  plus->CerchioY = kit::contentTop(gl) + 250 - 60;
  plus->SpriteIcona = "SPR_ICO_INVITA";
  plus->ColoreIcona = kWhite;
  plus->ColoreCerchio = kit::kBluApp;
  plus->TipoDraw = "DRAW";
  // The button carries only a routine id. register_social ties that id to SCR_SEND_INVITE, so this
  // class has no handler of its own for it.
  plus->Script = routine::SCR_SEND_INVITE;

  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_SCEGLI_AMICI::globalPress(float px, float py) {
  const Camera& cam = runtime().camera();
  const double a = g().Altezza;
  // The press is in room coordinates and the foot is fixed to the screen, so the camera is added:
  // with a height of 800 and the camera at 300, the foot runs from 1020 to 1100.
  if (py < cam.y + a - kBarH || py > cam.y + a) return;
  // A press exactly on the middle counts as CLOSE.
  if (px - cam.x > g().Larghezza / 2) setTimer(kInviteTimer, kInviteFrames);
  else SCR_MENU_TOUCH(app(), g().StanzaPrecedente, kit::kRosa);
}

void OBJ_SCEGLI_AMICI::timer(int n) {
  if (n == kInviteTimer) invite();
}

void OBJ_SCEGLI_AMICI::invite() {
  if (g().Auth != 1) return;
  // An empty selection is answered with a message, so no request goes out without a recipient.
  if (g().ListaAmiciDaInvitare.empty()) {
    app().messages().show(txt_.TxtNessunAmico);
    return;
  }
  // The selection stays as it is and the screen stays.
  sendCoachRequest(app(), CoachRequest{.to = g().ListaAmiciDaInvitare, .data = "vuoi", .message = txt_.TxtMessage});
}

void OBJ_SCEGLI_AMICI::draw(Renderer& r) {
  // The band and the texts scroll with the list (as the + button does), so no fixed text shows
  // through between the rows of a scrolled list.
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza);
  // The larger of room and screen: a room of 1200 on a screen of 800 is painted down to 1200, and
  // a room of 600 still fills the screen down to 800.
  const float bottom = static_cast<float>(std::max<double>(runtime().roomHeight(), gl.Altezza));
  r.drawRect(0, 150, w, 400, kBanda);
  r.drawText(w / 2, 245, txt_.TxtPrimaAmici,
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = w - 80, .lineSep = 30});
  // Tints the lowest 60 of the band, so it has to be painted after it.
  r.drawRect(0, 340, w, 400, kWhite, 0.1f);
  r.drawRect(0, 400, w, bottom, kFondoLista);
  r.drawText(w / 2, 450, txt_.TxtAmiciGiaUsano,
             TextStyle{.font = "OpenSans14bold", .color = kBlack, .alpha = 0.4f, .halign = HAlign::Center,
                       .valign = VAlign::Middle, .wrapWidth = w - 40, .lineSep = 30});
}

void OBJ_SCEGLI_AMICI::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza), a = static_cast<float>(gl.Altezza);
  // The two halves use the same kBarH and the same middle as globalPress, so what is seen and what
  // answers stay together.
  r.drawRect(0, a - kBarH, w / 2, a, kit::kRosa, 0.8f);
  r.drawRect(w / 2, a - kBarH, w, a, kit::kVerdeBarra, 0.8f);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  r.drawText(w / 4, a - 40, txt_.TxtChiudi, label);
  r.drawText(w * 3 / 4, a - 40, txt_.TxtInvita, label);
}
