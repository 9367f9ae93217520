#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class App;

// The shipped diet files (DIETE/ under the data root) and the scaling of a day to a target.

inline constexpr std::string_view kDietaNormale = "ProgDietaNormale";    // the personalised week
inline constexpr std::string_view kDietaSemplice = "ProgDietaSemplice";  // the legacy fixed week
inline constexpr const char* kDietInfoFile = "DIETE/INI_DIETA_ProgDietaNormale_INFO.ini";
inline constexpr std::string_view kNessunaDescrizione = "NessunaDescrizione";

// Every day file is written for this many kilocalories (CalorieRiferimento).
inline constexpr double kCalorieRiferimento = 3300;

// The meal sections of a day file, in the order the day shows them.
inline constexpr std::array<std::string_view, 6> kPasti{"COLAZIONE", "SPUNTINO_A", "PRANZO",
                                                        "SPUNTINO_B", "CENA", "SPUNTINO_C"};

// The legacy week's days, named in Italian whatever the language: its rows' keys and the
// sections of its files.
inline constexpr std::array<std::string_view, 7> kGiorniItaliani{"Lunedì",  "Martedì", "Mercoledì", "Giovedì",
                                                                 "Venerdì", "Sabato",  "Domenica"};

// File names are built from known parts only (a diet of the two, a day "1"-"7" and a language
// code), so no value of the state can point a read elsewhere. "" = no such file.
std::string dietDayFile(std::string_view program, std::string_view day, std::string_view lingua);
std::string legacyDietFile(std::string_view program, std::string_view lingua);

struct DietFood {
  std::string ALI;  // name
  double QUA = 0;   // quantity for the reference day
  std::string MIS;  // unit
  double KAL = 0;   // kilocalories for the reference day
};

struct DietMeal {
  std::string_view section;
  std::vector<DietFood> foods;
};

// More foods than this in one meal is a miswritten count; the rest are not read.
inline constexpr int kMaxFoodsPerMeal = 60;

// The six meals of a day file; a missing file reads as six empty meals. Foods 1 to NUM_ALI are
// read in order, each with the defaults of its missing keys.
std::array<DietMeal, 6> readDietDay(App& app, std::string_view program, std::string_view day,
                                    std::string_view lingua);

// A reference-day figure scaled to `target` kilocalories, rounded to a whole number. Kept as a
// double: targets have no upper bound, so no integer conversion can overflow. Not-a-number
// figures read 0.
double scaleToTarget(double value, double target);

// A whole number as text at any magnitude ("0" for what is not finite).
std::string wholeNumberText(double value);
