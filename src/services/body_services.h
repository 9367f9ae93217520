#pragma once
#include <string>
#include <string_view>

#include "platform/secure_map_file.h"

class App;
struct AppGlobals;

// The body records: the profile (NomeFileMetabo) and the two weight histories
// (NomeFileTrackPesoInKg, NomeFileTrackPesoInLb). Every call loads, changes, saves and frees
// within itself, so a screen never holds a copy across handlers and re-reads on each build.
//
// Files spoiled after start-up read as whatever can still be read of them; the next write
// keeps the damaged file aside (NAME.unreadable-<date>) and saves that with the change, so
// nothing is lost. The writers return whether every file they meant to write reached the disk;
// a failure is told in the diagnostics with the file's name.
namespace body {

// ---- profile keys and their values ----
inline constexpr std::string_view kGenere = "Genere";
inline constexpr std::string_view kLivelloEsercizi = "LivelloEsercizi";
inline constexpr std::string_view kPesoInKg = "PesoInKg";
inline constexpr std::string_view kPesoInLb = "PesoInLb";
inline constexpr std::string_view kAltezzaInCm = "AltezzaInCm";
inline constexpr std::string_view kAltezzaFT = "AltezzaFT";
inline constexpr std::string_view kAltezzaIN = "AltezzaIN";
inline constexpr std::string_view kEtaInAnni = "EtaInAnni";
inline constexpr std::string_view kTipoDieta = "TipoDieta";
inline constexpr std::string_view kCalorieTarget = "CalorieTarget";

inline constexpr std::string_view kUomo = "Uomo";
inline constexpr std::string_view kDonna = "Donna";
inline constexpr std::string_view kEsercizioNo = "Esercizio_No";
inline constexpr std::string_view kEsercizioLeggero = "Esercizio_Leggero";
inline constexpr std::string_view kEsercizioModerato = "Esercizio_Moderato";
inline constexpr std::string_view kEsercizioIntenso = "Esercizio_Intenso";
inline constexpr std::string_view kEsercizioMoltoIntenso = "Esercizio_Molto_Intenso";
inline constexpr std::string_view kIpoCalorica = "IpoCalorica";
inline constexpr std::string_view kNormoCalorica = "NormoCalorica";
inline constexpr std::string_view kIperCalorica = "IperCalorica";

// The ten keys as read; "" and 0 mean unset. Numbers stored as text read as numbers.
struct BodyProfile {
  std::string Genere;
  std::string LivelloEsercizi;
  double PesoInKg = 0;
  double PesoInLb = 0;
  double AltezzaInCm = 0;
  double AltezzaFT = 0;
  double AltezzaIN = 0;
  double EtaInAnni = 0;
  std::string TipoDieta;
  double CalorieTarget = 0;

  // Sex and activity set, metric weight, height and age not 0: the calculator can work.
  bool ready() const;
};

BodyProfile readProfile(App& app);

// Replaces the given keys (texts for the text keys, numbers for the others) in one save.
[[nodiscard]] bool changeProfile(App& app, const ValueMap& changes);

// ---- records ----

// Metric entry: kilograms as given, pounds derived. Writes the profile and today's entry in
// both weight maps (replacing a same-day entry).
[[nodiscard]] bool recordWeightKg(App& app, double kg);
// Imperial entry: pounds as given, whole kilograms derived; the same writes.
[[nodiscard]] bool recordWeightLb(App& app, double lb);
// Only the two weight maps, under `dayKey` (the debug old-weight writer).
[[nodiscard]] bool recordWeightOnDay(App& app, std::string_view dayKey, double kg, double lb);
// Metric entry: centimetres as given, feet and inches by the split of core/units.h.
[[nodiscard]] bool recordHeightCm(App& app, double cm);
// Imperial entry: feet and inches kept as given (5 ft 14 in stays), centimetres derived.
[[nodiscard]] bool recordHeightFtIn(App& app, double feet, double inches);
[[nodiscard]] bool recordAge(App& app, double years);

// One weight history, whole: the pound map when `pounds`, else the kilogram map (values in
// the kilogram map are texts; read them with mapNumber). Empty when missing or unloadable.
ValueMap readWeightMap(App& app, bool pounds);

// ---- unit mode ----

// While no unit was chosen ("none" or a run-only value) QualeUnita becomes "LbFtInTemp" for
// English and "KgCmTemp" otherwise. Nothing is stored.
void applyTemporaryUnitRule(AppGlobals& g);
// "LbFtIn" or "LbFtInTemp"; every other value, "none" included, is metric.
bool isImperial(std::string_view qualeUnita);
bool isImperial(const AppGlobals& g);

}  // namespace body
