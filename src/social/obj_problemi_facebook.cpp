#include "social/obj_problemi_facebook.h"

#include "kit/overlay_frame.h"
#include "core/screen_table.h"

TxtProblemiFacebook SCR_TXT_PROBLEMI_FACEBOOK(std::string_view lingua) {
  if (lingua == "it")
    return {"Problemi con Facebook...",
            "Per accedere alle funzioni Social è necessario connettersi tramite Facebook...", "VOGLIO RIPROVARE",
            "PREFERISCO DI NO"};
  if (lingua == "es")
    return {"Problemas con el Facebook...",
            "Para acceder a las redes Sociales debes conectarte a través de Facebook...", "QUIERO PROBAR DE NUEVO",
            "PREFIERO NO PROBARLO DE NUEVO"};
  return {"Problems with Facebook...", "To use Social functions a Facebook connection is needed...", "TRY AGAIN",
          "NOT NOW"};
}

void OBJ_PROBLEMI_FACEBOOK::create() {
  txt_ = SCR_TXT_PROBLEMI_FACEBOOK(g().GlobalLingua);
  // Back to the login screen would only fail again a second later: after a failed login on a
  // social screen the back key leads home. A failed start-up re-login still goes back to retry.
  if (g().StanzaPrecedente == ROOM_CONNETTI_FACEBOOK) g().StanzaPrecedente = ROOM_MAIN_HOME;
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().createByName("OBJ_BACK");
  runtime().create<OBJ_OVERLAY_NEW>(0, 0);
  card_.layout(app());
  card_.fitBody(app().renderer(), txt_.TxtPerAccedere);
}

void OBJ_PROBLEMI_FACEBOOK::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  switch (card_.hit(x - cam.x, y - cam.y)) {
    case PromptCard::kFirst: runtime().gotoRoom(ROOM_CONNETTI_FACEBOOK); break;  // RoomRitorno unchanged
    case PromptCard::kSecond: runtime().gotoRoom(ROOM_MAIN_SOCIAL); break;
    case PromptCard::kNone: break;
  }
}

void OBJ_PROBLEMI_FACEBOOK::drawGui(Renderer& r) {
  card_.draw(r, app(), txt_.TxtProblemiFacebook, txt_.TxtPerAccedere, txt_.TxtRiprova, txt_.TxtNo);
}
