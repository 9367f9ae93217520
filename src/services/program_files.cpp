/*
 * Turns the ini files of programs, days and exercises into plain structs. Each read builds the
 * path from a code, opens the file and fills the fields, with a default for whatever is missing;
 * where the result has a found flag, it tells an absent file from one with gaps. Language codes go
 * through linguaCode before they serve as a section or key, and numbers used as whole values go
 * through wholeNumber. Calendar rows and exercises sit in sections named by their number, starting
 * at 1.
 */
#include "services/program_files.h"

#include <cmath>
#include <limits>

#include "core/app.h"
#include "core/build_settings.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"

namespace {

std::uint8_t channel(double v) {
  // Written as a negation because a comparison with NaN is false; v <= 0 would let NaN through to
  // the cast.
  if (!(v > 0)) return 0;  // NaN included
  return v >= 255 ? 255 : static_cast<std::uint8_t>(v);
}

CalendarRow readRow(const IniFile& ini, int n, std::string_view lingua) {
  // readCalendarRow hands over the language as it received it, so the mapping has to happen here
  // as well.
  lingua = linguaCode(lingua);
  const std::string s = std::to_string(n);
  CalendarRow row;
  row.Tipo = ini.readText(s, "Tipo", "Giorno");
  row.Frase = ini.readText(s, "Frase_" + std::string(lingua), "none");
  row.IdProgramma = ini.readText(s, "IdProgramma", "none");
  row.IdGiorno = wholeNumber(ini.readNumber(s, "IdGiorno", 0));
  row.Durata = ini.readNumber(s, "Durata", 0);
  row.EsecizioSingolo = wholeNumber(ini.readNumber(s, "EsecizioSingolo", 0));
  row.Calorie = ini.readNumber(s, "Calorie", 0);
  return row;
}

}  // namespace

std::string programInfoFile(std::string_view program) {
  return "PROGRAMMI/INI_PROGRAMMA_" + std::string(program) + "_INFO.ini";
}

std::string programDayFile(std::string_view program, int day) {
  return "PROGRAMMI/INI_PROGRAMMA_" + std::string(program) + "_GIORNO_" + std::to_string(day) + ".ini";
}

std::string exerciseTextFile(std::string_view id) {
  return "ESERCIZI/SCR_E" + std::string(id) + "_TESTO.ini";
}

// Decimals are cut toward zero, so 3.9 gives 3 and -3.9 gives -3, while 1e12 gives 0. The range
// test must stay ahead of the cast, which is undefined for values outside int.
int wholeNumber(double value) {
  // Counts and day numbers are whole; a value no int holds is as good as a missing one.
  if (!std::isfinite(value) || value > std::numeric_limits<int>::max() ||
      value < std::numeric_limits<int>::min())
    return 0;
  return static_cast<int>(value);
}

// ---- ProgramInfoFile ----

ProgramInfo readProgramInfo(App& app, std::string_view program, std::string_view lingua) {
  lingua = linguaCode(lingua);  // any other language reads the English texts
  ProgramInfo p;
  IniFile ini(app.diag());
  p.found = ini.open(app.dataPath(programInfoFile(program)));

  p.GlobalTitoloProgramma = ini.readText(lingua, "GlobalTitoloProgramma", "");
  p.TxtTestoMain = ini.readText(lingua, "TxtTestoMain", "");
  p.SottoTesto = ini.readText(lingua, "SottoTesto", "");
  p.DettagliProgramma = ini.readText(lingua, "DettagliProgramma", "");
  p.FraseIntroduttiva = ini.readText(lingua, "FraseIntroduttiva", "");
  p.InfoProgramma = ini.readText(lingua, "InfoProgramma", "NessunTesto");
  p.MessaggioFrequenza = ini.readText(lingua, "MessaggioFrequenza", "");

  // Above, InfoProgramma is a key inside the language section; from here on it names a section of
  // its own, whose values are the same for every language.
  constexpr std::string_view s = "InfoProgramma";
  p.Colore =
      Color{channel(ini.readNumber(s, "ColoreHeaderR", 0)), channel(ini.readNumber(s, "ColoreHeaderG", 0)),
            channel(ini.readNumber(s, "ColoreHeaderB", 0))};
  p.GlobaMusicaCorrente = ini.readText(s, "GlobaMusicaCorrente", "");
  p.QuandoAvanzare = ini.readNumber(s, "QuandoAvanzare", 0);
  p.ProssimoLivello = ini.readText(s, "ProssimoLivello", "");
  p.ImmagineHead = ini.readText(s, "ImmagineHead", "noone");
  p.AltezzaImmagineHead = ini.readNumber(s, "AltezzaImmagineHead", 0);
  p.LimiteFree = ini.readNumber(s, "LimiteFree", 0);
  p.PropongoRipeti = wholeNumber(ini.readNumber(s, "PropongoRipeti", 0));
  p.PropongoPostAllenamento = wholeNumber(ini.readNumber(s, "PropongoPostAllenamento", 0));
  p.IdPostAllenamento = ini.readText(s, "IdPostAllenamento", "");

  // The position in kWeekdayKeys is the index in the result: frequenza[0] is Lunedi and
  // frequenza[6] is Domenica.
  for (std::size_t k = 0; k < kWeekdayKeys.size(); ++k)
    p.frequenza[k] = wholeNumber(ini.readNumber("frequenza", kWeekdayKeys[k], 0));

  p.NumeroGiorni = wholeNumber(ini.readNumber("InfoElementi", "NumeroGiorni", 0));
  p.NumeroElementi = ini.readCount("InfoElementi", "NumeroElementi", ProgramInfo::kMostRows);
  // Rows beyond the sections the file holds read as defaults; only a real file can hold them.
  if (p.found && p.NumeroElementi > 0) {
    // Sections count from 1 and the vector from 0, so section "3" ends up in rows[2].
    for (int n = 1; n <= p.NumeroElementi; ++n) p.rows.push_back(readRow(ini, n, lingua));
  }
  return p;
}

