/*
 * Reads the exercise list, or the id of a single row, from the catalogue's ini file and supplies
 * the page title per language.
 */
#include "services/exercise_catalogue.h"

#include <string>

#include "core/app.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "services/program_files.h"

TxtElencoEsercizi SCR_TXT_ELENCO_ESERCIZI(std::string_view lingua) {
  if (lingua == "it") return {"Video Esercizi"};
  if (lingua == "es") return {"Videos de Ejercicios"};
  return {"Exercise Videos"};
}

ExerciseCatalogue readExerciseCatalogue(App& app, std::string_view lingua) {
  ExerciseCatalogue c;
  IniFile ini(app.diag());
  c.found = ini.open(app.dataPath(kExerciseCatalogueFile));
  c.GlobalTotaleEsercizi = wholeNumber(ini.readNumber("INFO", "GlobalTotaleEsercizi", 0));
  // A total of 0 or less ends the reading here, with NumeroElementi still 0 and rows empty.
  if (c.GlobalTotaleEsercizi <= 0) return c;
  c.NumeroElementi = ini.readCount("INFO", "NumeroElementi", ExerciseCatalogue::kMostRows);
  const std::string frase = "Frase_" + std::string(lingua);
  for (int n = 1; n <= c.NumeroElementi && c.found; ++n) {
    const std::string s = std::to_string(n);
    CatalogueRow row;
    row.Tipo = ini.readText(s, "Tipo", "Esercizio");
    row.Frase = ini.readText(s, frase, "none");
    row.IdEsercizio = ini.readText(s, "IdEsercizio", "none");
    c.rows.push_back(std::move(row));
  }
  return c;
}

std::string catalogueExerciseId(App& app, int n) {
  IniFile ini(app.diag());
  ini.open(app.dataPath(kExerciseCatalogueFile));
  // Read as a number, a missing or non-numeric id gives 0, where the list reader above gives
  // "none" or the raw text.
  return numberToText(ini.readNumber(std::to_string(n), "IdEsercizio", 0));
}
