#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

class App;
class IniFile;

// Readers of the shipped program data: a program's info file, a day file and an exercise's text
// file. Each reader opens its file, reads what it needs and closes it before returning; a missing
// file, section or key gives the defaults below, and text that is not a number reads 0.

// ---- file names (relative to the data root) ----

std::string programInfoFile(std::string_view program);
std::string programDayFile(std::string_view program, int day);
std::string exerciseTextFile(std::string_view id);

// A number from a data file as a whole count or day number; out of range reads 0.
int wholeNumber(double value);

// ---- ProgramInfoFile ----

// One element of a program's calendar (a section title or a day).
struct CalendarRow {
  std::string Tipo = "Giorno";
  std::string Frase = "none";  // Frase_<lingua>
  std::string IdProgramma = "none";
  int IdGiorno = 0;
  double Durata = 0;
  int EsecizioSingolo = 0;
  double Calorie = 0;

  bool titolo() const { return Tipo == "Titolo"; }
};

struct ProgramInfo {
  bool found = false;  // the file exists

  // the language section
  std::string GlobalTitoloProgramma;
  std::string TxtTestoMain;
  std::string SottoTesto;
  std::string DettagliProgramma;
  std::string FraseIntroduttiva;
  std::string InfoProgramma = "NessunTesto";
  std::string MessaggioFrequenza;

  // InfoProgramma
  Color Colore = kBlack;  // ColoreHeaderR/G/B
  std::string GlobaMusicaCorrente;
  double QuandoAvanzare = 0;
  std::string ProssimoLivello;
  std::string ImmagineHead = "noone";
  double AltezzaImmagineHead = 0;
  double LimiteFree = 0;
  int PropongoRipeti = 0;
  int PropongoPostAllenamento = 0;
  std::string IdPostAllenamento;

  // frequenza, Monday first: 1 = a recommended training weekday
  std::array<int, 7> frequenza{};

  // InfoElementi and the rows "1" .. NumeroElementi
  static constexpr int kMostRows = 500;  // a calendar of more rows is a miswritten count
  int NumeroGiorni = 0;
  int NumeroElementi = 0;
  std::vector<CalendarRow> rows;
};

ProgramInfo readProgramInfo(App& app, std::string_view program, std::string_view lingua);
// Row n alone (the final screen reads the Durata and Calorie of the row it played).
CalendarRow readCalendarRow(App& app, std::string_view program, int n, std::string_view lingua);
bool programExists(App& app, std::string_view program);

// The weekday keys of the frequenza section, Monday first.
inline constexpr std::array<const char*, 7> kWeekdayKeys = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                                                            "Venerdi", "Sabato",  "Domenica"};

// ---- ProgramDayFile ----

struct DayExercise {
  std::string IdEsercizio = "none";  // as text, for the cards
  double IdNumero = 0;               // as a number, for the preview and the player
  double SecondiPausa = 0;           // -1 = instructions page, 0 = no pause, > 0 countdown
  double SecondiEsecuzione = 0;      // 0 = counted in repetitions
  double NumeroRipetizioni = 0;

  // The id as the preview and the player name files: the number without decimals.
  std::string idFromNumber() const;
};

struct ProgramDay {
  static constexpr int kMostExercises = 100;  // a day of more exercises is a miswritten count
  bool found = false;
  int NumeroEsercizi = 0;              // 0 = a rest day
  int NumeroCicli = 0;                 // 0 and 1 both mean one pass
  std::vector<DayExercise> exercises;  // rows 1 .. NumeroEsercizi

  int passes() const { return NumeroCicli > 1 ? NumeroCicli : 1; }
};

ProgramDay readProgramDay(App& app, std::string_view program, int day);

// ---- ExerciseTextFile ----

// The texts a missing key reads as differ by reader.
struct ExerciseTextDefaults {
  std::string_view nome = "none";
  std::string_view descrizione = "";
};
inline constexpr ExerciseTextDefaults kPreviewTextDefaults{"none", ""};
inline constexpr ExerciseTextDefaults kPlayerTextDefaults{"NessunaDescrizione", "NessunaDescrizione"};

struct ExerciseText {
  bool found = false;
  std::string Nome;
  std::string Descrizione;
  std::string Consigli;
  std::string SplitCompleto = "none";
  int Animazione = 0;
  int Respiro = 0;
  double SecondiContraiInizio = 0;
  double SecondiContraiFine = 0;
  int OrdineRespiro = 0;
  int SequenzaInversa = 0;

  bool split() const { return SplitCompleto == "split"; }  // both sides, right first
};

ExerciseText readExerciseText(App& app, std::string_view id, std::string_view lingua,
                              ExerciseTextDefaults defaults = {});
