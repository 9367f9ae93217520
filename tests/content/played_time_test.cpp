// Every day of every shipped program played from its START bar to the final screen, as a user
// who skips nothing: the minutes the calendar shows and the final screen records must be the
// minutes the day really lasts, and so must every program text that names minutes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/screen_table.h"
#include "harness.h"
#include "player/obj_preparati.h"
#include "services/program_files.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFramesPerMinute = 30.0 * 60.0;
constexpr int kMaxFrames = 90 * 30 * 60;  // no shipped day lasts an hour and a half

std::vector<std::string> shippedPrograms() {
  std::vector<std::string> out;
  const std::regex name("INI_PROGRAMMA_(.+)_INFO\\.ini");
  for (const auto& e : fs::directory_iterator(TestApp::shippedData() / "PROGRAMMI")) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) out.push_back(m[1]);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A program of one workout opens on the one-day screen; the others are calendars.
bool oneDay(const ProgramInfo& info) { return info.NumeroGiorni == 1 && info.NumeroElementi == 1; }

struct Played {
  bool finished = false;
  long frames = 0;
  std::string stuckOn;
};

// Opens the day as its calendar row (or home card) does, presses START and plays to the final
// screen; an instructions page is started at once from the command bar.
Played play(TestApp& t, const std::string& calendar, const CalendarRow& row, bool onOneDayScreen) {
  AppGlobals& g = t.g();
  g.GlobalYview = 0;
  g.GlobalProgrammaCorrente = onOneDayScreen ? calendar : row.IdProgramma;
  g.GlobalGiornoCorrente = row.IdGiorno;
  const ScreenId dayScreen = onOneDayScreen            ? ROOM_MAIN_GIORNO_SINGOLO
                             : row.EsecizioSingolo == 1 ? ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO
                                                        : ROOM_MAIN_GIORNO_PROGRAMMA;
  t.rt().gotoRoom(dayScreen);
  t.frames(15);
  Played out;
  if (t.room() != dayScreen) {
    out.stuckOn = t.roomName();
    return out;
  }
  // The START bar across the column's foot (the big bar of screen 14 covers the same point).
  t.tap(static_cast<float>(g.AreaSinistra / 2), 975);
  const double w = g.Larghezza;
  const float startX = static_cast<float>(w - 30 - 3 * w / 8), startY = 974;
  for (long f = 1; f <= kMaxFrames; ++f) {
    t.frames(1);
    if (t.room() == ROOM_FINALE) {
      out.finished = true;
      out.frames = f;
      return out;
    }
    if (t.room() == ROOM_PREPARATI) {
      auto* screen = t.rt().find<OBJ_PREPARATI>();
      if (screen && screen->Attesa == -1 && screen->PASSAGGIO == 0) t.tap(startX, startY);
    }
  }
  out.stuckOn = t.roomName();
  return out;
}

// Minutes named in a text: "10 minuti", "16 minutes", "5 min" ...
std::vector<int> minutesNamed(const std::string& text) {
  std::vector<int> out;
  const std::regex re("(\\d+)[ -]?(min|minut)", std::regex::icase);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoi((*it)[1]));
  return out;
}

}  // namespace

TEST(PlayedTime, EveryDayLastsTheMinutesItsRowShows) {
  TestOptions o;
  o.language = "en";
  TestApp t(o);
  ASSERT_TRUE(t.startUp());
  std::ostringstream report;
  int days = 0;
  for (const std::string& program : shippedPrograms()) {
    const ProgramInfo info = readProgramInfo(t.app(), program, "en");
    const bool single = oneDay(info);
    for (const CalendarRow& row : info.rows) {
      if (row.titolo()) continue;
      SCOPED_TRACE(program + " day " + std::to_string(row.IdGiorno));
      const ProgramDay day = readProgramDay(t.app(), row.IdProgramma, row.IdGiorno);
      if (day.NumeroEsercizi == 0) {
        EXPECT_EQ(row.Durata, 0) << "a rest day plays nothing";
        continue;
      }
      const Played p = play(t, program, row, single);
      ASSERT_TRUE(p.finished) << "the day did not reach the final screen; it stayed on " << p.stuckOn;
      const double minutes = static_cast<double>(p.frames) / kFramesPerMinute;
      // A row shows whole minutes, and a day shorter than one shows the least it can: 1.
      const double shown = std::max(1.0, minutes);
      EXPECT_LE(std::abs(shown - row.Durata), 0.5)
          << program << " day " << row.IdGiorno << " plays " << minutes << " minutes, its row says " << row.Durata;
      report << program << " day " << row.IdGiorno << ": " << minutes << " min (Durata " << row.Durata << ")\n";
      ++days;

      // A one-day program's card and information texts name its minutes too.
      if (single) {
        for (const char* lang : {"it", "es", "en"}) {
          const ProgramInfo texts = readProgramInfo(t.app(), program, lang);
          for (const std::string* text : {&texts.SottoTesto, &texts.DettagliProgramma, &texts.InfoProgramma})
            for (int named : minutesNamed(*text))
              EXPECT_EQ(named, static_cast<int>(row.Durata)) << lang << ": \"" << *text << "\"";
        }
      }
    }
  }
  EXPECT_GE(days, 30) << "every program's days were found";
  if (::testing::Test::HasFailure()) std::cout << report.str();
}
