/*
 * Puts up the card that offers the same day again and carries out the answer. create() reads the
 * follow-up offers once and keeps them for the second button, while a one-frame timer fills in the
 * target, colour and routine for the first. The first button passes this object to the routine as
 * the source of its arguments, and the second picks the next screen from the kept offers.
 */
#include "player/obj_ripeti_allenamento.h"

#include "kit/style.h"
#include "core/routine_table.h"

namespace {
constexpr int kTargetTimer = 0;
}

TxtOffer SCR_TXT_RIPETI_ALLENAMENTO(std::string_view lingua) {
  if (lingua == "it")
    return {"Complimenti sei arrivato alla fine.", "Hai ancora energie? Ripeti il workout!", "OK RIPETO!",
            "PER OGGI BASTA!"};
  if (lingua == "es")
    return {"Enhorabuena has llegdo al final.", "¿Aún te queda energía? Repite el ejercicio!", "OK REPITO!",
            "SÓLO POR HOY!"};
  return {"Congratulations! Workout completed.", "You still have energy? Repeat the workout!", "OK I REPEAT!",
          "STOP FOR NOW!"};
}

void OBJ_RIPETI_ALLENAMENTO::create() {
  buildCard(SCR_TXT_RIPETI_ALLENAMENTO(g().GlobalLingua),
            PromptCard::Look{.textAreaH = 250, .titleLineSep = 35, .bodyLineSep = 35, .titleWrapFull = true});
  const AfterWorkoutOffers o = readAfterWorkoutOffers(app(), g().GlobalProgrammaCorrente);
  PropongoPostAllenamento = o.PropongoPostAllenamento;
  IdPostAllenamento = o.IdPostAllenamento;
  setTimer(kTargetTimer, 1);
}

void OBJ_RIPETI_ALLENAMENTO::timer(int n) {
  if (n != kTargetTimer) return;
  TargetRoom = ROOM_PREPARATI;
  ColoreTransi = kit::kVerdeStart;
  ScriptTransizione = routine::START_RIPPLE;
}

RoutineArgs OBJ_RIPETI_ALLENAMENTO::routineArgs(int) const {
  RoutineArgs a;
  a.screen = TargetRoom;
  a.colour = ColoreTransi;
  return a;
}

bool OBJ_RIPETI_ALLENAMENTO::firstButton() {
  // Returning false leaves the base's chosen_ unset, so a release before the timer has fired does
  // not use up the card's single choice.
  if (TargetRoom < 0) return false;
  g().GlobalNumeroEsercizio = 1;
  app().routines().run(ScriptTransizione, app(), this);
  return true;
}

bool OBJ_RIPETI_ALLENAMENTO::secondButton() {
  AppGlobals& gl = g();
  gl.GlobalNumeroEsercizio = 1;
  // Rebuilt from the public fields, so whatever they hold at the moment of the release decides
  // where the user goes.
  const AfterWorkoutOffers o{.PropongoPostAllenamento = PropongoPostAllenamento,
                             .IdPostAllenamento = IdPostAllenamento};
  goAfterWorkout(app(), afterRepeatDeclined(o, gl.NumeroAllenamenti), o);
  return true;
}
