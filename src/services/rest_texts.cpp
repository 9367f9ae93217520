/*
 * Picks the two rest-day strings by exact language code; a code other than "it" or "es" gets
 * English.
 */
#include "services/rest_texts.h"

TxtRiposo SCR_TXT_RIPOSO(std::string_view lingua) {
  if (lingua == "it") return {"Oggi riposati, torna domani.", "Ok, a domani!"};
  if (lingua == "es") return {"Descansa hoy, vuelve mañana", "Ok, nos vemos mañana!"};
  return {"Rest today, see you tomorrow.", "Ok, see you tomorrow!"};
}
