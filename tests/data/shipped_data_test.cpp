// Loads every shipped data file through IniFile and checks that the files agree with one
// another: every program, day, exercise and asset they name exists, every text is there in
// the three languages, and the numbers are ones the screens and the player can use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/asset_registry.h"
#include "platform/diagnostics.h"
#include "platform/ini_file.h"

namespace fs = std::filesystem;

namespace {

// VIVAKOR_SOURCE_DIR has to be defined by the build as a string literal. Relative names in these
// tests are joined to this path, so a run does not depend on the working directory.
const fs::path kData = fs::path(VIVAKOR_SOURCE_DIR) / "data";
constexpr std::array<const char*, 3> kLangs{"it", "es", "en"};
// The programs the app names in code: one-day cards, the calendar card, the debug card.
const std::vector<std::string> kOneDayPrograms{"P73", "P74", "P93", "P76", "ProgrammaDebug"};
// The starting points of reachablePrograms(): the one-day programs plus P75. A program that the
// app names in code but that is left out here is reported as shipped without a way to it, unless
// another program leads there.
const std::vector<std::string> kAppPrograms{"P73", "P74", "P93", "P76", "P75", "ProgrammaDebug"};
// Keys of the app and video order tables.
const std::vector<std::string> kAppKeys{"App_A", "App_L", "App_D", "App_N", "App_E", "App_G", "App_F", "App_H"};
// The order matters to no check here, since the keys are only walked one by one or put into a set.
const std::vector<std::string> kVideoKeys{"Video_A", "Video_C", "Video_D", "Video_B",
                                          "Video_E", "Video_G", "Video_F", "Video_H"};

// Any other text counts as a program code, and so does the empty text of a key that is not set. A
// forgotten ProssimoLivello therefore shows up as a program without a file.
bool isTerminalLevel(const std::string& v) { return v == "NO" || v == "RESETTA" || v == "RESETTAPRO"; }

// An id the readers turn into the same file name as text and as a number.
bool plainDecimal(const std::string& s) { return std::regex_match(s, std::regex("[1-9][0-9]*")); }

// Relative to kData and with forward slashes, the same form shippedFiles() gives, so names built
// here can be compared with names found on disk.
std::string infoFile(const std::string& p) { return "PROGRAMMI/INI_PROGRAMMA_" + p + "_INFO.ini"; }
std::string dayFile(const std::string& p, int d) {
  return "PROGRAMMI/INI_PROGRAMMA_" + p + "_GIORNO_" + std::to_string(d) + ".ini";
}
std::string exerciseFile(const std::string& id) { return "ESERCIZI/SCR_E" + id + "_TESTO.ini"; }

// One shipped file, read once.
class Shipped {
 public:
  // A file that does not open is no failure by itself: the caller has to ask found(), or check a
  // value whose default it would reject.
  explicit Shipped(const std::string& rel) : rel_(rel), ini_(diag_) { found_ = ini_.open(kData / rel); }
  bool found() const { return found_; }
  const std::string& name() const { return rel_; }
  bool has(std::string_view s, std::string_view k) const { return ini_.keyExists(s, k); }
  bool hasSection(std::string_view s) const { return ini_.sectionExists(s); }
  std::string text(std::string_view s, std::string_view k, std::string_view def = "") const {
    return ini_.readText(s, k, def);
  }
  // A number key that must hold a whole number; a fraction or a word is reported.
  int whole(std::string_view s, std::string_view k, int def = 0) const {
    // An absent key gives def without a report. Callers that need the key compare the result with
    // a range the default falls outside of, such as a count greater than 0.
    if (!has(s, k)) return def;
    const std::string raw = text(s, k);
    // EXPECT, because the ASSERT macros return without a value and so cannot be used in a function
    // that returns int. The failure is recorded and the caller still gets a number to go on with.
    EXPECT_TRUE(std::regex_match(raw, std::regex("-?[0-9]+")))
        << rel_ << " [" << s << "] " << k << " = '" << raw << "' is not a whole number";
    // Rounded, not cut: a value read as 2.6 has been reported above and comes back as 3.
    return static_cast<int>(std::lround(ini_.readNumber(s, k, def)));
  }
  std::vector<std::string> sections() const { return ini_.sections(); }
  std::vector<std::string> keys(std::string_view s) const { return ini_.keys(s); }

