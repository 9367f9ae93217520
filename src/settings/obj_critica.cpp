/*
 * Builds the feedback prompt from its texts and card look; the green button opens the form in the
 * browser and goes home a little later, the pink one goes home at once.
 */
#include "settings/obj_critica.h"

#include <string>

#include "core/config.h"
#include "core/screen_table.h"

// The code must match "it" or "es" exactly; anything else falls through to English.
TxtPrompt SCR_TXT_CRITICA(std::string_view lingua) {
  if (lingua == "it")
    return {"Aiutaci a Migliorare!",
            "Grazie del feedback. Faremo del nostro meglio per migliorare l'App. Ti va di spiegarci i motivi del voto "
            "e darci dei suggerimenti?",
            "OK MI VA", "NON HO VOGLIA"};
  if (lingua == "es")
    return {"¡Ayúdanos a mejorar!",
            "Gracias por los comentarios. Haremos todo lo que podamos para mejorar la'App. ¿Quieres explicarnos las "
            "razones de tu nota y darnos algunos consejos?",
            "OK LO HAGO", "NO VOY A HACERLO"};
  return {"Help Us Improve!",
          "Thanks for the feedback. We will do our best to improve our App. Would you like to explain the reasons for "
          "your rating and give us some tips?",
          "SURE, WHY NOT", "NO, THANKS"};
}

void OBJ_CRITICA::create() {
  // The texts come before layOut(), which fits the card to the body text in txt_.
  txt_ = SCR_TXT_CRITICA(g().GlobalLingua);
  buildFrame();
  layOut(PromptCard::Look{.textAreaH = 300, .titleLineSep = 30, .bodyLineSep = 30});
}

void OBJ_CRITICA::firstButton() {
  Loading = 1;
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());  // SCR_CRITICA
  app().urls().open(std::string(links.LinkToForm), "_blank");
  // Leaving is delayed by 60 frames, so the screen stays up while the link opens.
  homeIn(kFormFrames);
}

void OBJ_CRITICA::secondButton() { runtime().gotoRoom(ROOM_MAIN_HOME); }
