/*
 * Fills the choice list with the three languages and ticks the one in use. create() picks the
 * texts first, since the title and the rows are read from txt_. Each row carries the routine that
 * makes the switch, so no language is changed here.
 */
#include "settings/obj_cambia_lingua.h"

#include <string>

#include "core/build_settings.h"
#include "core/routine_table.h"
#include "core/screen_table.h"

TxtCambiaLingua SCR_TXT_CAMBIA_LINGUA(std::string_view lingua) {
  // In Italian the languages are named in Italian; otherwise each in itself.
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Lingua", "Inglese", "Italiano", "Spagnolo", "CHIUDI"};
    case Lingua::Es:
      return {"Idioma", "English", "Italiano", "Español", "CIERRA"};
    default:
      return {"Language", "English", "Italiano", "Español", "CLOSE"};
  }
}

void OBJ_CAMBIA_LINGUA::create() {
  txt_ = SCR_TXT_CAMBIA_LINGUA(g().GlobalLingua);
  buildChoiceFrame();
  SCR_CAMBIA_LINGUA();
}

void OBJ_CAMBIA_LINGUA::SCR_CAMBIA_LINGUA() {
  // linguaCode gives "it", "es" or "en", so exactly one row matches.
  const std::string_view lingua = linguaCode(g().GlobalLingua);  // the language the texts are shown in
  addTitle(std::string(txt_.TxtScegliLingua));
  addChoice(txt_.TxtInglese, routine::SCR_LINGUA_INGLESE, lingua == "en");
  addChoice(txt_.TxtItaliano, routine::SCR_LINGUA_ITALIANO, lingua == "it");
  addChoice(txt_.TxtSpagnolo, routine::SCR_LINGUA_SPAGNOLO, lingua == "es");
  finishChoices();
}

void OBJ_CAMBIA_LINGUA::bottomButton() {
  runtime().gotoRoom(ROOM_MAIN_HOME);
}

int OBJ_CAMBIA_LINGUA::threshold() const {
  return app().settings().languageSwitchTaps;
}

// The number shown is the threshold, which step() passes on, and not Toucher, which is already
// back at 0.
void OBJ_CAMBIA_LINGUA::thresholdReached(int count) {
  app().messages().show(std::to_string(count));
}