 private:
  std::string rel_;
  // Must stay declared before ini_. Members are constructed in the order of declaration, and the
  // constructor passes diag_ to ini_, which would otherwise receive an object that does not exist
  // yet.
  RecordingDiagnostics diag_;
  IniFile ini_;
  bool found_ = false;
};

// Walks the folder anew at each call. generic_string() gives forward slashes on every platform,
// which the patterns below rely on.
std::vector<std::string> shippedFiles() {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(kData))
    if (e.is_regular_file()) out.push_back(fs::relative(e.path(), kData).generic_string());
  // A directory walk has no fixed order; sorting keeps the failure messages in the same order from
  // run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// The pattern has to match the whole relative name, not a part of it. Group 1 gives the captured
// id, as "12" from "ESERCIZI/SCR_E12_TESTO.ini"; group 0 gives the whole name.
std::vector<std::string> filesMatching(const std::regex& re, int group = 1) {
  std::vector<std::string> out;
  std::smatch m;
  for (const auto& f : shippedFiles())
    if (std::regex_match(f, m, re)) out.push_back(m[group]);
  return out;
}

std::vector<std::string> exerciseIds() { return filesMatching(std::regex("ESERCIZI/SCR_E(.+)_TESTO\\.ini")); }
std::vector<std::string> programIds() {
  return filesMatching(std::regex("PROGRAMMI/INI_PROGRAMMA_(.+)_INFO\\.ini"));
}

// Walks the text one character at a time: the lead byte says how many bytes belong together, and
// each further byte must have the form 10xxxxxx.
bool validUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length. For "è", bytes C3 A8, C3 & E0 is C0, so the
    // length is 2. A byte such as A8 in the lead place fits no case and gives 0.
    const size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // Tested before the further bytes are read: a character cut off at the end of the text would
    // otherwise send s[i + k] past its last byte.
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// A calendar row of a ProgramInfoFile.
struct CalendarRow {
  // The number of the section the row comes from, counted from 1; it serves the failure messages.
  int element = 0;
  bool title = false;
  std::string program;
  int day = 0, minutes = 0, kcal = 0, single = 0;
};

// Reads sections "1" to "N", with N from NumeroElementi. A missing section is reported but still
// gives a row, with the program "none" and day 0, so the callers' own checks on program and day
// fail on it too.
std::vector<CalendarRow> calendarRows(const Shipped& info) {
  std::vector<CalendarRow> rows;
  const int n = info.whole("InfoElementi", "NumeroElementi");
  for (int e = 1; e <= n; ++e) {
    const std::string s = std::to_string(e);
    EXPECT_TRUE(info.hasSection(s)) << info.name() << ": calendar row " << s << " is missing";
    CalendarRow r;
    r.element = e;
    // A row without Tipo is a day row; only "Titolo" makes a heading, whose program and day the
    // callers ignore.
    r.title = info.text(s, "Tipo", "Giorno") == "Titolo";
    r.program = info.text(s, "IdProgramma", "none");
    r.day = info.whole(s, "IdGiorno");
    r.minutes = info.whole(s, "Durata");
    r.kcal = info.whole(s, "Calorie");
    r.single = info.whole(s, "EsecizioSingolo");
    rows.push_back(r);
  }
  return rows;
}

// Every program the app can reach: the ones it names in code and, from there, every next
// level, cool-down program and calendar row target. Maps a program to who named it.
std::map<std::string, std::string> reachablePrograms() {
  std::map<std::string, std::string> seen;
  std::deque<std::string> todo;
  auto visit = [&](const std::string& p, const std::string& by) {
    // emplace refuses a program already in the map, so each one is queued once and programs that
    // name one another cannot keep the loop running. The first one to name a program stays on
    // record.
    if (seen.emplace(p, by).second) todo.push_back(p);
  };
  for (const auto& p : kAppPrograms) visit(p, "the app");
  while (!todo.empty()) {
    const std::string p = todo.front();
    todo.pop_front();
    Shipped info(infoFile(p));
    // A program without a file stays in the map, together with who named it, so that the test can
    // report both. There is just nothing to follow from it.
    if (!info.found()) continue;
    const std::string next = info.text("InfoProgramma", "ProssimoLivello");
    if (!isTerminalLevel(next)) visit(next, p + " ProssimoLivello");
    if (info.whole("InfoProgramma", "PropongoPostAllenamento") == 1)
      visit(info.text("InfoProgramma", "IdPostAllenamento"), p + " IdPostAllenamento");
    for (const auto& r : calendarRows(info))
      if (!r.title) visit(r.program, p + " calendar row " + std::to_string(r.element));
  }
  return seen;
}

// Goes through the shipped program files rather than the reachable ones. Being a set, it holds a
// cool-down shared by several programs once.
std::set<std::string> coolDownPrograms() {
  std::set<std::string> out;
  for (const auto& p : programIds()) {
    Shipped info(infoFile(p));
    if (info.whole("InfoProgramma", "PropongoPostAllenamento") == 1)
      out.insert(info.text("InfoProgramma", "IdPostAllenamento"));
  }
  return out;
}

TEST(ShippedData, EveryFileLoadsHasAKnownNameAndCleanUtf8Text) {
  // The number patterns begin with [1-9], so a name like SCR_E07_TESTO.ini is refused: an id read
  // as the number 7 would lead to SCR_E7_TESTO.ini instead.
  const std::vector<std::regex> known{
      std::regex("PROGRAMMI/INI_PROGRAMMA_[A-Za-z0-9]+_INFO\\.ini"),
      std::regex("PROGRAMMI/INI_PROGRAMMA_[A-Za-z0-9]+_GIORNO_[1-9][0-9]*\\.ini"),
      std::regex("ESERCIZI/SCR_E[1-9][0-9]*_TESTO\\.ini"),
      std::regex("OBIETTIVI/SCR_O[1-9][0-9]*_TESTO\\.ini"),
      std::regex("EXTRA/INI_(ELENCO_ESERCIZI|FRASI_DA_CONDIVIDERE|CONSIGLI|LISTA_APP|LISTA_VIDEO)\\.ini"),
      std::regex("DIETE/INI_DIETA_ProgDietaNormale_GIORNO_[1-7]_(it|es|en)\\.ini"),
      std::regex("DIETE/INI_DIETA_ProgDietaNormale_INFO\\.ini"),
      std::regex("DIETE/SCR_ProgDietaSemplice_TESTO_(it|es|en)\\.ini"),
      std::regex("INI_INFO_APP\\.ini"), std::regex("txt_benvenuto\\.ini"),
      std::regex("settings\\.ini")};  // the build configuration
  // The legal texts are plain text: the whole text on the first line.
  const std::regex legal("(CONDIZIONI_TESTO|TXT_PRIVACY_A|TXT_PRIVACY_B)_(it|es|en)\\.txt");
  const auto files = shippedFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    // Tested first, because these names are not in the known list and the files have no sections
    // or keys to go through.
    if (std::regex_match(f, legal)) {
      std::ifstream in(kData / f, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(validUtf8(text)) << f << " is not UTF-8";
      // The first line break has to be the last character. "abc\n" has size 4 and its break at 3,
      // which passes; a break further up fails, and so does a text that ends without one.
      EXPECT_EQ(text.find_first_of("\r\n"), text.size() - 1) << f << " holds more than one line";
      continue;
    }
    EXPECT_TRUE(std::any_of(known.begin(), known.end(), [&](const auto& re) { return std::regex_match(f, re); }))
        << f << " is no file the app reads (or an id in its name has a leading zero)";
    Shipped ini(f);
    // ASSERT here, unlike the name check above: without an opened file the loops below would have
    // nothing to look at.
    ASSERT_TRUE(ini.found()) << f;
    EXPECT_FALSE(ini.sections().empty()) << f << " holds nothing";
    for (const auto& s : ini.sections())
      for (const auto& k : ini.keys(s)) {
        const std::string v = ini.text(s, k);
        EXPECT_TRUE(validUtf8(v)) << f << " [" << s << "] " << k << " is not UTF-8";
        // The diet information is the one text written in paragraphs.
        const bool paragraphs = f == "DIETE/INI_DIETA_ProgDietaNormale_INFO.ini";
        // Paragraphs allow only the line feed; a carriage return or a tab is refused in that file
        // as well.
        EXPECT_EQ(v.find_first_of(paragraphs ? "\r\t" : "\r\n\t"), std::string::npos) << f << " [" << s << "] " << k;
        EXPECT_FALSE(v.empty()) << f << " [" << s << "] " << k << " is empty";
      }
  }
}

// Whatever one language has, the other two have as well: a text missing in one language
// would read as its default there.
TEST(ShippedData, EveryTextExistsInAllThreeLanguages) {
  for (const auto& f : shippedFiles()) {
    Shipped ini(f);
    // Filled only by sections that are themselves named after a language. The keys are kept as
    // sets, so their order in the file does not count.
    std::map<std::string, std::set<std::string>> langSections;
    for (const auto& s : ini.sections()) {
      const auto keys = ini.keys(s);
      const std::set<std::string> keySet(keys.begin(), keys.end());
      for (const char* l : kLangs) {
        if (s == l) langSections[l] = keySet;
        // a LanguageKeyedSection: "it", "es", "en" as keys
        if (keySet.count("it") || keySet.count("es") || keySet.count("en")) {
          EXPECT_TRUE(keySet.count(l)) << f << " [" << s << "] has no text for " << l;
        }
      }
      // per-language keys of a row: Frase_it, Frase_es, Frase_en
      for (const auto& k : keySet) {
        std::smatch m;
        // The first group takes as much as it can, so only the last language ending is split off:
        // "Frase_it" gives "Frase", and the loop then asks for Frase_it, Frase_es and Frase_en.
        if (!std::regex_match(k, m, std::regex("(.+)_(it|es|en)"))) continue;
        for (const char* l : kLangs)
          EXPECT_TRUE(keySet.count(m[1].str() + "_" + l)) << f << " [" << s << "] has " << k << " but no "
                                                          << m[1] << "_" << l;
      }
    }
    // A file without language sections has had its checks in the loop above.
    if (langSections.empty()) continue;
    for (const char* l : kLangs) {
      // Has to come before the comparison: langSections[l] there creates an empty entry for a
      // missing language, after which count() would find it.
      EXPECT_TRUE(langSections.count(l)) << f << " has no section " << l;
      EXPECT_EQ(langSections[l], langSections["it"]) << f << ": section " << l << " has other keys than it";
    }
  }
}

TEST(ShippedData, ProgramsNamedAnywhereExistAndEveryProgramFileIsReachable) {
  // Checked in both directions: the first loop finds names without a file, the second finds files
  // that nothing names.
  const auto reached = reachablePrograms();
  for (const auto& [p, by] : reached) EXPECT_TRUE(Shipped(infoFile(p)).found()) << p << ", named by " << by;
  for (const auto& p : programIds()) EXPECT_TRUE(reached.count(p)) << p << " is shipped but nothing leads to it";
}

// Next levels: set in every file, never a loop, and every chain ends in "NO" or a restart.
TEST(ShippedData, NextLevelChainsEndInNoOrRestart) {
  // Each program is a start of its own, so a loop or a gap is found even in a chain that the app's
  // own programs do not lead into.
  for (const auto& start : programIds()) {
    std::set<std::string> chain;
    std::string p = start;
    for (;;) {
      Shipped info(infoFile(p));
      ASSERT_TRUE(info.found()) << "chain from " << start << " reaches the missing program " << p;
      // Asked with has(), since the empty text of an absent key would be followed as a program
      // code and give a misleading message in the next round.
      ASSERT_TRUE(info.has("InfoProgramma", "ProssimoLivello")) << p << " does not set ProssimoLivello";
      // Has to be an ASSERT, as it is what ends the walk on a loop. If A leads to B and B back to
      // A, the third insert finds A in the set and stops the test.
      ASSERT_TRUE(chain.insert(p).second) << "chain from " << start << " loops back to " << p;
      const std::string next = info.text("InfoProgramma", "ProssimoLivello");
      if (isTerminalLevel(next)) break;
      // the advance dialog opens the next level on the calendar screen
      Shipped target(infoFile(next));
      // A next level without a file reads as 0 here and is reported; the next round then stops at
      // its found() check.
      EXPECT_GT(target.whole("InfoElementi", "NumeroGiorni"), 0) << next << " (next level of " << p << ")";
      EXPECT_GT(target.whole("InfoElementi", "NumeroElementi"), 0) << next << " (next level of " << p << ")";
      p = next;
    }
  }
}

// One-day programs and cool-down programs open on the one-day screen: day 1 is the workout
// and calendar row 1 holds its minutes and calories for the final screen.
TEST(ShippedData, OneDayAndCoolDownProgramsHaveDayOneAndItsRecord) {
  std::set<std::string> oneDay(kOneDayPrograms.begin(), kOneDayPrograms.end());
  const auto coolDowns = coolDownPrograms();
  // Without this, data that offers no cool-down at all would pass with only the fixed programs
  // tested.
  EXPECT_FALSE(coolDowns.empty());
  oneDay.insert(coolDowns.begin(), coolDowns.end());
  for (const auto& p : oneDay) {
    Shipped info(infoFile(p));
    ASSERT_TRUE(info.found()) << p;
    // The day file is not asked for separately: if it is missing, NumeroEsercizi falls back to 0
    // and fails here.
    EXPECT_GT(Shipped(dayFile(p, 1)).whole("InfoGiorno", "NumeroEsercizi"), 0) << p << " day 1";
    EXPECT_GT(info.whole("1", "Durata"), 0) << p;
    EXPECT_GT(info.whole("1", "Calorie"), 0) << p;
    // the one-day screen's advance check takes any text but "NO" for a program code
    if (info.whole("InfoProgramma", "QuandoAvanzare") > 0) {
      // Where advancing is offered, "NO" or a program code passes, while RESETTA and RESETTAPRO
      // fail. With QuandoAvanzare absent or 0 the value is not looked at.
      const std::string next = info.text("InfoProgramma", "ProssimoLivello");
      EXPECT_TRUE(next == "NO" || !isTerminalLevel(next)) << p << " would offer to advance to " << next;
    }
  }
  EXPECT_FALSE(Shipped(infoFile("P73")).text("it", "TxtTestoMain").empty());
}

TEST(ShippedData, CalendarRowsNameExistingDaysWithSoundMinutesAndCalories) {
  // Gathered over all programs and used only after the loop, because a day file may be opened by a
  // calendar row of another program.
  std::set<std::string> namedDays;
  for (const auto& p : programIds()) {
    Shipped info(infoFile(p));
    const int days = info.whole("InfoElementi", "NumeroGiorni");
    // A multiset, so that a day listed twice makes a difference in the comparison below.
    std::multiset<int> ownDays;
    for (const auto& r : calendarRows(info)) {
      if (r.title) continue;
      const std::string where = p + " row " + std::to_string(r.element);
      ASSERT_TRUE(Shipped(infoFile(r.program)).found()) << where << " names program " << r.program;
      // ASSERT, because the day number goes into the file name on the next line; a row without
      // IdGiorno reads as 0 and stops here.
      ASSERT_GE(r.day, 1) << where;
      Shipped day(dayFile(r.program, r.day));
      ASSERT_TRUE(day.found()) << where << " names the missing " << day.name();
      namedDays.insert(day.name());
      // A row that borrows a day from another program does not count towards this program's own
      // numbering.
      if (r.program == p) ownDays.insert(r.day);
      const int exercises = day.whole("InfoGiorno", "NumeroEsercizi");
      // A day file with no exercises is what makes a rest day. The row must then show 0 minutes
      // and 0 calories, and the checks for training days are skipped.
      if (exercises == 0) {
        EXPECT_EQ(r.minutes, 0) << where << " is a rest day";
        EXPECT_EQ(r.kcal, 0) << where << " is a rest day";
        continue;
      }
      EXPECT_GT(r.minutes, 0) << where;
      // between light stretching and hard intervals, rests included
      EXPECT_GE(r.kcal, 2 * r.minutes) << where;
      // With the line above, a 20 minute day has to show between 40 and 240 kcal.
      EXPECT_LE(r.kcal, 12 * r.minutes) << where;
      if (r.single == 1) {
        EXPECT_EQ(exercises, 1) << where << " opens the single-exercise screen";
      }
    }
    // For NumeroGiorni = 3 this is {1, 2, 3}. Rows with days 1, 1, 3 differ from it, and so do
    // rows 1 to 4; the order of the rows plays no part.
    std::multiset<int> expected;
    for (int d = 1; d <= days; ++d) expected.insert(d);
    EXPECT_EQ(ownDays, expected) << p << ": the day rows must number days 1 to " << days << " once each";
  }
  // The parentheses enclose the whole pattern, so group 1 is the full relative name, as dayFile()
  // builds it for namedDays.
  for (const auto& f : filesMatching(std::regex("(PROGRAMMI/INI_PROGRAMMA_.+_GIORNO_.+\\.ini)")))
    EXPECT_TRUE(namedDays.count(f)) << f << " is shipped but no calendar row opens it";
}

TEST(ShippedData, DayRowsNameExistingExercisesWithUsableTimes) {
  for (const auto& f : filesMatching(std::regex("PROGRAMMI/(INI_PROGRAMMA_(.+)_GIORNO_.+\\.ini)"), 0)) {
    Shipped day(f);
    const bool debug = f.find("_ProgrammaDebug_") != std::string::npos;
    const int n = day.whole("InfoGiorno", "NumeroEsercizi");
    // Reads 0 for a day that sets no NumeroCicli, which is allowed.
    const int circuits = day.whole("CiclicoSi", "NumeroCicli");
    EXPECT_TRUE(circuits >= 0 && circuits <= 5) << f;
    for (int e = 1; e <= n; ++e) {
      const std::string s = std::to_string(e), where = f + " [" + s + "]";
      ASSERT_TRUE(day.hasSection(s)) << where;
      // The default "none" is not a number, so a row without an id fails the next check.
      const std::string id = day.text(s, "IdEsercizio", "none");
      EXPECT_TRUE(plainDecimal(id)) << where << " IdEsercizio '" << id << "'";
      EXPECT_TRUE(Shipped(exerciseFile(id)).found()) << where << " names exercise " << id;
      // -1 stands for the instructions page, 0 for no pause, and 1 to 60 for a countdown in
      // seconds. An absent key reads as 0.
      const int pause = day.whole(s, "SecondiPausa");
      EXPECT_TRUE(pause == -1 || (pause >= 0 && pause <= 60)) << where << " SecondiPausa " << pause;
      const int secs = day.whole(s, "SecondiEsecuzione"), reps = day.whole(s, "NumeroRipetizioni");
      // Compares two truth values, so it fails when both are set as well as when neither is. 30
      // seconds with 0 repetitions passes; 30 seconds with 10 repetitions does not.
      EXPECT_NE(secs > 0, reps > 0) << where << ": timed or counted, one of the two";
      // the voice cues of a timed exercise need 15 s; the debug program is meant to be short
      if (secs > 0 && !debug) {
        EXPECT_TRUE(secs >= 15 && secs <= 60) << where << " " << secs << " s";
      }
      if (reps > 0) {
        EXPECT_LE(reps, 30) << where;
      }
    }
  }
}

TEST(ShippedData, ExercisesHaveAKindTextsAndSettingsThePlayerKnows) {
  const auto ids = exerciseIds();
  // Keeps the loop from passing on an empty list, should the file names stop matching the pattern
  // in exerciseIds().
  EXPECT_GE(ids.size(), 20u);
  for (const auto& id : ids) {
    Shipped ex(exerciseFile(id));
    const std::string& f = ex.name();
    EXPECT_TRUE(plainDecimal(id)) << f;
    // An absent Animazione reads as 0, below the first kind, and is reported. The settings further
    // down may be absent: their default of 0 is in range.
    const int kind = ex.whole("Info", "Animazione");
    EXPECT_TRUE(kind >= 1 && kind <= 4) << f << " Animazione " << kind;
    const std::string split = ex.text("Info", "SplitCompleto", "none");
    EXPECT_TRUE(split == "split" || split == "none") << f << " SplitCompleto " << split;
    // kind 3 alternates only the one-sided strips
    if (kind == 3) {
      EXPECT_NE(split, "split") << f;
    }
    const int breath = ex.whole("Info", "Respiro");
    EXPECT_TRUE(breath >= 0 && breath <= 3) << f;
    for (const char* k : {"OrdineRespiro", "SequenzaInversa"}) {
      const int v = ex.whole("Info", k);
      EXPECT_TRUE(v == 0 || v == 1) << f << " " << k;
    }
    for (const char* k : {"SecondiContraiInizio", "SecondiContraiFine"}) {
      const int hold = ex.whole("Info", k);
      EXPECT_TRUE(hold >= 0 && hold <= 15) << f << " " << k;
      // The hold times have to be 0 or absent for kinds 2, 3 and 4.
      if (kind != 1) {
        EXPECT_EQ(hold, 0) << f << ": only kind 1 holds";
      }
    }
    for (const char* section : {"Nome", "Descrizione", "Consigli"})
      for (const char* l : kLangs) EXPECT_TRUE(ex.has(section, l)) << f << " [" << section << "] " << l;
    // the two spoken tips are the two sentences of Consigli
    for (const char* l : kLangs) {
      // "Piega. Respira." passes: ". " is found at 5, there is none from 7 on, and the last
      // character is a full stop. An abbreviation followed by a space would count as a further
      // sentence.
      const std::string tips = ex.text("Consigli", l);
      // The test against npos has to stay first in the condition below: it guards both the search
      // from split2 + 2 and tips.back(), which must not be called on an empty text.
      const auto split2 = tips.find(". ");
      EXPECT_TRUE(split2 != std::string::npos && tips.find(". ", split2 + 2) == std::string::npos &&
                  tips.back() == '.')
          << f << " Consigli " << l << " is not two sentences: " << tips;
    }
  }
}

TEST(ShippedData, CatalogueListsEveryExerciseOnceUnderTitles) {
  Shipped cat("EXTRA/INI_ELENCO_ESERCIZI.ini");
  ASSERT_TRUE(cat.found());
  const int rows = cat.whole("INFO", "NumeroElementi");
  // Keeps duplicates, so the comparison at the end finds an exercise listed twice as well as one
  // left out or one without a file.
  std::multiset<std::string> listed;
  int titles = 0;
  for (int n = 1; n <= rows; ++n) {
    const std::string s = std::to_string(n);
    ASSERT_TRUE(cat.hasSection(s)) << "catalogue row " << s;
    // Rows without Tipo are exercise rows, so only the headings have to name their type.
    if (cat.text(s, "Tipo", "Esercizio") == "Titolo") {
      ++titles;
      for (const char* l : kLangs) EXPECT_TRUE(cat.has(s, std::string("Frase_") + l)) << "row " << s;
      continue;
    }
    const std::string id = cat.text(s, "IdEsercizio", "none");
    EXPECT_TRUE(plainDecimal(id)) << "catalogue row " << s;
    listed.insert(id);
  }
  EXPECT_GE(titles, 2);
  // The total leaves the headings out: 30 rows with 4 titles must give 26.
  EXPECT_EQ(cat.whole("INFO", "GlobalTotaleEsercizi"), static_cast<int>(listed.size()));
  const auto ids = exerciseIds();
  EXPECT_EQ(listed, std::multiset<std::string>(ids.begin(), ids.end()));
}

// Goals, share phrases, tips, the two link lists, the information page and the welcome text.
TEST(ShippedData, ContentListsHoldTheirCountedEntries) {
  // The range is fixed here, so a goal file numbered beyond 20 gets no check from this loop.
  for (int g = 13; g <= 20; ++g) {
    Shipped goal("OBIETTIVI/SCR_O" + std::to_string(g) + "_TESTO.ini");
    ASSERT_TRUE(goal.found()) << goal.name();
    for (const char* l : kLangs) EXPECT_TRUE(goal.has("Descrizione", l)) << goal.name() << " " << l;
  }

  struct Counted {
    const char* file;
    const char* countSection;
    const char* countKey;
    // The number the entries start from: 0 for the phrases, 1 for the tips. The count in the file
    // is the last key number, which equals the number of entries only when this is 1.
    int first;        // first key number
    int minEntries;
    std::vector<std::string> extraKeys;  // other keys each language section holds
  };
  const std::vector<Counted> lists{
      {"EXTRA/INI_FRASI_DA_CONDIVIDERE.ini", "Generali", "NumeroFrasi", 0, 30, {}},
      {"EXTRA/INI_CONSIGLI.ini", "generali", "TotaleConsigli", 1, 20, {"TitoloRoom"}},
  };
  for (const auto& c : lists) {
    Shipped ini(c.file);
    ASSERT_TRUE(ini.found()) << c.file;
    const int count = ini.whole(c.countSection, c.countKey);
    // the share page draws 0 to N, both ends included; the tips list shows 1 to N
    const int last = count, entries = last - c.first + 1;
    // A NumeroFrasi of 29 means keys 0 to 29, which is 30 entries and just enough; a
    // TotaleConsigli of 20 means keys 1 to 20.
    EXPECT_GE(entries, c.minEntries) << c.file;
    for (const char* l : kLangs) {
      std::set<std::string> expected(c.extraKeys.begin(), c.extraKeys.end());
      for (int k = c.first; k <= last; ++k) expected.insert(std::to_string(k));
      const auto keys = ini.keys(l);
      // The sets must be equal, so a gap in the numbers, an entry beyond the count and an
      // unexpected key all fail.
      EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected) << c.file << " [" << l << "]";
    }
  }

