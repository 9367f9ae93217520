/*
 * Shows the card that introduces the social hub and sends the user on to the invitations or to the
 * hub. One PromptCard is laid out at creation and then serves both drawing and hit testing, so the
 * two agree on where the buttons are.
 */
#include "social/obj_primo_social.h"

#include "core/screen_table.h"
#include "core/stores.h"
#include "kit/overlay_frame.h"

TxtPrimoSocial SCR_TXT_PRIMO_SOCIAL(std::string_view lingua) {
  if (lingua == "it")
    return {"Scopri il mondo del Redevo Dar!",
            "Invita i tuoi amici a farti da coach, ti aiuteranno ad allenarti con continutà...", "BUONA IDEA",
            "NON ORA"};
  if (lingua == "es")
    return {"Descubre el mundo del Redevo Dar!",
            "Invita atus amigo para que hagan de entrenadores, te ayudarán a entrenar de manera ininterrumpida...",
            "BUENA IDEA", "AHORA NO"};
  return {"Discover the world of Redevo Dar!",
          "Invite your friends to be your coaches, they will help you to costantly improve...", "GOOD IDEA",
          "NOT NOW"};
}

// Clearing PrimoSocialFit is also what lets the second button work: the hub sends the user here
// while the flag is 1.
void OBJ_PRIMO_SOCIAL::create() {
  txt_ = SCR_TXT_PRIMO_SOCIAL(g().GlobalLingua);
  // Stored at once: the page shows once, whatever the user does next.
  g().PrimoSocialFit = 0;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "PrimoSocialFit", 0);  // unsaved, the page comes again at a later start
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().create<OBJ_OVERLAY_NEW>(0, 0);
  card_.layout(app());
  // Fitted to the same text that drawGui passes as the body; change both together.
  card_.fitBody(app().renderer(), txt_.TestoMedio);
}

// The card works in screen space, so the camera offset is taken off the release point first.
void OBJ_PRIMO_SOCIAL::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  switch (card_.hit(x - cam.x, y - cam.y)) {
    case PromptCard::kFirst: runtime().gotoRoom(ROOM_INVITA_AMICI); break;
    case PromptCard::kSecond:
      g().PrimoSocialFit = 0;
      runtime().gotoRoom(ROOM_MAIN_SOCIAL);
      break;
    case PromptCard::kNone: break;
  }
}

void OBJ_PRIMO_SOCIAL::drawGui(Renderer& r) {
  card_.draw(r, app(), txt_.TestoSopra, txt_.TestoMedio, txt_.PulsanteOK, txt_.PulsanteNO);
}
