/*
 * Draws a full-page card asking the user to log in, with buttons for login, data policy, terms and
 * close. Four small methods compute the button boxes in screen space, and both globalRelease and
 * drawGui use them, so a moved button keeps its touch area. The screen to return to on close is
 * fixed once, at creation.
 */
#include "social/obj_richiede_facebook_login.h"

#include "core/config.h"
#include "kit/style.h"
#include "kit/list_rows.h"
#include "kit/overlay_frame.h"
#include "kit/overlay_screen.h"
#include "core/screen_table.h"

namespace {
}

// The texts are matched to the struct's fields by position, so every language must keep the same
// order. A language other than "it" or "es" gets English.
TxtRichiedeFacebookLogin SCR_TXT_RICHIEDE_FACEBOOK_LOGIN(std::string_view lingua) {
  if (lingua == "it")
    return {"Effettua il login per accedere a questi contenuti.", "LOGIN CON FACEBOOK",
            "Cliccando su LOGIN, accetti le nostre Condizioni e confermi di aver letto la nostra Normativa su dati e "
            "privacy, inclusa l'Uso dei cookie. ",
            "Condizioni", "Privacy", "CHIUDI"};
  if (lingua == "es")
    return {"Inicia sesión para ver este contenido.", "LOGIN CON FACEBOOK",
            "Al hacer clic en LOGIN, aceptas las Condiciones y confirmas que leíste nuestra Política de datos, "
            "incluido el uso de cookies.",
            "Condiciones", "Política de datos", "CIERRA"};
  return {"Login to access this content.", "LOGIN WITH FACEBOOK",
          "By clicking LOGIN, you agree to our Terms and that you have read our Data Policy, including our Cookie Use.",
          "Terms", "Data Policy", "CLOSE"};
}

void OBJ_RICHIEDE_FACEBOOK_LOGIN::create() {
  txt_ = SCR_TXT_RICHIEDE_FACEBOOK_LOGIN(g().GlobalLingua);
  const ScreenId here = runtime().currentRoom();
  // If the previous screen is this one, closing would open the same page again, so home is taken
  // instead.
  RoomDefinita = g().StanzaPrecedente != here ? g().StanzaPrecedente : ROOM_MAIN_HOME;
  Runtime& rt = runtime();
  rt.createByName("OBJ_SCRIPT_VIEW_SX");
  rt.camera().y = 0;  // one display high: the page never scrolls
  rt.createByName("OBJ_BACK");
  rt.create<OBJ_OVERLAY_NEW>(0, 0);
  rt.createByName("OBJ_CHIUDI");
}

HitRect OBJ_RICHIEDE_FACEBOOK_LOGIN::closeButton() const {
  const OverlayCard c = OverlayCard::of(g());
  const float a = static_cast<float>(g().Altezza);
  // The button keeps a margin of 15 inside the close bar that drawGui paints from a - 140 to a -
  // 40. With Altezza at 960 the bar spans 820 to 920 and the button 835 to 905.
  return {c.left + 15, a - 125, c.right - 15, a - 55};
}

HitRect OBJ_RICHIEDE_FACEBOOK_LOGIN::loginButton() const {
  const float centre = static_cast<float>(g().Larghezza / 2);
  // Placed from the top of the display, unlike the other three, which are measured from the
  // bottom. The box is 300 by 80; a Larghezza of 480 puts it from 90 to 390.
  return {centre - 150, 550, centre + 150, 630};
}

HitRect OBJ_RICHIEDE_FACEBOOK_LOGIN::privacyButton() const {
  const OverlayCard c = OverlayCard::of(g());
  // Data policy and terms share this width and sit side by side. For a card from 40 to 440 with
  // GlobalMezzoOverlay at 200, the width is 175: data policy spans 55 to 230 and terms 250 to 425,
  // leaving 20 between them and 15 at either side.
  const float a = static_cast<float>(g().Altezza), w = static_cast<float>(g().GlobalMezzoOverlay - 25);
  return {c.left + 15, a - 205, c.left + 15 + w, a - 155};
}

