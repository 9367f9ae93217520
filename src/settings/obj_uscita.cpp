/*
 * Shows a list of share and follow rows above a band with two buttons that stay fixed on the
 * display. create() fetches the texts, sets the look and calls SCR_USCITA(), which makes one
 * object per action and gives it the kind, link or routine it stands for. drawGui() and
 * globalRelease() take the button rectangles from the same helpers, so the painted area and the
 * one that answers a tap agree. Both CLOSE and the back key end the app through requestEnd().
 */
#include "settings/obj_uscita.h"

#include "core/config.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/style.h"
#include "services/social_texts.h"

namespace {
constexpr float kButtonH = 70;
constexpr double kActionRowH = 100;
constexpr double kSafeArea = 61;  // rows count taps only above the bottom band
constexpr const char* kHeadPicture = "SPR_LOGO";  // the app's mark on the head plate
constexpr const char* kMessage = "Press the Home Button to exit the app";
}  // namespace

// Only the exact codes "it" and "es" are matched, the rest get English. The ten strings fill the
// struct by position, so their order must follow its fields.
TxtRoomEnd SCR_TXT_ROOM_END(std::string_view lingua) {
  if (lingua == "it")
    return {"Se ti è piaciuta...", "Consiglia l'app", "Puoi seguirci su...", "Youtube", "Facebook", "Google+",
            "Twitter", "CHIUDI", "NON CHIUDERE", "Grazie per averci scelto..."};
  if (lingua == "es")
    return {"Se encuentras útiles las app...", "Recomienda la aplicación", "Puedes seguirnos en...", "Youtube",
            "Facebook", "Google+", "Twitter", "CIERRA", "NO CIERRES", "Gracias por elegirnos..."};
  return {"If you like the app...", "Share With Friends", "Follow us on...", "Youtube", "Facebook", "Google+",
          "Twitter", "CLOSE", "DON'T CLOSE", "Thanks for choosing us..."};
}

void OBJ_USCITA::create() {
  // The hub's texts first, then the exit screen's own, whose wording wins where both have one.
  invitaAmici_ = std::string(SCR_TXT_MAIN_SOCIAL(app()).TxtInvitaAmici);
  txt_ = SCR_TXT_ROOM_END(g().GlobalLingua);
  // No back object is made for this screen, because step() handles the back key itself.
  buildOverlayFrame(FrameParts{.backObject = nullptr});
  runtime().camera().y = 0;
  look.plate = kit::kAzzurro;
  look.icon = kHeadPicture;
  look.turningIcon = false;
  look.buttonColor = kWhite;  // the band holds two buttons of its own instead of the list's one
  SCR_USCITA();
}

void OBJ_USCITA::SCR_USCITA() {
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());
  // The rows sit 25 inside the card on both sides: a card 600 wide gets rows of 550.
  const float rowX = card().left + 25;
  const double rowW = g().GlobalOverlayW - 50;
  // Places a row at QuiY and moves QuiY down by 100, so a row at 500 puts the next at 600. The row
  // is returned so that the caller can add what its kind needs, such as LinkItem for "LINK" or
  // Script for "SCRIPT".
  auto action = [&](const std::string& text, const char* kind, Color circle, const char* icon) {
    auto* row = runtime().create<OBJ_ITEM_SOCIAL>(rowX, static_cast<float>(QuiY));
    row->TestoItem = text;
    row->TipoItem = kind;
    row->ColoreCerchio = circle;
    row->SpriteItem = icon;
    row->ColoreIcona = kWhite;
    row->AltezzaItem = kActionRowH;
    row->width = rowW;
    row->SAFE_AREA = kSafeArea;
    QuiY += kActionRowH;
    return row;
  };
  auto link = [&](const std::string& text, std::string_view url, Color circle, const char* icon) {
    action(text, "LINK", circle, icon)->LinkItem = std::string(url);
  };

  // The lambdas read QuiY when they are called, so it must be set before the first call, not
  // before their definition.
  QuiY = 350;
  addTitle(txt_.TxtUtile);
  action(txt_.TxtConsiglia, "SHARE", kit::kVerdeCondividi,
         app().device().platform() == PlatformKind::Ios ? "SPR_ICO_CONDIVIDI_IOS" : "SPR_ICO_CONDIVIDI");
  action(invitaAmici_, "SCRIPT", kit::kAzzurroInvita, "SPR_ICO_INVITA")->Script = routine::SCR_SEND_INVITE;
  addTitle(txt_.TxtTitoSeguici);
  link(txt_.TxtYoutube, links.TxtLinkYoutube, kit::kRossoYoutube, "SPR_BADGE_VIDEO");
  link(txt_.TxtFacebook, links.TxtLinkFacebook, kit::kBluFacebook, "SPR_FACEBOOK_ICO");
  link(txt_.TxtGoogle, links.TxtLinkGoogle, kit::kRossoGoogle, "SPR_ICO_GOOGLE");
  link(txt_.TxtTwitter, links.TxtLinkTwitter, kit::kAzzurroTwitter, "SPR_ICO_TWITTER");
  finishList(270);
}

void OBJ_USCITA::step() {
  // Leaving from here means leaving the app; the close button does nothing on this key.
  if (runtime().touch().backReleased) runtime().requestEnd();
}

// With a display 640 wide and a card 600 wide starting at 20, each button is 280 wide: CLOSE
// covers 35 to 315 and DON'T CLOSE 325 to 605, which leaves 10 between them and 15 to the card's
// edges.
float OBJ_USCITA::buttonWidth() const { return static_cast<float>((g().GlobalOverlayW - 40) / 2); }
float OBJ_USCITA::closeLeft() const { return card().left + 15; }
float OBJ_USCITA::stayLeft() const { return static_cast<float>(g().Larghezza / 2 + 5); }

void OBJ_USCITA::drawGui(Renderer& r) {
  const float a = static_cast<float>(g().Altezza);
  // The base draws first, or its band would cover the two buttons.
  OverlayListScreen::drawGui(r);  // the title strip and the bottom band
  const float top = buttonTop(), w = buttonWidth();
  r.drawRect(closeLeft(), top, closeLeft() + w, top + kButtonH, kit::kRosa);
  r.drawRect(stayLeft(), top, stayLeft() + w, top + kButtonH, kit::kVerdeBarra);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center,
                        .valign = VAlign::Middle, .scale = 0.8f};
  r.drawText(closeLeft() + w / 2, a - 90, txt_.TxtChiudi, label);
  r.drawText(stayLeft() + w / 2, a - 90, txt_.TxtRitorna, label);
}

void OBJ_USCITA::globalRelease(float x, float y) {
  if (!inputOpen(g())) return;
  const Camera& cam = runtime().camera();
  // Touches arrive in room coordinates and the buttons are fixed on the display, so the camera
  // offset comes off: y 900 with the camera at 300 is tested as 600.
  const float sx = x - cam.x, sy = y - cam.y;
  const float w = buttonWidth(), top = buttonTop(), bottom = buttonTop() + kButtonH;
  if (HitRect{closeLeft(), top, closeLeft() + w, bottom}.contains(sx, sy)) {
    runtime().requestEnd();
    // Where the platform keeps the app running, this is the user's way out.
    app().messages().show(kMessage);
  } else if (HitRect{stayLeft(), top, stayLeft() + w, bottom}.contains(sx, sy)) {
    runtime().gotoRoom(ROOM_MAIN_HOME);
  }
}
