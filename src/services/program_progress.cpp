/*
 * Keeps each program's unlocked day and counters in the settings store, and derives from such
 * values what the user is offered next. Functions that take a SettingsFile work on a store the
 * caller has opened, so several updates can share one opening; those that take an App and touch
 * progress open the store for that one call. The decision functions work on values passed in and
 * write nothing.
 */
#include "services/program_progress.h"

#include "core/app.h"
#include "core/stores.h"
#include "services/program_files.h"

namespace progress_keys {
// These names are the storage format: changing a prefix would leave progress already saved under
// the old key unread.
std::string giorno(std::string_view p) {
  return "GiornoProgramma" + std::string(p);
}
std::string avanzare(std::string_view p) {
  return "Avanzare" + std::string(p);
}
std::string contatore(std::string_view p) {
  return "Contatore" + std::string(p);
}
std::string contatoreTot(std::string_view p) {
  return "ContatoreTot" + std::string(p);
}
}  // namespace progress_keys

namespace {

using namespace progress_keys;

// The unlocked day rises to the day after the one recorded; an earlier day changes nothing.
void unlockAfter(SettingsFile& ini, std::string_view program, int day) {
  const int unlocked = wholeNumber(ini.readNumber(kSezioneGiorno, giorno(program), 1));
  // With day 3 unlocked, recording day 3 stores 4, while recording day 1 again leaves 3. Adding
  // 1.0 makes the sum a double, so the largest int cannot overflow.
  if (day >= unlocked) ini.writeNumber(kSezioneGiorno, giorno(program), day + 1.0);
}

void addOne(SettingsFile& ini, std::string_view section, const std::string& key) {
  ini.writeNumber(section, key, ini.readNumber(section, key, 0) + 1);
}

}  // namespace

ProgramProgress readProgress(const SettingsFile& ini, std::string_view program) {
  ProgramProgress p;
  p.GiornoProgramma = wholeNumber(ini.readNumber(kSezioneGiorno, giorno(program), 1));
  p.Avanzare = ini.readNumber(kSezioneAvanzare, avanzare(program), 0);
  p.Contatore = ini.readNumber(kSezioneContatori, contatore(program), 0);
  p.ContatoreTot = ini.readNumber(kSezioneContatori, contatoreTot(program), 0);
  return p;
}

// Repeating an earlier day still raises the three counts, although the unlocked day stays where it
// is.
void recordWorkout(SettingsFile& ini, std::string_view program, int day) {
  addOne(ini, kSezioneContatori, contatore(program));
  addOne(ini, kSezioneContatori, contatoreTot(program));
  addOne(ini, kSezioneAvanzare, avanzare(program));
  unlockAfter(ini, program, day);
}

void recordRestDay(SettingsFile& ini, std::string_view program, int day) {
  addOne(ini, kSezioneAvanzare, avanzare(program));
  unlockAfter(ini, program, day);
}

ProgramProgress readProgress(App& app, std::string_view program) {
  SettingsFile s(app);
  return readProgress(s, program);
}

void recordRestDay(App& app, std::string_view program, int day) {
  SettingsFile s(app);
  recordRestDay(s, program, day);
}

void restartCycle(App& app, std::string_view program) {
  SettingsFile s(app);
  // Avanzare and the two counters keep their values; clearAdvance resets the first of them
  // separately.
  s.writeNumber(kSezioneGiorno, giorno(program), 1);
}

void clearAdvance(App& app, std::string_view program) {
  SettingsFile s(app);
  s.writeNumber(kSezioneAvanzare, avanzare(program), 0);
}

DayState dayState(int unlockedDay, int idGiorno) {
  // With day 4 unlocked, day 4 is Today, day 3 is Done and day 5 is Locked.
  if (unlockedDay == idGiorno) return DayState::Today;
  return unlockedDay > idGiorno ? DayState::Done : DayState::Locked;
}

bool dayOpens(int unlockedDay, int idGiorno, bool debug) {
  return debug || unlockedDay >= idGiorno;
}

NextStep nextStep(std::string_view prossimo, bool nextExists) {
  // The repeat codes are tested before nextExists, because without a program file of that name
  // they would end as Nothing.
  if (prossimo == "RESETTA" || prossimo == "RESETTAPRO") return NextStep::Repeat;
  if (prossimo == "NO" || !nextExists) return NextStep::Nothing;
  return NextStep::NextLevel;
}

NextStep nextStep(App& app, std::string_view prossimo) {
  return nextStep(prossimo, programExists(app, prossimo));
}

NextStep endOfCycle(int unlockedDay, int numeroGiorni, NextStep next) {
  // Recording the last day unlocks one day past the end, so a 28-day program ends its cycle at 29.
  return unlockedDay > numeroGiorni ? next : NextStep::Nothing;
}

bool advanceOffered(std::string_view prossimo, bool nextExists, double quandoAvanzare, double avanzare) {
  // A threshold of 0 switches the offer off. The comparison is strict: with a threshold of 5, the
  // offer starts at 6.
  return prossimo != "NO" && nextExists && quandoAvanzare != 0 && avanzare > quandoAvanzare;
}
