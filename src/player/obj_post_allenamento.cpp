/*
 * Fills an OfferCard with the cool-down texts and decides where each answer leads. Both answers
 * set GlobalNumeroEsercizio back to 1; accepting also selects day 1 before the transition to the
 * one-day screen, while declining goes on through goAfterWorkout().
 */
#include "player/obj_post_allenamento.h"

#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "player/after_workout.h"
#include "services/local_reminders.h"

TxtOffer SCR_TXT_POST_ALLENAMENTO(std::string_view lingua) {
  if (lingua == "it")
    return {"Stretching di defaticamento!", "Ora è il momento di fare stretching per defaticare i muscoli...",
            "BUONA IDEA", "NON ORA"};
  if (lingua == "es")
    return {"Estiramientos de relajación!", "Ahora es el momento de hacer estiramientos para relajar los músculos",
            "BUENA IDEA", "AHORA NO"};
  return {"Cool-down Stretching!", "Now is the time to stretch and cool down the muscles...", "GOOD IDEA",
          "NOT NOW"};
}

void OBJ_POST_ALLENAMENTO::create() {
  buildCard(SCR_TXT_POST_ALLENAMENTO(g().GlobalLingua), PromptCard::Look{.textAreaH = 250});
  if (remindersPromptDue(g())) openRemindersPrompt(app());
}

bool OBJ_POST_ALLENAMENTO::firstButton() {
  AppGlobals& gl = g();
  gl.GlobalNumeroEsercizio = 1;
  gl.GlobalGiornoCorrente = 1;
  SCR_RIPPLE_TOUCH_START(app(), ROOM_MAIN_GIORNO_SINGOLO, kit::kTealOverlay);
  return true;
}

bool OBJ_POST_ALLENAMENTO::secondButton() {
  g().GlobalNumeroEsercizio = 1;
  // The destination is already fixed here, so the offers are passed empty.
  goAfterWorkout(app(), ROOM_FRASI_DA_CONDIVIDERE, {});
  return true;
}

void OBJ_POST_ALLENAMENTO::backRelease() {
  // Once an answer is chosen the back key does nothing; until then it declines, and calls choose()
  // itself.
  if (chosen()) return;
  app().audio().stopAll();
  secondButton();
  choose();
}
