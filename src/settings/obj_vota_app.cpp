#include "settings/obj_vota_app.h"

#include <string>

#include "core/analytics.h"
#include "core/config.h"
#include "core/screen_table.h"
#include "core/stores.h"

TxtPrompt SCR_TXT_VOTA_APP(std::string_view lingua) {
  if (lingua == "it")
    return {"La Tua Opinione Conta!",
            "Cosa ne pensi di questa applicazione? La trovi utile oppure pensi sia fatta male?", "MERITA 5 STELLE",
            "DEVE MIGLIORARE"};
  if (lingua == "es")
    return {"¡Tu Opinión Cuenta!",
            "¿Qué piensas de esta aplicación? La Encuentras útil o crees que está mal hecha?", "MERECES 5 ESTRELLAS",
            "DEBES MEJORAR"};
  return {"Your Opinion Counts!", "What do you think of this App? Find it useful or do you think it's poorly made?",
          "DESERVES 5 STARS", "MUST IMPROVE"};
}

void OBJ_VOTA_APP::create() {
  txt_ = SCR_TXT_VOTA_APP(g().GlobalLingua);
  // Shown once, whatever the user answers: the flag reaches the disk before any answer.
  g().ChiediVoto = 1;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "ChiediVoto", 1);  // unsaved, the page comes again at a later start
  layOut(PromptCard::Look{.textAreaH = 250, .titleLineSep = 30, .bodyLineSep = 35});
  buildFrame();
}

void OBJ_VOTA_APP::firstButton() {
  // The pairing of the two events is the one the stored history was built with.
  analyticsEvent(app(), "VotoCattivo");
  if (Loading == 0) runtime().create<PromptLoadingCover>();
  Loading = 1;
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());  // SCR_VOTA_APP
  app().urls().open(std::string(links.LinkQuestaAppToStore), "_blank");
  homeIn(kStoreFrames);
}

void OBJ_VOTA_APP::secondButton() {
  analyticsEvent(app(), "VotoBuono");
  overlayTo(ROOM_CRITICA);
}
