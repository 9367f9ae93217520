#pragma once
#include <string>
#include <string_view>
#include <vector>

class App;

// The shipped exercise catalogue EXTRA/INI_ELENCO_ESERCIZI.ini: counts under INFO, then the rows
// "1" .. NumeroElementi in display order, section titles and exercises.
inline constexpr std::string_view kExerciseCatalogueFile = "EXTRA/INI_ELENCO_ESERCIZI.ini";

// The catalogue's title, shared by the catalogue and its debug twin.
struct TxtElencoEsercizi {
  std::string TxtElencoEsercizi;
};
TxtElencoEsercizi SCR_TXT_ELENCO_ESERCIZI(std::string_view lingua);

struct CatalogueRow {
  std::string Tipo = "Esercizio";
  std::string Frase = "none";        // Frase_<lingua>, for a title row
  std::string IdEsercizio = "none";  // as text, for the cards

  bool titolo() const { return Tipo == "Titolo"; }
};

struct ExerciseCatalogue {
  static constexpr int kMostRows = 1000;  // a catalogue of more rows is a miswritten count
  bool found = false;
  int GlobalTotaleEsercizi = 0;  // 0 = the rest display instead of the list
  int NumeroElementi = 0;
  std::vector<CatalogueRow> rows;  // read only when GlobalTotaleEsercizi is above 0
};

ExerciseCatalogue readExerciseCatalogue(App& app, std::string_view lingua);
// Row n's exercise id read as a number (0 when missing), in the form the exercise files are named.
std::string catalogueExerciseId(App& app, int n);
