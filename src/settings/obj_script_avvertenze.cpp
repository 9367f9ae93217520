/*
 * Builds the terms page from a bundled text, with the heading and button label in the current
 * language and English as the fallback.
 */
#include "settings/obj_script_avvertenze.h"

#include "core/build_settings.h"
#include "kit/style.h"

TxtScriptAvvertenze SCR_TXT_SCRIPT_AVVERTENZE(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Condizioni di utilizzo:", "CHIUDI"};
    case Lingua::Es:
      return {"Condiciones de uso:", "CIERRA"};
    default:
      return {"Terms and conditions:", "CLOSE"};
  }
}

void OBJ_SCRIPT_AVVERTENZE::create() {
  const TxtScriptAvvertenze txt = SCR_TXT_SCRIPT_AVVERTENZE(g().GlobalLingua);
  buildPage("CONDIZIONI_TESTO", txt.TxtTitolo);
  // Leaves 20 free at each side: on a display 640 wide the button runs from 20 to 620.
  addButton(20, static_cast<float>(g().Larghezza) - 20, txt.TxtChiudi, kit::kRosa, -1);
}
