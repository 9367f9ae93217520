/*
 * Picks the page's single text by language, with English for any unlisted code.
 */
#include "home/obj_fan_siono.h"

TxtFanSino SCR_TXT_FAN_SINO(std::string_view lingua) {
  if (lingua == "it") return {"Controllando..."};
  if (lingua == "es") return {"Comprobando..."};
  return {"Checking..."};
}

void OBJ_FAN_SIONO::create() { txt = SCR_TXT_FAN_SINO(g().GlobalLingua); }
