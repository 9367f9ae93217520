// Hostile data: each shipped data file in turn truncated, emptied, given values of the wrong
// type, given the largest int as every count, and replaced by random bytes, in a copied data root.
// The app must start, reach its first screen with something drawn, and build every registered
// screen without harm. Then each store of a user's save folder in turn damaged the same ways, or a
// directory put in its place: a workout day must still play through to its final screen and add
// its minutes and calories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/screen_table.h"
#include "core/stores.h"
#include "harness.h"
#include "scratch_dir.h"
#include "store_check.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Numbers become words and words become numbers, keys and sections kept: every reader gets
// the other type than it expects.
std::string wrongTypes(const std::string& text) {
  static const std::regex kValue(R"(^([^=\[\r\n]+=)[ \t]*([^\r\n]*))", std::regex::multiline);
  std::string out;
  std::sregex_iterator it(text.begin(), text.end(), kValue), end;
  std::size_t last = 0;
  for (; it != end; ++it) {
    const auto& m = *it;
    out += text.substr(last, static_cast<std::size_t>(m.position(0)) - last);
    const std::string value = m[2].str();
    const bool number = !value.empty() && value.find_first_not_of("0123456789.-+ ") == std::string::npos;
    out += m[1].str() + (number ? "nessuno" : "-99999999999");
    last = static_cast<std::size_t>(m.position(0) + m.length(0));
  }
  out += text.substr(last);
  if (out == text) out = "[1]\nNumero=abc\n[it]\nTitolo=12\n" + text;  // not INI-shaped: give it some
  return out;
}

// Every count a file gives (of its rows, foods, phrases, rounds, repetitions) becomes 2147483647.
std::string hugeCounts(const std::string& text) {
  static const std::regex kCount(R"(^((Numero|Totale|GlobalTotale|NUM_)[A-Za-z_]*[ \t]*=)[^\r\n]*)", std::regex::multiline);
  std::string out;
  std::size_t last = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), kCount), end; it != end; ++it) {
    out += text.substr(last, static_cast<std::size_t>(it->position(0)) - last) + (*it)[1].str() + "2147483647";
    last = static_cast<std::size_t>(it->position(0) + it->length(0));
  }
  return out + text.substr(last);
}

std::string randomBytes(std::size_t size, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::string out(std::max<std::size_t>(size, 64), '\0');
  for (auto& c : out) c = static_cast<char>(rng() & 0xFF);
  return out;
}

enum class Damage { Truncated, Emptied, WrongTypes, HugeCounts, RandomBytes };
constexpr Damage kDamages[] = {Damage::Truncated, Damage::Emptied, Damage::WrongTypes, Damage::HugeCounts,
                               Damage::RandomBytes};
const char* damageName(Damage d) {
  switch (d) {
    case Damage::Truncated: return "truncated";
    case Damage::Emptied: return "emptied";
    case Damage::WrongTypes: return "wrong types";
    case Damage::HugeCounts: return "huge counts";
    case Damage::RandomBytes: return "random bytes";
  }
  return "";
}

std::string damaged(const std::string& original, Damage d, std::uint64_t seed) {
  switch (d) {
    case Damage::Truncated: return original.substr(0, original.size() / 2);
    case Damage::Emptied: return {};
    case Damage::WrongTypes: return wrongTypes(original);
    case Damage::HugeCounts: return hugeCounts(original);
    case Damage::RandomBytes: return randomBytes(original.size(), seed);
  }
  return original;
}