  Shipped apps("EXTRA/INI_LISTA_APP.ini"), videos("EXTRA/INI_LISTA_VIDEO.ini");
  // The checks below use rfind with start 0, which can match only at the very beginning, so a
  // result of 0 means the link begins with this text. A missing link reads as empty and fails.
  const std::string site = "https://vivakor.example/";
  for (const char* l : kLangs) {
    for (const auto& key : kAppKeys) {
      EXPECT_TRUE(apps.has(l, "Titolo" + key)) << key << " " << l;
      for (const char* link : {"LinkAndroid", "LinkIOS", "LinkSito"})
        EXPECT_EQ(apps.text(l, link + key).rfind(site, 0), 0u) << link << key << " " << l;
    }
    for (const auto& key : kVideoKeys) {
      EXPECT_TRUE(videos.has(l, key)) << key << " " << l;
      EXPECT_EQ(videos.text(l, "Link" + key).rfind(site, 0), 0u) << key << " " << l;
    }
  }

  Shipped page("INI_INFO_APP.ini");
  const int rows = page.whole("comuni", "TotaleElementi");
  EXPECT_GT(rows, 0);
  for (const char* l : kLangs) {
    EXPECT_TRUE(page.has(l, "TitoloInfo")) << l;
    for (int n = 1; n <= rows; ++n) {
      // An absent Tipo reads as the empty text, which is none of the three kinds, so a gap in the
      // numbering is reported.
      const std::string kind = page.text(l, "Tipo_" + std::to_string(n));
      // the page fills in only the text of these kinds; the others read fields of their own
      EXPECT_TRUE(kind == "TESTO" || kind == "TITOLO" || kind == "PUNTO") << l << " Tipo_" << n << " " << kind;
      EXPECT_TRUE(page.has(l, "Testo_" + std::to_string(n))) << l << " Testo_" << n;
    }
  }

