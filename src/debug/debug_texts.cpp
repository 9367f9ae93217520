/*
 * Supplies the debug screens' close word and their language cycle, with unknown codes handled as
 * English.
 */
#include "debug/debug_texts.h"

TxtDebug SCR_TXT_DEBUG(std::string_view lingua) {
  if (lingua == "it") return {"CHIUDI"};
  if (lingua == "es") return {"CIERRA"};
  return {"CLOSE"};
}

std::string nextLinguaDebug(std::string_view lingua) {
  if (lingua == "it") return "en";
  if (lingua == "es") return "it";
  return "es";
}
