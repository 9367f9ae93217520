#pragma once
#include <array>
#include <string>
#include <string_view>

#include "kit/style.h"
#include "platform/color.h"

class App;
struct AppGlobals;

// The eight fixed goals, what the user has achieved of them (ListaObiettivi, kept in the goals
// list file) and their shared texts.

struct GoalRow {
  std::string_view id;       // names the goal's pictures and text file
  std::string_view livello;  // "Facile" or "Difficile"
};
inline constexpr int kTotaleObiettivi = 8;
// SCR_MAIN_OBIETTIVI: the goals table, row 0 first; the goal number is the row + 1.
const std::array<GoalRow, kTotaleObiettivi>& SCR_MAIN_OBIETTIVI();
// The row of `riga`, clamped to the table.
const GoalRow& goalRow(int riga);

inline constexpr Color kVerdeFacile = kit::kVerdeChiaro;
inline constexpr Color kRosaDifficile = kit::kRosa;
Color levelColour(std::string_view livello);

// SCR_TXT_LIVELLI_MULTI: the detail's heading word of a level.
std::string_view SCR_TXT_LIVELLI_MULTI(std::string_view lingua, std::string_view livello);

// ---- achieved goals ----

// A goal number in the one form it is stored and compared in: the whole number as text.
std::string goalNumberText(int number);
bool goalAchieved(const AppGlobals& g, std::string_view numberText);
// Fills ListaObiettivi from the goals list file (missing or empty: nothing achieved).
void loadAchievedGoals(App& app);
// Appends the number unless it is already there and writes the whole list back; false (and
// the goal not achieved) when the list did not reach the disk.
[[nodiscard]] bool markGoalAchieved(App& app, int number);

// The goal's text from OBIETTIVI/SCR_O<id>_TESTO.ini in `lingua`, "NessunaDescrizione" when missing.
std::string readGoalText(App& app, std::string_view id, std::string_view lingua);
