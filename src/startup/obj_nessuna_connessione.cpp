/*
 * Runs the offline screen. create() picks the texts and lays out one two-button card; drawGui()
 * paints that card, and globalRelease() asks the same card which button a release landed on.
 */
#include "startup/obj_nessuna_connessione.h"

#include "kit/overlay_frame.h"

TxtNessunaConnessione SCR_TXT_NESSUNA_CONNESSIONE(std::string_view lingua) {
  if (lingua == "it")
    return {"Nessuna connessione internet...",
            "Per allenarsi l'app richiede l'accesso ad internet. Attivala e riprova.", "Riprova!",
            "Chiudi l'applicazione"};
  if (lingua == "es")
    return {"No hay conexión a internet...",
            "Para entrenar la aplicación requiere el acceso a Internet. Actívala y vuelve a intentarlo.",
            "Inténtalo de nuevo!", "Cierra la aplicación"};
  return {"No internet connection...",
          "To be able to train,this app requests an internet connection. Please connect and try again.",
          "Try again!", "Close the Application"};
}

void OBJ_NESSUNA_CONNESSIONE::create() {
  // The texts come first because fitBody() below needs TxtAttivala, whose length differs by
  // language.
  txt_ = SCR_TXT_NESSUNA_CONNESSIONE(g().GlobalLingua);
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().create<OBJ_OVERLAY_NEW>(0, 0);
  runtime().createByName("OBJ_BACK");
  card_.layout(app());
  card_.fitBody(app().renderer(), txt_.TxtAttivala);  // a slim phone's card is narrower
}

void OBJ_NESSUNA_CONNESSIONE::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  // The card is drawn in the GUI pass, which does not scroll, so the camera offset comes off the
  // release point first. With the camera 200 down, a release at y 700 is tested at 500.
  switch (card_.hit(x - cam.x, y - cam.y)) {
    case PromptCard::kFirst:
      // Whether or not the connection is back: the start-up decides anew where to go.
      runtime().gotoRoom(ROOM_INI);  // the start-up runs again from there
      break;
    case PromptCard::kSecond:
      runtime().requestEnd();
      break;
    case PromptCard::kNone:
      break;
  }
}

void OBJ_NESSUNA_CONNESSIONE::drawGui(Renderer& r) {
  card_.draw(r, app(), txt_.TxtNessunaConnessione, txt_.TxtAttivala, txt_.TxtRiprova, txt_.TxtChiudiApplicazione);
}