// Opens the info file again for a single section. n is not compared with NumeroElementi; a number
// without a section gives a row of defaults.
CalendarRow readCalendarRow(App& app, std::string_view program, int n, std::string_view lingua) {
  IniFile ini(app.diag());
  ini.open(app.dataPath(programInfoFile(program)));
  return readRow(ini, n, lingua);
}

bool programExists(App& app, std::string_view program) {
  // An empty code would still form a file name, PROGRAMMI/INI_PROGRAMMA__INFO.ini, so it is ruled
  // out before the disk is asked.
  return !program.empty() && IniFile::exists(app.dataPath(programInfoFile(program)));
}

// ---- ProgramDayFile ----

std::string DayExercise::idFromNumber() const {
  return numberToText(IdNumero);
}

ProgramDay readProgramDay(App& app, std::string_view program, int day) {
  ProgramDay d;
  IniFile ini(app.diag());
  d.found = ini.open(app.dataPath(programDayFile(program, day)));
  if (!d.found) return d;  // a missing day is a rest day
  d.NumeroEsercizi = ini.readCount("InfoGiorno", "NumeroEsercizi", ProgramDay::kMostExercises);
  d.NumeroCicli = wholeNumber(ini.readNumber("CiclicoSi", "NumeroCicli", 0));
  for (int n = 1; n <= d.NumeroEsercizi; ++n) {
    const std::string s = std::to_string(n);
    DayExercise e;
    e.IdEsercizio = ini.readText(s, "IdEsercizio", "none");
    // The same key is read a second time as a number. An id that is not numeric keeps its text in
    // IdEsercizio but has 0 here, and idFromNumber works from this value.
    e.IdNumero = ini.readNumber(s, "IdEsercizio", 0);
    e.SecondiPausa = ini.readNumber(s, "SecondiPausa", 0);
    e.SecondiEsecuzione = ini.readNumber(s, "SecondiEsecuzione", 0);
    e.NumeroRipetizioni = ini.readNumber(s, "NumeroRipetizioni", 0);
    d.exercises.push_back(std::move(e));
  }
  return d;
}

// ---- ExerciseTextFile ----

ExerciseText readExerciseText(App& app, std::string_view id, std::string_view lingua,
                              ExerciseTextDefaults defaults) {
  lingua = linguaCode(lingua);
  ExerciseText t;
  IniFile ini(app.diag());
  t.found = ini.open(app.dataPath(exerciseTextFile(id)));
  // The layout is the reverse of the program info file: the kind of text is the section and the
  // language is the key. A missing Nome reads "none" with the preview defaults and
  // "NessunaDescrizione" with the player's.
  t.Nome = ini.readText("Nome", lingua, defaults.nome);
  t.Descrizione = ini.readText("Descrizione", lingua, defaults.descrizione);
  t.Consigli = ini.readText("Consigli", lingua, "");
  t.SplitCompleto = ini.readText("Info", "SplitCompleto", "none");
  t.Animazione = wholeNumber(ini.readNumber("Info", "Animazione", 0));
  t.Respiro = wholeNumber(ini.readNumber("Info", "Respiro", 0));
  t.SecondiContraiInizio = ini.readNumber("Info", "SecondiContraiInizio", 0);
  t.SecondiContraiFine = ini.readNumber("Info", "SecondiContraiFine", 0);
  t.OrdineRespiro = wholeNumber(ini.readNumber("Info", "OrdineRespiro", 0));
  t.SequenzaInversa = wholeNumber(ini.readNumber("Info", "SequenzaInversa", 0));
  return t;
}