// Starts on the damaged root, reaches the first visible screen, then builds every registered
// screen for a few frames; returns what went wrong.
std::string runOn(const fs::path& root, const fs::path& save) {
  fs::remove_all(save);
  fs::create_directories(save);
  TestOptions o;
  o.dataRoot = root;
  o.settingsFile = root / "settings.ini";
  o.saveDir = save;
  TestApp app(o);
  // Damaged data may name pictures and sounds that are not there; a class or screen stays a fault.
  app.allowFault(std::string(kNoPictureLine));
  app.allowFault(std::string(kNoSoundLine));
  if (!app.startUp()) return "no first screen (stopped on " + app.roomName() + ")";
  app.frames(2);
  if (app.renderer().lastFrame().empty()) return "the first screen draws nothing";
  for (ScreenId r : app.rt().roomNumbers()) {
    if (app.app().ended()) break;
    app.rt().gotoRoom(r);
    app.frames(3);
  }
  if (auto p = storeProblems(app.saveDir()); !p.empty()) return p.front();
  return {};
}

TEST(HostileData, EveryShippedFileDamagedInTurnLeavesTheAppWorking) {
  ScratchDir copy("hostile");
  const fs::path root = copy.path / "data", save = copy.path / "save";
  fs::copy(TestApp::shippedData(), root, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  std::uint64_t seed = 1;
  std::set<std::string> counted;  // files given huge counts
  for (const fs::path& file : files) {
    const std::string original = readAll(file);
    for (Damage d : kDamages) {
      const std::string text = damaged(original, d, seed++);
      if (d == Damage::HugeCounts && text == original) continue;  // a file without counts
      if (d == Damage::HugeCounts) counted.insert(fs::relative(file, root).generic_string());
      writeAll(file, text);
      const std::string problem = runOn(root, save);
      EXPECT_EQ(problem, "") << fs::relative(file, root).string() << " " << damageName(d);
    }
    writeAll(file, original);
  }
  for (const char* f : {"PROGRAMMI/INI_PROGRAMMA_P73_GIORNO_1.ini", "PROGRAMMI/INI_PROGRAMMA_P75_INFO.ini",
                        "EXTRA/INI_CONSIGLI.ini", "EXTRA/INI_ELENCO_ESERCIZI.ini", "EXTRA/INI_FRASI_DA_CONDIVIDERE.ini",
                        "INI_INFO_APP.ini", "DIETE/INI_DIETA_ProgDietaNormale_GIORNO_1_it.ini"})
    EXPECT_TRUE(counted.contains(f)) << f;
}

// ---- the save folder ----

enum class SaveDamage { Truncated, RandomBytes, WrongTypes, Emptied, Directory };
constexpr SaveDamage kSaveDamages[] = {SaveDamage::Truncated, SaveDamage::RandomBytes, SaveDamage::WrongTypes,
                                       SaveDamage::Emptied, SaveDamage::Directory};
const char* saveDamageName(SaveDamage d) {
  switch (d) {
    case SaveDamage::Truncated: return "truncated";
    case SaveDamage::RandomBytes: return "random bytes";
    case SaveDamage::WrongTypes: return "wrong types";
    case SaveDamage::Emptied: return "emptied";
    case SaveDamage::Directory: return "a directory in its place";
  }
  return "";
}

constexpr double kMinutesBefore = 100;  // the stored training minutes before the workout
constexpr double kDayMinutes = 16;      // the single-day program P93 (timed, no rest waits for a tap) lasts 16 minutes
constexpr double kDayCalories = 130;    // and burns 130 kcal

// A user's save folder: the stores start-up makes, training minutes and workouts, a coach, a
// friend ticked for an invitation, a goal reached, a reminder set.
void fillSaveFolder(const fs::path& save) {
  fs::remove_all(save);
  fs::create_directories(save);
  TestOptions o;
  o.saveDir = save;
  TestApp app(o);
  ASSERT_TRUE(app.startUp());
  app.writeIni("Data_1.ini", "InfoBase", "Benvenuto", "2");
  app.writeIni("Data_1.ini", "InfoBase", "MinutiAllenamento", "100");
  app.writeIni("Data_1.ini", "InfoBase", "NumeroAllenamenti", "3");
  app.writeIni("ListaCoach_1.ini", "Lists", "0", R"(["100000000000002"])");
  app.writeIni("ListaAmiciSelezionati_1.ini", "Lists", "0", R"(["100000000000003"])");
  app.writeIni("ListaObiettivi_1.ini", "Lists", "0", R"(["1"])");
}

// Plays the single-day program P93 from its START bar to the final screen; returns what
// went wrong.
std::string playDay(const fs::path& save, const std::string& damagedStore, bool minutesKnown, bool caloriesKnown) {
  TestOptions o;
  o.saveDir = save;
  TestApp app(o);
  if (!app.startUp()) return "no first screen (stopped on " + app.roomName() + ")";
  app.g().GlobalDebug = 0;  // no skipping: the whole day plays
  app.g().GlobalProgrammaCorrente = "P93";
  app.rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
  app.frames(15);
  if (app.room() != ROOM_MAIN_GIORNO_SINGOLO) return "the day screen did not open (on " + app.roomName() + ")";
  app.tap(static_cast<float>(app.g().AreaSinistra / 2), 975);  // START
  // Its exercises, rests and the screens between, with room to spare, at 30 frames a second.
  if (!app.runUntilRoom(ROOM_FINALE, 30 * 60 * 30)) return "the day did not reach its final screen (on " + app.roomName() + " at frame " + std::to_string(app.rt().frameCount()) + (app.app().ended() ? ", ended" : "") + ")";
  app.frames(3);
  // Every other store stays sound; the damaged one may stay damaged where nothing rewrote it.
  for (const std::string& problem : storeProblems(save))
    if (damagedStore.empty() || !problem.starts_with(damagedStore)) return problem;
  if (minutesKnown) {
    const auto minutes = app.ini("Data_1.ini", "InfoBase", "MinutiAllenamento");
    if (!minutes || std::strtod(minutes->c_str(), nullptr) != kMinutesBefore + kDayMinutes)
      return "training minutes " + minutes.value_or("<absent>") + " after the day, not 116";
  }
  if (caloriesKnown) {
    const std::optional<ValueMap> calories = loadMapFile(app.app(), "QuorvatTraCalo_01.dat");
    const std::string today = todayKey(app.app());
    if (!calories || !calories->contains(today) || mapNumber(*calories, today, -1) != kDayCalories)
      return "today's calories are not the day's 130 kcal";
  }
  return {};
}

TEST(HostileData, EveryStoreOfTheSaveFolderDamagedInTurnStillPlaysADayThrough) {
  ScratchDir scratch("hostile-save");
  const fs::path save = scratch.path / "save";
  fillSaveFolder(save);
  ASSERT_EQ(playDay(save, "", true, true), "") << "on undamaged stores";

  std::vector<std::string> stores;
  fillSaveFolder(save);
  for (const auto& e : fs::directory_iterator(save))
    if (e.is_regular_file()) stores.push_back(e.path().filename().string());
  std::sort(stores.begin(), stores.end());
  ASSERT_GE(stores.size(), 8u) << "settings, three lists, four maps";

  std::uint64_t seed = 1000;
  for (const std::string& store : stores) {
    for (SaveDamage d : kSaveDamages) {
      fillSaveFolder(save);
      const fs::path file = save / store;
      const std::string original = readAll(file);
      switch (d) {
        case SaveDamage::Truncated: writeAll(file, original.substr(0, original.size() / 2)); break;
        case SaveDamage::RandomBytes: writeAll(file, randomBytes(original.size(), seed++)); break;
        case SaveDamage::WrongTypes: writeAll(file, wrongTypes(original)); break;
        case SaveDamage::Emptied: writeAll(file, ""); break;
        case SaveDamage::Directory:
          fs::remove(file);
          fs::create_directories(file / "inside");
          break;
      }
      const bool settings = store == "Data_1.ini", calories = store == "QuorvatTraCalo_01.dat";
      EXPECT_EQ(playDay(save, store, !settings, !calories), "") << store << " " << saveDamageName(d);
    }
  }
}

}  // namespace