  Shipped welcome("txt_benvenuto.ini");
  for (const char* l : kLangs)
    for (const char* k : {"Titolo", "TestoIntero"}) EXPECT_TRUE(welcome.has(l, k)) << l << " " << k;
}

// What the player offers must be present somewhere in the shipped programs.
TEST(ShippedData, ProgramsExerciseEveryPlayerMode) {
  std::set<int> kinds, pauses;
  bool split = false, timed = false, counted = false, circuitOfThree = false, repeat = false, coolDown = false;
  for (const auto& id : exerciseIds()) {
    Shipped ex(exerciseFile(id));
    kinds.insert(ex.whole("Info", "Animazione"));
    // Once true, the flag stays true, and the later files are no longer asked.
    split = split || ex.text("Info", "SplitCompleto") == "split";
  }
  for (const auto& f : filesMatching(std::regex("(PROGRAMMI/.+_GIORNO_.+\\.ini)"))) {
    Shipped day(f);
    circuitOfThree = circuitOfThree || day.whole("CiclicoSi", "NumeroCicli") == 3;
    for (int e = 1; e <= day.whole("InfoGiorno", "NumeroEsercizi"); ++e) {
      const std::string s = std::to_string(e);
      const int p = day.whole(s, "SecondiPausa");
      // Any countdown is folded to 1: pauses of -1, 0, 20 and 45 leave {-1, 0, 1}, the set
      // compared below.
      pauses.insert(p > 0 ? 1 : p);
      (day.whole(s, "SecondiEsecuzione") > 0 ? timed : counted) = true;
    }
  }
  for (const auto& p : programIds()) {
    Shipped info(infoFile(p));
    repeat = repeat || info.whole("InfoProgramma", "PropongoRipeti") == 1;
    coolDown = coolDown || info.whole("InfoProgramma", "PropongoPostAllenamento") == 1;
  }
  // Equality rather than a search, so a kind outside 1 to 4 fails as much as one that no exercise
  // uses.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(pauses, (std::set<int>{-1, 0, 1})) << "instructions page, no pause and a countdown";
  EXPECT_TRUE(split && timed && counted && circuitOfThree && repeat && coolDown);

  // the calendar program: titled weeks with training and rest days
  Shipped p75(infoFile("P75"));
  // rest counts the day rows whose file lists no exercises; title rows are told apart first
  // because they name no day to open.
  int titles = 0, rest = 0;
  for (const auto& r : calendarRows(p75)) {
    if (r.title) ++titles;
    else if (Shipped(dayFile(r.program, r.day)).whole("InfoGiorno", "NumeroEsercizi") == 0) ++rest;
  }
  EXPECT_EQ(titles, 4);
  EXPECT_GT(rest, 0);
}

