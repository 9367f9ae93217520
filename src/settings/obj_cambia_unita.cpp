/*
 * Fills the choice list with the two unit systems and ticks the one in QualeUnita. create() runs
 * in a fixed order: texts, frame, rows. The bottom button is not overridden here, so closing
 * follows the inherited behaviour.
 */
#include "settings/obj_cambia_unita.h"

#include <string>

#include "core/build_settings.h"
#include "core/routine_table.h"

TxtCambiaUnita SCR_TXT_CAMBIA_UNITA(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Cambia Unità di Misura", "Libbre - Piedi/Pollici", "Chili - Centimetri"};
    case Lingua::Es:
      return {"Cambiar Unidades", "Libras - Pies/Pulgadas", "Kilogramos - Centímetros"};
    default:
      return {"Edit Units", "Pounds - Feet/Inches", "Kilograms - Centimeters"};
  }
}

void OBJ_CAMBIA_UNITA::create() {
  txt_ = SCR_TXT_CAMBIA_UNITA(g().GlobalLingua);
  buildChoiceFrame();
  SCR_CAMBIA_UNITA();
}

// Each tick is its own exact comparison with QualeUnita, so an empty or other value leaves both
// rows plain.
void OBJ_CAMBIA_UNITA::SCR_CAMBIA_UNITA() {
  // The run-only values the body screens set ("KgCmTemp", "LbFtInTemp") tick nothing.
  const std::string& unita = g().QualeUnita;
  addTitle(std::string(txt_.TxtCambiaUnita));
  addChoice(txt_.TxtUnitaAnglo, routine::SCR_UNITA_ANGLO, unita == "LbFtIn");
  addChoice(txt_.TxtUnitaEuro, routine::SCR_UNITA_EURO, unita == "KgCm");
  finishChoices();
}

int OBJ_CAMBIA_UNITA::threshold() const {
  return app().settings().unitsSwitchTaps;
}

// Runs before GlobalDebug flips, so the count is written ahead of the change.
void OBJ_CAMBIA_UNITA::thresholdReached(int count) {
  app().diag().line(std::to_string(count));
}
