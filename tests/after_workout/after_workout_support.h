#pragma once
// The after-workout road driven as a user meets it: a copy of the shipped data with programs
// whose offers and calendar rows the test chooses, and helpers to reach the final screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/screen_table.h"
#include "core/stores.h"
#include "harness.h"
#include "platform/secure_map_file.h"

namespace after_test {

inline constexpr const char* kProgram = "PFINE";
inline constexpr const char* kCoolDown = "PDEFAT";

// The program's routing keys and its calendar element 1.
struct Program {
  std::string ripeti = "0";  // PropongoRipeti as written ("" = key absent)
  std::string post = "0";    // PropongoPostAllenamento
  std::string idPost = kCoolDown;
  std::string durata = "20";
  std::string calorie = "100";
};

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

inline std::string key(const char* name, const std::string& value) {
  return value.empty() ? "" : std::string(name) + "=" + value + "\n";
}

// A one-day program of one exercise with no rest and a 1-second work time.
inline void writeProgram(const std::filesystem::path& root, const std::string& code, const Program& p) {
  writeFile(root / "PROGRAMMI" / ("INI_PROGRAMMA_" + code + "_INFO.ini"),
            "[en]\nGlobalTitoloProgramma=" + code + "\n[InfoProgramma]\nProssimoLivello=NO\n" +
                key("PropongoRipeti", p.ripeti) + key("PropongoPostAllenamento", p.post) +
                key("IdPostAllenamento", p.idPost) + "[InfoElementi]\nNumeroGiorni=9\nNumeroElementi=1\n" +
                "[1]\nTipo=Giorno\nIdProgramma=" + code + "\nIdGiorno=1\n" + key("Durata", p.durata) +
                key("Calorie", p.calorie));
  writeFile(root / "PROGRAMMI" / ("INI_PROGRAMMA_" + code + "_GIORNO_1.ini"),
            "[InfoGiorno]\nNumeroEsercizi=1\n[1]\nIdEsercizio=1\nSecondiPausa=0\nSecondiEsecuzione=1\n"
            "NumeroRipetizioni=0\n");
}

inline std::filesystem::path tempFolder(const char* what) {
  static int counter = 0;  // names folders only
  auto dir = std::filesystem::temp_directory_path() /
             ("vivakor-" + std::string(what) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  return dir;
}

// The shipped data with the test's program and a cool-down program without offers.
inline std::filesystem::path makeDataRoot(const Program& p) {
  auto root = tempFolder("after-data");
  std::filesystem::copy(TestApp::shippedData(), root, std::filesystem::copy_options::recursive);
  writeProgram(root, kProgram, p);
  writeProgram(root, kCoolDown, Program{});
  return root;
}

// Whether every sound was stopped since the audio history had `from` calls.
inline bool stoppedAll(TestApp& t, std::size_t from) {
  const auto& h = t.audio().history();
  for (std::size_t i = from; i < h.size(); ++i)
    if (h[i].op == "stopAll") return true;
  return false;
}

// A started app on the shipped data plus the test's programs.
class Road {
 public:
  explicit Road(const Program& p = {}, TestOptions o = {}) : root_(makeDataRoot(p)), t_(withRoot(std::move(o))) {
    EXPECT_TRUE(t_.startUp());
  }
  ~Road() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TestApp& t() { return t_; }
  AppGlobals& g() { return t_.g(); }
  const std::filesystem::path& dataRoot() const { return root_; }

  // The workout cursor of a day just played, then the final screen's first frame.
  void finish(int day = 1, std::string program = kProgram) {
    g().GlobalProgrammaCorrente = std::move(program);
    g().GlobalGiornoCorrente = day;
    g().GlobalElementoCorrente = 1;
    g().GlobalNumeroEsercizio = 3;
    t_.rt().gotoRoom(ROOM_FINALE);
    t_.frames(1);
    ASSERT_EQ(t_.room(), ROOM_FINALE);
  }
  // Where OK is, once the screen has armed it.
  void tapOk() { t_.tap(static_cast<float>(g().Larghezza / 2), static_cast<float>(g().Altezza / 2 + 110)); }
  // Frames until the screen changes (the overlay transition takes a few).
  ScreenId next(int maxFrames = 60) {
    const ScreenId from = t_.room();
    for (int i = 0; i < maxFrames && t_.room() == from; ++i) t_.frames(1);
    return t_.room();
  }

  double setting(std::string_view section, std::string_view k) {
    auto v = t_.ini("Data_1.ini", section, k);
    return v ? std::stod(*v) : -1;  // -1: never written
  }
  // Today's entry of the calorie map (-1 when absent).
  double caloriesOn(const std::string& dayKey) {
    auto m = loadMapFile(t_.app(), "QuorvatTraCalo_01.dat");
    if (!m || !m->contains(dayKey)) return -1;
    return mapNumber(*m, dayKey, -1);
  }

 private:
  TestOptions withRoot(TestOptions o) {
    o.dataRoot = root_;
    return o;
  }
  std::filesystem::path root_;
  TestApp t_;
};

}  // namespace after_test