// The asset names the data calls for, worked out from the files the way the screens build them.
std::set<std::string> assetNamesFromData() {
  // A set, so music or a head picture shared by several programs is listed once.
  std::set<std::string> names;
  for (const auto& id : exerciseIds()) {
    Shipped ex(exerciseFile(id));
    const std::string e = "SPR_E" + id;
    names.insert({e + "_ICONA", e + "_SENONCELAFAI"});
    const bool split = ex.text("Info", "SplitCompleto") == "split";
    const int kind = ex.whole("Info", "Animazione");
    // For exercise 12 with split and kind 2 this gives SPR_E12_ESECUZIONE_DX and, below,
    // SPR_E12_ESECUZIONE_DX_B. The ending for the side comes before the one for the strip.
    const std::string a = e + (split ? "_ESECUZIONE_DX" : "_ESECUZIONE");
    names.insert(a);
    if (kind == 2 || kind == 3) names.insert(a + "_B");
    if (kind == 3) names.insert(a + "_C");
    for (const char* l : kLangs)
      for (const char* clip : {"NOME", "CONSIGLIO_A", "CONSIGLIO_B", "SENONCELAFAI"})
        names.insert("SOU_E" + id + "_" + clip + "_" + l);
  }
  for (const auto& p : programIds()) {
    Shipped info(infoFile(p));
    names.insert(info.text("InfoProgramma", "GlobaMusicaCorrente"));
    // The default "noone" also stands for a program without a head picture, so an absent key adds
    // no name.
    const std::string head = info.text("InfoProgramma", "ImmagineHead", "noone");
    if (head != "noone") names.insert(head);
    if (p != "ProgrammaDebug") names.insert("SPR_PROGRAMMA_" + p);  // the debug card has no picture
  }
  for (const auto& g : filesMatching(std::regex("OBIETTIVI/SCR_O(.+)_TESTO\\.ini")))
    names.insert({"SPR_O" + g + "_ICONA", "SPR_O" + g + "_ILLUSTRAZIONE"});
  for (const auto& k : kAppKeys) names.insert("SPR_ICONA_" + k);
  for (const auto& k : kVideoKeys) names.insert("SPR_" + k);
  return names;
}

