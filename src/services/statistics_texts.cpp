/*
 * Returns the five statistics labels for a language code, in the struct's member order; unknown
 * codes get English.
 */
#include "services/statistics_texts.h"

TxtMainStatistiche SCR_TXT_MAIN_STATISTICHE(std::string_view lingua) {
  if (lingua == "it") return {"Statistiche", "minuti di allenamento", "Calorie", "Peso", "Modifica Peso"};
  if (lingua == "es") return {"estadísticas", "minutos de entrenamiento", "Calorías", "Peso", "Cambiar Peso"};
  return {"Statistics", "minutes of training", "Calories", "Weight", "Edit Weight"};
}