HitRect OBJ_RICHIEDE_FACEBOOK_LOGIN::termsButton() const {
  const float centre = static_cast<float>(g().Larghezza / 2);
  const float a = static_cast<float>(g().Altezza), w = static_cast<float>(g().GlobalMezzoOverlay - 25);
  return {centre + 10, a - 205, centre + 10 + w, a - 155};
}

void OBJ_RICHIEDE_FACEBOOK_LOGIN::globalRelease(float x, float y) {
  // While input is closed the release is dropped before any box is tested.
  if (!inputOpen(g())) return;
  const Camera& cam = runtime().camera();
  const float sx = x - cam.x, sy = y - cam.y;
  if (closeButton().contains(sx, sy)) {
    runtime().gotoRoom(RoomDefinita);
  } else if (loginButton().contains(sx, sy)) {
    runtime().gotoRoom(ROOM_CONNETTI_FACEBOOK);  // RoomRitorno stays as the opening screen set it
  } else if (privacyButton().contains(sx, sy)) {
    app().urls().open(std::string(SCR_DATA_LINK_ESTERNI(app()).LinkPrivacy), "_blank");
  } else if (termsButton().contains(sx, sy)) {
    app().urls().open(std::string(SCR_DATA_LINK_ESTERNI(app()).LinkTermini), "_blank");
  }
}

void OBJ_RICHIEDE_FACEBOOK_LOGIN::drawGui(Renderer& r) {
  const OverlayCard c = OverlayCard::of(g());
  const float a = static_cast<float>(g().Altezza), centre = c.centre;
  const float wrap = static_cast<float>(g().GlobalOverlayW - 80);
  // Band, page and title strip.
  r.drawRect(c.left, 90, c.right, 340, kit::kBluFacebook);
  r.drawRect(c.left, 340, c.right, a - 40, kit::kGrigioSfondo);
  r.drawRect(c.left, 340, c.right, 341, kit::kArgento);
  // Painted after the blue band on purpose: the band starts at 90 and this strip ends at 94, so
  // the strip covers the band's first 4 units and the line below it marks the border.
  r.drawRect(c.left, 50, c.right, 94, kWhite);
  r.drawRect(c.left, 94, c.right, 95, kit::kArgento);
  r.drawText(centre, 215, txt_.TxtNeedLogin,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = wrap, .lineSep = 40});
  r.drawText(centre, 440, txt_.TxtCliccando,
             TextStyle{.font = "OpenSans18", .color = kit::kGrigio, .halign = HAlign::Center,
                       .valign = VAlign::Middle, .wrapWidth = wrap, .lineSep = 30, .scale = 0.7f});
  // Login, data policy and terms.
  const HitRect login = loginButton(), privacy = privacyButton(), terms = termsButton();
  r.drawRect(login.left, login.top, login.right, login.bottom, kit::kBluFacebook);
  r.drawText(centre, (login.top + login.bottom) / 2, txt_.TxtLogin,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .scale = 0.8f});
  const TextStyle small{.font = "OpenSans18", .color = kit::kGrigio, .halign = HAlign::Center,
                        .valign = VAlign::Middle, .scale = 0.8f};
  // The pairs hold pointers to the labels, so no string is copied on each draw.
  for (const auto& [box, text] : {std::pair{privacy, &txt_.TxtPrivacy}, std::pair{terms, &txt_.TxtTerms}}) {
    r.drawRect(box.left, box.top, box.right, box.bottom, kit::kArgento);
    r.drawText((box.left + box.right) / 2, (box.top + box.bottom) / 2, *text, small);
  }
  // Close bar.
  const HitRect close = closeButton();
  // The bar covers the last 100 units of the grey page, so it has to come after the page and
  // before its own button. The label's y of a - 90 is the middle of that button.
  r.drawRect(c.left, a - 140, c.right, a - 40, kWhite);
  r.drawRect(c.left, a - 140, c.right, a - 139, kit::kArgento);
  r.drawRect(close.left, close.top, close.right, close.bottom, kit::kRosa);
  r.drawText(centre, a - 90, txt_.TxtChiudi,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