TEST(ShippedData, AssetListForTheArtMatchesTheData) {
  std::ifstream in(fs::path(VIVAKOR_SOURCE_DIR) / "tools" / "asset_names_from_data.txt");
  ASSERT_TRUE(in) << "tools/asset_names_from_data.txt";
  // The file holds one name per line, in any order. It has to match the data in both directions: a
  // name only in the list fails just like one only in the data.
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) listed.insert(line);
  EXPECT_EQ(listed, assetNamesFromData());
}

TEST(ShippedData, EveryNamedAssetExistsWithTheFramesItsAnimationNeeds) {
  AssetRegistry assets;
  assets.scanSprites(fs::path(VIVAKOR_SOURCE_DIR) / "assets" / "sprites");
  // Sounds are looked for in the build folder, not in the source tree as the sprites are, so they
  // have to be there before this test runs.
  assets.scanSounds(fs::path(VIVAKOR_ASSET_BUILD_DIR) / "sounds");
  for (const auto& name : assetNamesFromData()) {
    // The prefix alone decides which kind of asset is asked for; a name that does not begin with
    // SOU_ has to be a sprite.
    if (name.rfind("SOU_", 0) == 0) {
      EXPECT_TRUE(assets.isSound(name)) << name;
    } else {
      EXPECT_TRUE(assets.isSprite(name)) << name;
    }
  }
  for (const auto& id : exerciseIds()) {
    Shipped ex(exerciseFile(id));
    const bool split = ex.text("Info", "SplitCompleto") == "split";
    const int kind = ex.whole("Info", "Animazione");
    const bool holds = ex.whole("Info", "SecondiContraiInizio") > 0 || ex.whole("Info", "SecondiContraiFine") > 0;
    const std::string e = "SPR_E" + id + "_ESECUZIONE";
    // the calendar takes a missing one-sided strip as the sign of a two-sided exercise
    EXPECT_EQ(assets.isSprite(e), !split) << e;
    // The first strip is the right-hand one for a split exercise and the plain one otherwise; kind
    // 2 builds its second strip from that name.
    std::vector<std::string> strips{split ? e + "_DX" : e};
    if (kind == 2) strips.push_back(strips[0] + "_B");
    // Uses the plain name, as split does not go together with kind 3.
    if (kind == 3) strips.insert(strips.end(), {e + "_B", e + "_C"});
    // Kind 1 with a hold at either end needs at least 3 frames in its strip; any other strip needs
    // at least 2.
    for (const auto& s : strips)
      EXPECT_GE(assets.frameCount(s), kind == 1 && holds ? 3 : 2) << s;
  }
}

}  // namespace
