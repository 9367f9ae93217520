/*
 * Asks the social network for the requests sent to the user and stacks one card for each entry of
 * the list. With a session, create prepares an answer holder and arms the ask timer; the ask
 * passes the holder to the request, and the check timer looks in it for "data", going back to
 * asking while the key is missing. fill then parses that text and copies sender, message, data
 * word and request id onto the cards. Both timers test Auth again, so a session that has ended
 * stops the cycle with a message.
 */
#include "social/obj_richieste_ricevute.h"

#include <nlohmann/json.hpp>

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/navigation.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "platform/json.h"
#include "social/obj_main_social.h"
#include "social/request_cards.h"

TxtRichiesteRicevute SCR_TXT_RICHIESTE_RICEVUTE(std::string_view l) {
  if (l == "it") return {"Nessuna Connessione", "NON SEI LOGGATO", "CHIUDI"};
  if (l == "es") return {"Sin Conexión", "NO HAS INICIADO SESIÓN", "CIERRA"};
  return {"No Connection", "NOT LOGGED IN", "CLOSE"};
}

void OBJ_RICHIESTE_RICEVUTE::create() {
  txt_ = SCR_TXT_RICHIESTE_RICEVUTE(g().GlobalLingua);
  if (g().Auth == 1) {
    // Made before the timer that starts the cycle, so both timer branches can dereference it.
    answer_ = std::make_shared<SocialAnswer>();
    setTimer(kAskTimer, 5);
  } else {
    app().messages().show(txt_.TxtNoConnesso);
  }
  // Its top bar is the social section's, whatever colour the screen before it left.
  g().ColoreHeader = OBJ_MAIN_SOCIAL::kColoreHeader;
  ScreenFrame::Parts parts;
  parts.side = ScreenFrame::Side::None;
  ScreenFrame::build(*this, parts);
  runtime().camera().y = 0;
  if (runtime().roomHeight() > g().Altezza) runtime().createByName("OBJ_SCROLL_MAIN");
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_RICHIESTE_RICEVUTE::timer(int n) {
  if (n == kAskTimer) {
    if (g().Auth != 1) {
      app().messages().show(txt_.TxtNonLoggato);
      return;
    }
    app().social().graphRequest("me/apprequests", "GET", {}, answer_);
    setTimer(kCheckTimer, 15);
  } else if (n == kCheckTimer) {
    if (g().Auth != 1) {
      app().messages().show(txt_.TxtNonLoggato);
      return;
    }
    auto data = answer_->find("data");
    if (data == answer_->end()) {
      // A round without "data" costs 17 frames: 2 until the next ask, then 15 until the next
      // check.
      setTimer(kAskTimer, 2);
      return;
    }
    fill(data->second);
  }
}

void OBJ_RICHIESTE_RICEVUTE::fill(const std::string& data) {
  using nlohmann::json;
  json list = parseOutsideJson(data);
  // Anything but an array ends here without cards. No timer is set after this, so the list is not
  // asked for again.
  if (!list.is_array()) return;
  int senders = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The card is made before the entry is examined, so an entry that is not an object still takes
    // its place, with default fields. The step is 229: the third card (i = 2) stands 458 below the
    // first.
    auto* card = runtime().create<OBJ_POP_RICHIESTA>(0, static_cast<float>(kit::kTopBar + 229 * i));
    const json& entry = list[i];
    if (!entry.is_object()) continue;
    // Every key is read only while no more than kMaxSenders senders have been read.
    for (const char* key : {"from", "message", "data", "id"}) {
      if (senders > kMaxSenders) break;
      auto it = entry.find(key);
      if (it == entry.end()) continue;
      if (std::string_view(key) == "from") {
        ++senders;
        if (it->is_object()) {
          if (auto name = it->find("name"); name != it->end()) card->NomeAmico = jsonText(*name);
          if (auto id = it->find("id"); id != it->end()) card->IdMittente = jsonText(*id);
        }
      } else if (std::string_view(key) == "message") {
        card->MessageAmico = jsonText(*it);
      } else if (std::string_view(key) == "data") {
        card->Data = jsonText(*it);
      } else {
        card->RichiestaId = jsonText(*it);
      }
    }
  }
}

void OBJ_RICHIESTE_RICEVUTE::globalRelease(float px, float py) {
  const Camera& cam = runtime().camera();
  const double a = g().Altezza;
  // The release comes in room coordinates, so the camera is added to the same box that drawGui
  // paints in screen coordinates.
  if (HitRect{cam.x + 20, cam.y + a - 80, cam.x + g().Larghezza - 20, cam.y + a - 20}.contains(px, py))
    goBack(app(), g().StanzaPrecedente);
}

void OBJ_RICHIESTE_RICEVUTE::draw(Renderer& r) {
  r.drawText(200, 180, "loading...",
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle});
}

void OBJ_RICHIESTE_RICEVUTE::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza), a = static_cast<float>(g().Altezza);
  r.drawRect(0, a - 100, w, a, kBlack, 0.8f);
  r.drawRect(20, a - 80, w - 20, a - 20, kit::kRosa);
  r.drawText(w / 2, a - 50, txt_.TxtChiudi,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
