/*
 * Registers the screens, rows, bars and dialogs of the training programs, goals and statistics
 * with the runtime, each under its own kName. A class added to this group needs its own line in
 * register_programs().
 */
#include "programs/register_programs.h"

#include "core/app.h"
#include "programs/calendar_rows.h"
#include "programs/exercise_preview.h"
#include "programs/exercise_cards.h"
#include "programs/obj_elenco_esercizi.h"
#include "programs/obj_info_new.h"
#include "programs/obj_main_obiettivi.h"
#include "programs/obj_main_statistiche.h"
#include "programs/obj_obiettivo.h"
#include "programs/obj_barra_riposato.h"
#include "programs/obj_main_giorno_programma.h"
#include "programs/obj_main_giorno_programma_singolo_esercizio.h"
#include "programs/obj_main_giorno_singolo.h"
#include "programs/obj_main_programma.h"
#include "programs/program_dialogs.h"

namespace {
// Taking the name from the class itself keeps the two from drifting apart; a class without a kName
// does not compile.
template <class T>
void add(Runtime& rt) {
  rt.registerClass<T>(T::kName);
}
}  // namespace

void register_programs(App& app) {
  Runtime& rt = app.runtime();
  // ---- screens ----
  add<OBJ_MAIN_PROGRAMMA>(rt);
  add<OBJ_MAIN_GIORNO_SINGOLO>(rt);
  add<OBJ_MAIN_GIORNO_PROGRAMMA>(rt);
  add<OBJ_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO>(rt);
  // ---- rows, bars and dialogs ----
  add<OBJ_ITEM_GIORNO_PROGRAMMA>(rt);
  add<OBJ_ITEM_TITOLO_PROGRAMMA>(rt);
  add<OBJ_ITEM_FREQUENZA_PROGRAMMA>(rt);
  add<OBJ_BARRA_RIPOSATO>(rt);
  add<OBJ_DIALOG_GIORNO_BLOCCATO>(rt);
  // Only the two final dialogs are listed: EndOfCycleDialog leaves left() and right() pure, so it
  // cannot be created itself.
  add<OBJ_DIALOG_AVANZA>(rt);
  add<OBJ_DIALOG_RESETTA>(rt);
  registerExerciseCards(app);
  // ---- information, previews, catalogue, goals, statistics ----
  add<OBJ_INFO_NEW>(rt);
  add<OBJ_PROGRAMMA_FREQUENZA>(rt);
  add<OBJ_ANTEPRIMA>(rt);
  add<OBJ_ANTEPRIMA_ELENCO>(rt);
  add<OBJ_ELENCO_ESERCIZI>(rt);
  add<OBJ_MAIN_OBIETTIVI>(rt);
  add<OBJ_ITEM_OBIETTIVO>(rt);
  add<OBJ_OBIETTIVO>(rt);
  add<OBJ_MAIN_STATISTICHE>(rt);
}
