/*
 * Keeps the fixed goals table and the list of achieved goal numbers, held in the globals as text
 * and mirrored in a file. Loading replaces the list in memory, and marking a goal changes memory
 * first, then writes the whole list. Lookups compare text, so numbers should pass through
 * goalNumberText before they are tested or stored.
 */
#include "programs/goals.h"

#include <algorithm>

#include "core/app.h"
#include "core/stores.h"
#include "platform/ini_file.h"

const std::array<GoalRow, kTotaleObiettivi>& SCR_MAIN_OBIETTIVI() {
  static constexpr std::array<GoalRow, kTotaleObiettivi> kTable{{{"13", "Facile"},
                                                                 {"14", "Difficile"},
                                                                 {"15", "Facile"},
                                                                 {"16", "Difficile"},
                                                                 {"17", "Facile"},
                                                                 {"18", "Difficile"},
                                                                 {"19", "Facile"},
                                                                 {"20", "Difficile"}}};
  return kTable;
}

// Takes a row, not a goal number: goal 1 is row 0. Out of range, -1 gives row 0 and 8 gives row 7.
const GoalRow& goalRow(int riga) { return SCR_MAIN_OBIETTIVI()[std::clamp(riga, 0, kTotaleObiettivi - 1)]; }

Color levelColour(std::string_view livello) { return livello == "Facile" ? kVerdeFacile : kRosaDifficile; }

// Italian and unknown levels return the caller's own view, so its text must outlive the result.
std::string_view SCR_TXT_LIVELLI_MULTI(std::string_view lingua, std::string_view livello) {
  if (lingua == "it") return livello;
  if (livello == "Facile") return "EASY";
  if (livello == "Difficile") return "HARD";
  return livello;
}

std::string goalNumberText(int number) { return std::to_string(number); }

bool goalAchieved(const AppGlobals& g, std::string_view numberText) {
  return std::find(g.ListaObiettivi.begin(), g.ListaObiettivi.end(), numberText) != g.ListaObiettivi.end();
}

void loadAchievedGoals(App& app) {
  AppGlobals& g = app.globals();
  g.ListaObiettivi = loadListFile(app, g.File_Ini_Lista_Obiettivi);
}

bool markGoalAchieved(App& app, int number) {
  AppGlobals& g = app.globals();
  const std::string n = goalNumberText(number);
  const bool added = !goalAchieved(g, n);
  if (added) g.ListaObiettivi.push_back(n);
  if (saveListFile(app, g.File_Ini_Lista_Obiettivi, g.ListaObiettivi)) return true;
  // Undoes only an addition made by this call; a goal that was already listed stays achieved even
  // when the write fails.
  if (added) g.ListaObiettivi.pop_back();  // what the list shows is what the next start reads
  return false;
}

std::string readGoalText(App& app, std::string_view id, std::string_view lingua) {
  IniFile ini(app.diag());
  ini.open(app.dataPath("OBIETTIVI/SCR_O" + std::string(id) + "_TESTO.ini"));
  return ini.readText("Descrizione", lingua, "NessunaDescrizione");
}
