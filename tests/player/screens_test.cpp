// What the get-ready and execution screens show: the warning band, the exercise title, the
// counters, the tall description rule and the counters across a circuit.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "player/obj_barra_comandi.h"
#include "player/obj_preparati.h"
#include "player/player_timers.h"
#include "player/player_widgets.h"
#include "player_support.h"

using namespace player_test;

namespace {

struct Screen {
  const char* name;
  int w, h;  // 0 x 0 = desktop
};
constexpr Screen kScreens[] = {{"desktop", 0, 0}, {"phone", 1080, 2340}};
constexpr const char* kLingue[] = {"it", "es", "en"};

int indexOf(const std::vector<DrawCall>& f, const DrawCall* d) { return static_cast<int>(d - f.data()); }

// The texts of the last frame drawn in the countdown figures' face.
std::vector<std::string> figures(TestApp& t) {
  std::vector<std::string> out;
  for (const DrawCall* d : t.renderer().texts())
    if (d->font == "RobotoThinNumeri71") out.push_back(d->name);
  return out;
}

TEST(GetReady, IncreaseRestWarningReadsClearOfTheFigure) {
  // Exercise 20 (a reverse lunge) stands with its feet low in the lower half.
  for (const Screen& sc : kScreens) {
    for (const char* lingua : kLingue) {
      Player p(Day{{{20, 20, 0, 10}}}, {}, lingua, false, sc.w, sc.h);
      p.start();
      p.frames(3);
      p.tap(100, 480);
      p.frames(2);
      const auto& f = p.t().renderer().lastFrame();
      const std::string avviso = SCR_TXT_AUMENTA_PAUSA(lingua).TxtAvviso;
      const DrawCall* text = p.t().text(avviso.substr(0, 12));
      ASSERT_NE(text, nullptr) << sc.name << " " << lingua;
      // The dark band: the last black fill at 0.7 across the width before the text.
      int band = -1;
      for (int i = 0; i < indexOf(f, text); ++i)
        if (f[i].kind == DrawCall::Kind::Rect && f[i].color == kBlack && std::abs(f[i].alpha - 0.7f) < 1e-3f &&
            f[i].x == 0 && f[i].x2 >= static_cast<float>(p.g().Larghezza))
          band = i;
      ASSERT_GE(band, 0) << sc.name << " " << lingua;
      // Every stroke of the figure is drawn before the band, so none crosses the warning.
      int figureDraws = 0;
      for (int i = 0; i < static_cast<int>(f.size()); ++i)
        if (f[i].kind == DrawCall::Kind::Sprite && f[i].name.rfind("SPR_E20_ESECUZIONE", 0) == 0) {
          ++figureDraws;
          EXPECT_LT(i, band) << sc.name << " " << lingua << ": the figure is drawn over the warning";
        }
      EXPECT_GT(figureDraws, 0);
      // The text stays inside its band and inside the screen.
      const float bandH = f[band].y2 - f[band].y;
      EXPECT_LE(p.t().renderer().textHeight(avviso, text->style), bandH) << sc.name << " " << lingua;
      EXPECT_LE(p.t().renderer().textWidth(avviso, text->style), static_cast<float>(p.g().Larghezza) - 40);
    }
  }
}

TEST(GetReady, LongTitleStaysOnTheScreen) {
  for (const Screen& sc : kScreens) {
    for (const char* lingua : kLingue) {
      Player p(Day{{{20, 20, 0, 10}}}, {}, lingua, false, sc.w, sc.h);
      p.start();
      p.frames(2);
      // The title under the panel ("Affondo indietro con ginocchio al petto" in Italian).
      const DrawCall* d = nullptr;
      for (const DrawCall* c : p.t().renderer().texts())
        if (c->font == "OpenSans20bold" && c->y > 512) d = c;
      ASSERT_NE(d, nullptr) << sc.name << " " << lingua;
      const std::string title = d->name;
      EXPECT_GT(title.size(), 25u);
      Renderer& r = p.t().renderer();
      const float W = static_cast<float>(p.g().Larghezza);
      EXPECT_LE(d->x + r.textWidth(title, d->style), W - 10) << sc.name << " " << lingua << ": runs off the screen";
      // At most two lines, above the figure standing at y 738.
      const float line = r.textHeight("Ag", d->style);
      EXPECT_LE(r.textHeight(title, d->style), 2 * line + 0.5f) << sc.name << " " << lingua;
      EXPECT_LT(d->y + r.textHeight(title, d->style), 640) << sc.name << " " << lingua;
    }
  }
}

// Every exercise of the catalogue, in each language, on a 16:9 and a tall phone: while the
// can't-make-it inset shows, the title under the figure stays whole, beside the inset.
TEST(Execution, EveryTitleStaysWholeBesideTheInset) {
  std::vector<Row> rows;
  for (int id = 1; id <= 25; ++id) rows.push_back({id, 5, 20});
  const Screen phones[] = {{"16:9", 1080, 1920}, {"19.5:9", 1080, 2340}};
  int checked = 0;
  for (const Screen& sc : phones) {
    for (const char* lingua : kLingue) {
      Player p(Day{rows}, {}, lingua, false, sc.w, sc.h);
      TestApp& t = p.t();
      for (int n = 1; n <= 25; ++n) {
        AppGlobals& g = p.g();
        g.GlobalProgrammaCorrente = kProgram;
        g.GlobalGiornoCorrente = 1;
        g.GlobalNumeroEsercizio = n;
        g.GlobalTotaleEsercizi = 25;
        std::ifstream file(TestApp::shippedData() / "ESERCIZI" / ("SCR_E" + std::to_string(n) + "_TESTO.ini"));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const bool split = text.find("SplitCompleto=split") != std::string::npos;
        t.rt().gotoRoom(split ? ROOM_ESECUZIONE_DX : ROOM_ESECUZIONE);
        const OBJ_SENONCELAFAI* inset = nullptr;
        for (int f = 0; f < 200 && !(inset && inset->pictureAlpha() >= 1); ++f) {
          t.frames(1);
          auto v = t.rt().instances(OBJ_SENONCELAFAI::kName);
          inset = v.empty() ? nullptr : static_cast<const OBJ_SENONCELAFAI*>(v[0]);
        }
        const std::string what = std::string(sc.name) + " " + lingua + " exercise " + std::to_string(n);
        ASSERT_TRUE(inset && inset->pictureAlpha() >= 1) << what << ": the inset never showed";
        const DrawCall* title = nullptr;
        for (const DrawCall* c : t.renderer().texts())
          if (c->font == "OpenSans20bold" && c->y > 512) title = c;
        ASSERT_NE(title, nullptr) << what;
        Renderer& r = t.renderer();
        const TextBox b = t.renderer().box(*title);
        const OBJ_SENONCELAFAI::Box in = OBJ_SENONCELAFAI::box(g);
        EXPECT_FALSE(b.intersects(in.left, in.top, in.right, in.bottom))
            << what << ": \"" << title->name << "\" reaches x " << b.right << " under the inset from " << in.left;
        EXPECT_EQ(title->name.find("\u2026"), std::string::npos) << what << ": cut";
        EXPECT_LE(b.lines, 2) << what;
        EXPECT_GE(title->style.scale, 0.7f) << what;
        EXPECT_GE(b.left, 0) << what;
        // No word is broken across lines: each one alone fits the wrap width.
        TextStyle one = title->style;
        one.wrapWidth = -1;
        std::size_t pos = 0;
        while (pos < title->name.size()) {
          std::size_t end = title->name.find(' ', pos);
          if (end == std::string::npos) end = title->name.size();
          EXPECT_LE(r.textWidth(title->name.substr(pos, end - pos), one), title->style.wrapWidth * one.scale + 0.5f)
              << what << ": \"" << title->name.substr(pos, end - pos) << "\" breaks";
          pos = end + 1;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 2 * 3 * 25);
}

TEST(GetReady, FirstFrameShowsTheSecondsItStartsWith) {
  Player p(Day{{{1, 10, 45}}});
  p.g().GlobalProgrammaCorrente = kProgram;
  p.t().rt().gotoRoom(ROOM_MAIN_GIORNO_SINGOLO);
  p.frames(15);
  p.tapStartBar();
  ASSERT_TRUE(p.runUntilPlayer(60));
  ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
  EXPECT_EQ(figures(p.t()), std::vector<std::string>{"10"}) << "the get-ready screen's first frame";
  ASSERT_GE(p.until(ROOM_ESECUZIONE), 0);
  EXPECT_EQ(figures(p.t()), std::vector<std::string>{"45"}) << "the execution screen's first frame";
}

TEST(Execution, RepetitionCounterFitsInsideItsRing) {
  struct Case {
    int target, done;
  };
  for (const Screen& sc : kScreens) {
    for (const Case& c : {Case{8, 3}, Case{20, 16}, Case{100, 88}, Case{999, 998}}) {
      Player p(Day{{{1, 0, 0, c.target}}}, {}, "en", false, sc.w, sc.h);
      p.start();
      p.frames(2);
      p.g().GlobalRipetizioniEffettuate = c.done;
      p.frame();
      const std::string shown = std::to_string(c.done) + "/" + std::to_string(c.target);
      const DrawCall* text = p.t().text(shown);
      const DrawCall* ring = p.t().renderer().findSprite("SPR_CERCHIO_VERDE");
      ASSERT_TRUE(text && ring) << shown;
      EXPECT_FLOAT_EQ(text->x, ring->x);
      EXPECT_FLOAT_EQ(text->y, ring->y);
      // Inside the ring's inner edge, 75 from its centre, with room left for the figures' height.
      EXPECT_LE(p.t().renderer().textWidth(shown, text->style), 134) << sc.name << " " << shown;
      if (c.target == 8) {
        EXPECT_FLOAT_EQ(text->style.scale, 0.9f) << "a count that fits keeps 0.9 of the face";
      }
    }
  }
}

// A description long enough to pass 200 units wrapped to the screen less 60.
const std::string kLongDescription = [] {
  std::string s;
  for (int i = 0; i < 14; ++i) s += "Keep your back straight and breathe out as you push up slowly. ";
  return s;
}();

ExerciseOverride longDescription(int id) {
  return {id, "[Info]\nAnimazione=4\n[Nome]\nen=Long Read\n[Descrizione]\nen=" + kLongDescription + "\n"};
}

int screenViews(TestApp& t, std::string_view room) {
  int n = 0;
  for (const AnalyticsRecord& r : t.fakes().analytics->records)
    if (r.kind == "screen" && r.category == room) ++n;
  return n;
}

TEST(GetReady, TallDescriptionMakesTheScreenTallerInEveryMode) {
  const Screen phones[] = {{"16:9", 1080, 1920}, {"19.5:9", 1080, 2340}, {"21:9", 1080, 2520}};
  for (const Screen& sc : phones) {
    for (double pausa : {15.0, -1.0, 0.0}) {
      SCOPED_TRACE(std::string(sc.name) + " pause " + std::to_string(pausa));
      Player p(Day{{{1, pausa, 20}, {1, pausa, 20}}}, {longDescription(1)}, "en", false, sc.w, sc.h);
      const double h = p.t().renderer().textHeight(
          kLongDescription, TextStyle{.font = "OpenSans18", .wrapWidth = static_cast<float>(p.g().Larghezza - 60),
                                      .lineSep = 30});
      ASSERT_GT(h, 200);
      const int tall = static_cast<int>(std::ceil(p.g().Altezza - 200 + h));
      p.start();
      p.frames(3);
      EXPECT_EQ(p.t().rt().roomHeight(ROOM_PREPARATI), tall);
      // One restart to take the height: the build and the rebuilt one each send the screen view.
      EXPECT_EQ(screenViews(p.t(), "ROOM_PREPARATI"), 2);
      if (pausa == 0) {
        EXPECT_EQ(p.t().room(), ROOM_ESECUZIONE) << "no get-ready screen, but its rule ran";
        continue;
      }
      ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
      EXPECT_EQ(p.t().rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
      // The second exercise's get-ready screen has that height already: no restart.
      p.tap(static_cast<float>(p.g().Larghezza - 60), 180);  // Skip (the instruction page has none)
      const float W = static_cast<float>(p.g().Larghezza);
      if (pausa == -1) p.tap(W - 30 - W / 2 + 20, 974);  // START
      ASSERT_GE(p.until(ROOM_ESECUZIONE, 40), 0);
      p.tap(static_cast<float>(p.g().Larghezza - 60), 180);
      ASSERT_GE(p.until(ROOM_PREPARATI, 40), 0);
      p.frames(3);
      EXPECT_EQ(screenViews(p.t(), "ROOM_PREPARATI"), 3);
      if (pausa == -1) {
        // The instruction page scrolls its description to its last line, which stands whole
        // above the command bar.
        for (int i = 0; i < 4; ++i) {
          p.t().drag(200, 800, 200, 300, 12);
          p.frames(20);
        }
        const float camY = p.t().rt().camera().y;
        EXPECT_FLOAT_EQ(camY, static_cast<float>(tall - p.g().Altezza)) << "scrolled to the end";
        const DrawCall* d = p.t().text(kLongDescription.substr(0, 30));
        ASSERT_NE(d, nullptr);
        const TextBox b = p.t().renderer().box(*d);
        EXPECT_LT(b.bottom, OBJ_BARRA_COMANDI::kTop - 100) << "the last line clear of the bar";
        EXPECT_GT(b.bottom, OBJ_BARRA_COMANDI::kTop - 200) << "no empty band under it";
      }
    }
  }
}

TEST(GetReady, ItsCounterFollowsEachRoundOfACircuit) {
  struct Case {
    int cicli;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{2, {"1/3", "2/3", "3/3", "1/3", "2/3", "3/3"}}, Case{1, {"1/3", "2/3", "3/3"}},
                        Case{0, {"1/3", "2/3", "3/3"}}}) {
    Player p(Day{{{1, 12, 15}, {2, 12, 15}, {4, 12, 15}}, c.cicli});
    p.start();
    std::vector<std::string> seen;
    const float skipX = static_cast<float>(p.g().Larghezza - 60), skipY = 180;
    while (p.t().room() != ROOM_FINALE && seen.size() < 12) {
      ASSERT_EQ(p.t().room(), ROOM_PREPARATI);
      p.frame();
      for (const char* n : {"1/3", "2/3", "3/3", "0/3"})
        if (p.t().hasText(n)) seen.push_back(n);
      p.tap(skipX, skipY);
      ASSERT_GE(p.untilChange(40), 0);
      p.frame();
      p.tap(skipX, skipY);
      ASSERT_GE(p.untilChange(40), 0);
    }
    EXPECT_EQ(seen, c.shown) << c.cicli << " circuits";
    EXPECT_EQ(p.t().room(), ROOM_FINALE);
  }
}

}  // namespace
