/*
 * Asks the user to recommend the app, on a card with a yes and a no button. Yes logs an event,
 * starts the Facebook share and heads home; no moves on to ROOM_CRITICA.
 */
#include "settings/obj_condividi_app.h"

#include "core/analytics.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "services/feed_sharing.h"

TxtPrompt SCR_TXT_CONDIVIDI_APP(std::string_view lingua) {
  if (lingua == "it")
    return {"La Tua Opinione Conta!",
            "Cosa ne pensi di questa applicazione? La trovi utile? Ti va di consigliarla ai tuoi amici?",
            "SI LA CONSIGLIO", "NO DEVE MIGLIORARE"};
  if (lingua == "es")
    return {"¡Tu Opinión Cuenta!",
            "¿Qué piensas de esta aplicación? ¿Ha resultado útil? ¿Te apetece aconsejársela a tus amigos?",
            "SI LA ACONSEJO", "NO, DEBE MEJORAR"};
  return {"Your Opinion Counts!",
          "What do you think of this application? Do you find it useful? Do you wanna recommend it to your friends?",
          "YES, I RECOMMEND IT", "NO, IT MUST IMPROVE"};
}

void OBJ_CONDIVIDI_APP::create() {
  txt_ = SCR_TXT_CONDIVIDI_APP(g().GlobalLingua);
  layOut(PromptCard::Look{.textAreaH = 250, .titleLineSep = 30, .bodyLineSep = 30});
  // Marked as soon as the page is built, so leaving without an answer counts as asked. The global
  // is set whether or not the write succeeds, which keeps OBJ_CHIEDI from starting this prompt
  // again in the same run.
  g().ChiediCondividi = 1;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "ChiediCondividi", 1);  // unsaved, the page comes again at a later start
  buildFrame();
}

void OBJ_CONDIVIDI_APP::firstButton() {
  Loading = 1;
  analyticsEvent(app(), "Condividi_App_Overlay");
  SCR_CONDIVIDI_APP_SU_FACEBOOK(app());
  homeIn(kShareFrames);
}

void OBJ_CONDIVIDI_APP::secondButton() { overlayTo(ROOM_CRITICA); }
