#pragma once
#include <string>
#include <string_view>

class App;
class SettingsFile;

// The progress record of one program in the settings store, keyed by the program code P, and the
// rules that change it. Every operation that opens the store closes it before returning.

struct ProgramProgress {
  int GiornoProgramma = 1;  // InfoProgrammi: the unlocked day; days below it are done
  double Avanzare = 0;      // InfoAvanzatori: workouts and rest days since the last end-of-cycle dialog
  double Contatore = 0;     // InfoContatori: workouts finished
  double ContatoreTot = 0;  // InfoContatori: the same count, kept separately
};

namespace progress_keys {
inline constexpr std::string_view kSezioneGiorno = "InfoProgrammi";
inline constexpr std::string_view kSezioneAvanzare = "InfoAvanzatori";
inline constexpr std::string_view kSezioneContatori = "InfoContatori";
std::string giorno(std::string_view program);        // GiornoProgramma<P>
std::string avanzare(std::string_view program);      // Avanzare<P>
std::string contatore(std::string_view program);     // Contatore<P>
std::string contatoreTot(std::string_view program);  // ContatoreTot<P>
}  // namespace progress_keys

// ---- on an open settings store (callers that update more keys in the same opening) ----

ProgramProgress readProgress(const SettingsFile& settings, std::string_view program);
// A finished workout of day `day`: the three counts grow by 1, then the unlocking rule.
void recordWorkout(SettingsFile& settings, std::string_view program, int day);
// An acknowledged rest day: Avanzare grows by 1, then the unlocking rule; the counters stay.
void recordRestDay(SettingsFile& settings, std::string_view program, int day);

// ---- opening the store themselves ----

ProgramProgress readProgress(App& app, std::string_view program);
void recordRestDay(App& app, std::string_view program, int day);
void restartCycle(App& app, std::string_view program);  // the unlocked day back to 1
void clearAdvance(App& app, std::string_view program);  // Avanzare back to 0

// ---- decisions ----

enum class DayState { Today, Done, Locked };
DayState dayState(int unlockedDay, int idGiorno);
// A day opens when it is unlocked or done, and any day opens in debug mode.
bool dayOpens(int unlockedDay, int idGiorno, bool debug);

// What follows a program: nothing, a repeat of its cycle, or a next level that exists.
enum class NextStep { Nothing, Repeat, NextLevel };
// `nextExists`: the program named by prossimoLivello has an info file. A code that names no
// program counts as "NO", so no dialog or plate leads to a program without content.
NextStep nextStep(std::string_view prossimoLivello, bool nextExists);
NextStep nextStep(App& app, std::string_view prossimoLivello);

// The calendar's end-of-cycle check: the dialog to open, if any (Nothing = none).
NextStep endOfCycle(int unlockedDay, int numeroGiorni, NextStep next);
// The one-day screen's advance check, which knows no repeat: any code is a program code.
bool advanceOffered(std::string_view prossimoLivello, bool nextExists, double quandoAvanzare,
                    double avanzare);
