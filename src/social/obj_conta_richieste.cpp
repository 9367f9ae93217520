/*
 * Checks the user's inbox of app requests behind a waiting page. OBJ_CONTA_RICHIESTE polls the
 * network and counts the entries; with some it sizes the inbox room and opens it, with none it
 * tells OBJ_MAIL to show the empty state. OBJ_MAIL and the skip bar draw the page and offer the
 * ways back to StanzaPrecedente.
 */
#include "social/obj_conta_richieste.h"

#include "core/screen_table.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/navigation.h"
#include "kit/overlay_frame.h"
#include "kit/overlay_screen.h"
#include "kit/style.h"
#include "social/social_ids.h"

// The six texts are matched by position, so each language must keep the same order. Any language
// other than "it" or "es" gets English.
TxtMail SCR_TXT_MAIL(std::string_view l) {
  if (l == "it")
    return {"Controllo nuovi messaggi...", "Nessun Messaggio!", "CHIUDI", "Nessuna connessione",
            "Controlla la tua connessione", "RIPROVA"};
  if (l == "es")
    return {"Buscando mensajes nuevos...", "No hay mensajes!", "CIERRA", "Sin conexión", "Comprueba tu conexión",
            "REINTENTA"};
  return {"Checking for new messages...", "No Messages!", "CLOSE", "No connection", "Check your connection",
          "TRY AGAIN"};
}

// ---- OBJ_MAIL ----

void OBJ_MAIL::create() { txt_ = SCR_TXT_MAIL(g().GlobalLingua); }

void OBJ_MAIL::step() {
  bobY_ += bobDir_;
  // The picture turns round at 198 and 228, which makes it bob over a span of 30.
  if (bobY_ >= 228 || bobY_ <= 198) bobDir_ = -bobDir_;
}

void OBJ_MAIL::globalRelease(float, float) {
  // Once the page reports no messages, a release at any point closes it; before that, releases are
  // ignored here.
  if (none_) goBack(app(), g().StanzaPrecedente);
}

void OBJ_MAIL::drawGui(Renderer& r) {
  const float cx = static_cast<float>(g().Larghezza / 2);
  kit::drawCentred(app(), r, kPicture, cx, bobY_, 0);
  if (!none_) {
    kit::drawCentred(app(), r, "SPR_LOADING", cx, 355, 0);
    r.drawText(cx, 472, txt_.TxtControllando,
               TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                         .wrapWidth = 300, .lineSep = 30});
    return;
  }
  kit::drawCentred(app(), r, "SPR_CARICATO", cx, 355, 0);
  r.drawText(cx, 450, txt_.TxtNessunMessaggio,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle});
  // The button, 186 by 72, is only drawn: globalRelease does not test its bounds.
  r.drawRect(cx - 93, 550 - 36, cx + 93, 550 + 36, kit::kRosa);
  r.drawText(cx, 550, txt_.TxtChiudi,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}

// ---- OBJ_SKIP_MESSAGGI ----

float OBJ_SKIP_MESSAGGI::left() const { return static_cast<float>(g().Larghezza / 2 - g().GlobalOverlayW / 2); }
// Derived from left(), so the drawn bar and its touch area share the same edges.
float OBJ_SKIP_MESSAGGI::right() const { return left() + static_cast<float>(g().GlobalOverlayW); }
float OBJ_SKIP_MESSAGGI::top() const { return static_cast<float>(g().Altezza - 100); }

void OBJ_SKIP_MESSAGGI::globalRelease(float px, float py) {
  const Camera& cam = runtime().camera();
  // Releases arrive in room coordinates, while the bar is laid out on the screen; taking the
  // camera's position away makes the two comparable.
  const float sx = px - cam.x, sy = py - cam.y;
  if (HitRect{left(), top(), right(), g().Altezza}.contains(sx, sy)) goBack(app(), g().StanzaPrecedente);
}

void OBJ_SKIP_MESSAGGI::drawGui(Renderer& r) {
  const float a = static_cast<float>(g().Altezza), cx = static_cast<float>(g().Larghezza / 2);
  r.drawSpriteStretched(kPicture, 0, left(), top(), right() - left(), 100, kit::kArgento);
  r.drawText(cx, a - 50, "SKIP",
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
  kit::drawCentred(app(), r, "SPR_ICO_FRECCIA_DX", cx + 120, a - 50, 0);
}

// ---- OBJ_CONTA_RICHIESTE ----

void OBJ_CONTA_RICHIESTE::create() {
  Runtime& rt = runtime();
  rt.createByName("OBJ_SCRIPT_VIEW_SX");
  rt.camera().y = 0;
  if (g().Auth == 1) {
    // The mail page is made before the first request, so it can be found when the answer turns out
    // to be empty.
    rt.create<OBJ_MAIL>();
    rt.create<OBJ_OVERLAY_NEW>(0, 0);
    answer_ = std::make_shared<SocialAnswer>();
    setTimer(kAskTimer, 1);
  } else {
    // Names this room as the place to return to, so the inbox check starts again after login.
    g().RoomRitorno = ROOM_RICHIESTE_LOAD;
    rt.gotoRoom(ROOM_CONNETTI_FACEBOOK);
  }
  // Both branches come through here: gotoRoom() does not end create(), so the background and the
  // two buttons are set up even when login is next.
  rt.setRoomBackground(ROOM_RICHIESTE_LOAD, kWhite);
  rt.create<OBJ_SKIP_MESSAGGI>(static_cast<float>(g().Larghezza / 2), static_cast<float>(g().Altezza - 100));
  rt.createByName("OBJ_CHIUDI");
}

void OBJ_CONTA_RICHIESTE::timer(int n) {
  if (n == kAskTimer) {
    if (g().Auth != 1) {
      // A session lost before asking is waited for, with another look every 30 frames.
      setTimer(kAskTimer, 30);
      return;
    }
    app().social().graphRequest("me/apprequests", "GET", {}, answer_);
    setTimer(kCheckTimer, 15);
  } else if (n == kCheckTimer) {
    // At this stage a missing session ends the polling, as no timer is set.
    if (g().Auth != 1) return;
    auto data = answer_->find("data");
    if (data == answer_->end()) {
      setTimer(kAskTimer, 2);  // asks again: every 17 frames until the inbox answers
      return;
    }
    const auto entries = static_cast<int>(jsonListItems(data->second).size());
    // Each entry takes 229 and the rest of the page 300: with Altezza 640, one entry gives 529 and
    // fits, two give 758 and enlarge the room.
    const int height = 229 * entries + 300;
    // A height that fits is never set: the inbox keeps a larger one it had.
    if (height > g().Altezza) runtime().setRoomSize(ROOM_RICHIESTE, runtime().roomWidth(ROOM_RICHIESTE), height);
    // With no entries the go timer is not set, so the page stays until the user leaves it.
    if (entries == 0) {
      if (auto* mail = runtime().find<OBJ_MAIL>()) mail->showNone();
    } else {
      setTimer(kGoTimer, 2);
    }
  } else if (n == kGoTimer) {
    runtime().gotoRoom(ROOM_RICHIESTE);
  }
}

void OBJ_CONTA_RICHIESTE::drawGui(Renderer& r) {
  // The white cover stops 40 above the bottom edge of the screen.
  r.drawRect(0, 0, static_cast<float>(g().Larghezza), static_cast<float>(g().Altezza - 40), kWhite);
}
