#pragma once
// Days played through the real screens: a copy of the shipped data with one extra program whose
// single day the test writes, started from the one-day screen's START bar as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/screen_table.h"
#include "harness.h"

namespace player_test {

inline constexpr const char* kProgram = "PGIOCATORE";
inline constexpr const char* kTrack = "SOU_MUSICA_RITMO";

struct Row {
  int id;
  double pausa;       // SecondiPausa
  double esecuzione;  // SecondiEsecuzione (0 = counted)
  int ripetizioni = 0;
};

struct Day {
  std::vector<Row> rows;
  int cicli = 0;
};

// Exercise text files written over the shipped ones (id -> whole file).
struct ExerciseOverride {
  int id;
  std::string ini;
};

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

inline std::filesystem::path makeDataRoot(const Day& day, const std::vector<ExerciseOverride>& overrides = {}) {
  static int counter = 0;  // names folders only
  auto root = std::filesystem::temp_directory_path() /
              ("vivakor-player-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(root);
  std::filesystem::copy(TestApp::shippedData(), root, std::filesystem::copy_options::recursive);
  writeFile(root / "PROGRAMMI" / (std::string("INI_PROGRAMMA_") + kProgram + "_INFO.ini"),
            std::string("[en]\nGlobalTitoloProgramma=Player Test\n[it]\nGlobalTitoloProgramma=Prova\n"
                        "[es]\nGlobalTitoloProgramma=Prueba\n[InfoProgramma]\nColoreHeaderR=30\nColoreHeaderG=120\n"
                        "ColoreHeaderB=200\nGlobaMusicaCorrente=") +
                kTrack + "\nProssimoLivello=NO\n[InfoElementi]\nNumeroGiorni=1\nNumeroElementi=1\n"
                         "[1]\nTipo=Giorno\nIdProgramma=" + kProgram + "\nIdGiorno=1\nDurata=20\nCalorie=100\n");
  std::string d = "[InfoGiorno]\nNumeroEsercizi=" + std::to_string(day.rows.size()) + "\n[CiclicoSi]\nNumeroCicli=" +
                  std::to_string(day.cicli) + "\n";
  for (std::size_t i = 0; i < day.rows.size(); ++i) {
    const Row& r = day.rows[i];
    d += "[" + std::to_string(i + 1) + "]\nIdEsercizio=" + std::to_string(r.id) +
         "\nSecondiPausa=" + std::to_string(static_cast<int>(r.pausa)) +
         "\nSecondiEsecuzione=" + std::to_string(static_cast<int>(r.esecuzione)) +
         "\nNumeroRipetizioni=" + std::to_string(r.ripetizioni) + "\n";
  }
  writeFile(root / "PROGRAMMI" / (std::string("INI_PROGRAMMA_") + kProgram + "_GIORNO_1.ini"), d);
  for (const auto& o : overrides) writeFile(root / "ESERCIZI" / ("SCR_E" + std::to_string(o.id) + "_TESTO.ini"), o.ini);
  return root;
}

// One sound call heard while playing, with what the screen showed at that frame.
struct Heard {
  std::string op, name;
  int priority = 0;
  long frame = 0;
  ScreenId room = 0;
  double seconds = 0;  // GlobalSecondoCorrente after the frame
  int reps = 0;        // GlobalRipetizioniEffettuate after the frame
};

class Player {
 public:
  // A display size other than 0 x 0 runs the app as a phone of that size.
  explicit Player(const Day& day, std::vector<ExerciseOverride> overrides = {}, std::string language = "en",
                  bool debug = false, int phoneW = 0, int phoneH = 0)
      : root_(makeDataRoot(day, overrides)), t_(options(root_, language, phoneW, phoneH)) {
    EXPECT_TRUE(t_.startUp());
    t_.g().GlobalDebug = debug ? 1 : 0;
  }
  ~Player() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  TestApp& t() { return t_; }
  AppGlobals& g() { return t_.g(); }

  // From the one-day screen's START bar to the get-ready (or execution) screen.
  void start() {
    g().GlobalProgrammaCorrente = kProgram;
    t_.rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
    t_.frames(15);
    ASSERT_EQ(t_.room(), ROOM_MAIN_GIORNO_SINGOLO);
    startedFrom_ = t_.room();
    tapStartBar();
    ASSERT_TRUE(runUntilPlayer(60)) << "START did not open the player, on " << t_.roomName();
  }
  ScreenId startedFrom() const { return startedFrom_; }
  // The day screen's START bar, 49 above the foot of the display.
  void tapStartBar() { t_.tap(static_cast<float>(g().AreaSinistra / 2), static_cast<float>(g().Altezza - 49)); }

  bool runUntilPlayer(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      ScreenId r = t_.room();
      if (r >= ROOM_PREPARATI && r <= ROOM_ESECUZIONE_SX) return true;
      frame();
    }
    return false;
  }

  // One frame; every sound call made in it is kept with the screen's state.
  void frame() {
    t_.frames(1);
    collect();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void tap(float x, float y) {
    t_.press(x, y);
    collect();
    t_.release(x, y);
    collect();
  }
  void back() {
    t_.back();
    collect();
  }
  // Frames until the screen is `room`; returns the frames it took (-1 when not reached).
  int until(ScreenId room, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (t_.room() == room) return i;
      frame();
    }
    return t_.room() == room ? maxFrames : -1;
  }
  // Frames until the screen changes.
  int untilChange(int maxFrames = 5000) {
    const ScreenId r = t_.room();
    for (int i = 1; i <= maxFrames; ++i) {
      frame();
      if (t_.room() != r) return i;
    }
    return -1;
  }

  const std::vector<Heard>& heard() const { return heard_; }
  // The first play of `name` (nullptr when never played).
  const Heard* played(std::string_view name) const {
    for (const Heard& h : heard_)
      if ((h.op == "play" || h.op == "loop") && h.name == name) return &h;
    return nullptr;
  }
  int playCount(std::string_view name) const {
    int n = 0;
    for (const Heard& h : heard_)
      if ((h.op == "play" || h.op == "loop") && h.name == name) ++n;
    return n;
  }
  void forget() { heard_.clear(); }

 private:
  static TestOptions options(const std::filesystem::path& root, const std::string& language, int phoneW,
                             int phoneH) {
    TestOptions o;
    o.dataRoot = root;
    o.language = language;
    if (phoneW > 0) {
      o.platform = PlatformKind::Android;
      o.displayWidth = phoneW;
      o.displayHeight = phoneH;
    }
    return o;
  }
  void collect() {
    const auto& h = t_.audio().history();
    for (; seen_ < h.size(); ++seen_)
      heard_.push_back({h[seen_].op, h[seen_].name, h[seen_].priority, t_.rt().frameCount(), t_.room(),
                        g().GlobalSecondoCorrente, g().GlobalRipetizioniEffettuate});
  }

  std::filesystem::path root_;
  TestApp t_;
  std::size_t seen_ = 0;
  std::vector<Heard> heard_;
  ScreenId startedFrom_ = 0;
};

}  // namespace player_test
