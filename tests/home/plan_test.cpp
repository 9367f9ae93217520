/*
 * Pins down the column of cards home builds: their order, positions, sizes, targets, texts and
 * colours, in several languages and with or without the debug card. The expected layout stands in
 * one table, and the tests pair its rows with the cards by creation order, so fixed indices such
 * as 5 for P93 or 7 for the diet must move with it. Positions and texts are ready as soon as the
 * app has started, while the small cards settle their height in a later frame, so height checks
 * run frames first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/transitions.h"
#include "home/home_plan.h"
#include "home_app.h"

namespace {

// One expected card. A target of -1 means that the room is not checked for that row.
struct Row {
  std::string kind;
  std::string program;  // IdProgramma ("none" for section cards other than the diet)
  float y;
  double height;  // once every card finished its layout
  ScreenId target;
};

// The column without the debug card; the titles and the grid close it.
const std::vector<Row> kColumn = {
    {"OBJ_ITEM_HOME_TESTATA", "none", 309, 200, -1},
    {"OBJ_ITEM_HOME_ALLENAMENTO_SMALL", "P73", 509, 150, 12},
    {"OBJ_ITEM_HOME_ALLENAMENTO_SMALL", "P74", 659, 150, 12},
    {"OBJ_ITEM_HOME_ALLENAMENTO_SMALL", "P75", 809, 200, 11},
    {"OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL", "none", 1009, 1, -1},
    {"OBJ_ITEM_HOME_ALLENAMENTO", "P93", 1029, 270, 12},
    {"OBJ_ITEM_HOME_ALLENAMENTO", "P76", 1319, 270, 12},
    {"OBJ_ITEM_HOME_SPECIALE", "ProgDietaNormale", 1669, 270, 49},
    {"OBJ_ITEM_HOME_GOROOM", "none", 1959, 270, 62},
    {"OBJ_ITEM_HOME_GOROOM", "none", 2309, 270, 19},
    {"OBJ_ITEM_HOME_GOROOM", "none", 2599, 270, 15},
};
// Each title sits 20 below a 270-high card and is 60 high, with the next item right under it: 1319
// + 270 + 20 = 1609, and 1609 + 60 = 1669, where the diet card starts. The last title leads to the
// grid in the same way: 2889 + 60 = 2949.
constexpr float kTitlesY[] = {1609, 2249, 2889};
constexpr float kGridY = 2949;
constexpr double kEnd = 4249;

// The two section kinds keep their room in IdRoom and the remaining cards in StanzaTarget, so
// reading one field for all of them would miss some targets.
ScreenId targetOf(HomeCard* c) {
  if (auto* s = dynamic_cast<OBJ_ITEM_HOME_SPECIALE*>(c)) return s->IdRoom;
  if (auto* s = dynamic_cast<OBJ_ITEM_HOME_GOROOM*>(c)) return s->IdRoom;
  return c->StanzaTarget;
}

// Finds the class name by looking for this very object in the runtime's list for each name. The
// "?" result matches no row, so a card of an unlisted kind fails the comparison.
std::string kindOf(Runtime& rt, Instance* i) {
  for (const char* k : {"OBJ_ITEM_HOME_TESTATA", "OBJ_ITEM_HOME_ALLENAMENTO_SMALL",
                        "OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL", "OBJ_ITEM_HOME_ALLENAMENTO",
                        "OBJ_ITEM_HOME_SPECIALE", "OBJ_ITEM_HOME_GOROOM"})
    for (Instance* j : rt.instances(k))
      if (j == i) return k;
  return "?";
}

struct PlanCase {
  std::string lingua;
  bool debug;
};

class PlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTest, ColumnOrderPositionsTargetsAndHeights) {
  const PlanCase pc = GetParam();
  HomeApp h([&](TestApp& t) {
    t.g().GlobalLingua = pc.lingua;
    t.g().GlobalDebug = pc.debug ? 1 : 0;
    t.g().VisualDebug = pc.debug ? 1 : 0;
  });
  h.t().frames(2);  // the small cards decide their height

  // The debug card takes 270 plus a gap of 20, so everything after it moves down by 290.
  const float shift = pc.debug ? 290 : 0;
  std::vector<HomeCard*> cards = h.cards();
  std::size_t first = 0;
  if (pc.debug) {
    ASSERT_FALSE(cards.empty());
    auto* d = dynamic_cast<OBJ_ITEM_HOME_ALLENAMENTO*>(cards[0]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->IdProgramma, "ProgrammaDebug");
    EXPECT_EQ(d->TestoPrincipale, "DEBUG ESERCIZI");
    EXPECT_EQ(d->SottoTesto, "DEBUG ESERCIZI");
    EXPECT_EQ(d->ColoreRettangolo, (Color{233, 30, 99}));
    EXPECT_TRUE(d->SpriteProgramma.empty());
    EXPECT_EQ(d->StanzaTarget, 12);
    // The debug card takes the place the header card has otherwise, which then starts at 309 + 290
    // = 599.
    EXPECT_FLOAT_EQ(d->y, 309);
    EXPECT_DOUBLE_EQ(d->AltezzaPlacca, 270);
    first = 1;
  }
  // Stops the test before the loop can index past the end: 11 rows, or 12 cards with the debug
  // card in front.
  ASSERT_EQ(cards.size(), kColumn.size() + first);
  for (std::size_t i = 0; i < kColumn.size(); ++i) {
    SCOPED_TRACE(i);
    HomeCard* c = cards[i + first];
    EXPECT_EQ(kindOf(h.rt(), c), kColumn[i].kind);
    EXPECT_EQ(c->IdProgramma, kColumn[i].program);
    EXPECT_FLOAT_EQ(c->x, 25);
    EXPECT_FLOAT_EQ(c->y, kColumn[i].y + shift);
    EXPECT_DOUBLE_EQ(c->AltezzaPlacca, kColumn[i].height);
    EXPECT_DOUBLE_EQ(c->LarghezzaPlacca, 400);
    if (kColumn[i].target >= 0) {
      EXPECT_EQ(targetOf(c), kColumn[i].target);
    }
  }

  // Section titles and the other-app grid.
  const TxtMainHome txt = SCR_TXT_MAIN_HOME(pc.lingua);
  auto titles = h.all<OBJ_ITEM_TITOLO_SOCIAL>();
  ASSERT_EQ(titles.size(), 3u);
  const std::string_view texts[] = {txt.TxtTitoloConsiglli, txt.TxtTitoloStrumenti, txt.TxtTitoloSceltiPerTe};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(titles[i]->TestoTitolo, texts[i]);
    EXPECT_FLOAT_EQ(titles[i]->y, kTitlesY[i] + shift);
    EXPECT_DOUBLE_EQ(titles[i]->AltezzaPlacca, 60);
    EXPECT_EQ(titles[i]->Carattere, 1);
    EXPECT_EQ(titles[i]->ColoreFont, kBlack);
  }
  // Each grid call overwrites the recorded position, so this is the value from the last build, the
  // one on screen.
  EXPECT_DOUBLE_EQ(h.calls.gridY, kGridY + shift);
  EXPECT_DOUBLE_EQ(h.calls.gridW, 187.5);

  // The screen takes the column's height, with no gap under it, and scrolls.
  EXPECT_DOUBLE_EQ(h.home()->AltezzaRoom, kEnd + shift);
  // The room height is 4249, or 4249 + 290 = 4539 with the debug card.
  EXPECT_EQ(h.rt().roomHeight(), static_cast<int>(kEnd + shift));
  EXPECT_EQ(h.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
}

// The generator turns each case into a test name such as "it" or "it_debug". Names must be unique
// within the suite, so the suffix is needed to tell the two Italian cases apart.
INSTANTIATE_TEST_SUITE_P(LanguagesAndDebug, PlanTest,
                         ::testing::Values(PlanCase{"it", false}, PlanCase{"es", false}, PlanCase{"en", false},
                                           PlanCase{"it", true}, PlanCase{"en", true}),
                         [](const auto& info) { return info.param.lingua + (info.param.debug ? "_debug" : ""); });

// Texts of the section cards by language; the program cards take their program's texts.
TEST(Plan, CardTextsByLanguage) {
  struct Case {
    std::string lingua;
    std::vector<std::pair<std::string, std::string>> section;  // title, sub text
    std::string p93;
  };
  // French expects the English section texts, which covers a language that has none of its own.
  const Case cases[] = {
      {"it",
       {{"Schema Alimentare", "piano settimanale"},
        {"Consigli per dimagrire", "le buone abitudini"},
        {"Statistiche e Traguardi", "dati e contatori"},
        {"Video degli Esercizi", "elenco completo"}},
       "Circuito HIIT"},
      {"es",
       {{"Plan de dieta", "programa semanal"},
        {"Consejos para perder peso", "buenos hábitos"},
        {"Estadísticas y Metas", "datos y contadores"},
        {"Videos de Ejercicios", "lista completa"}},
       ""},
      {"fr",
       {{"Daily Diet Plan", "weekly program"},
        {"Weight loss tips", "good habits"},
        {"Statistics and Goals", "data and counters"},
        {"All Exercise Videos", "full list"}},
       ""},
      {"en",
       {{"Daily Diet Plan", "weekly program"},
        {"Weight loss tips", "good habits"},
        {"Statistics and Goals", "data and counters"},
        {"All Exercise Videos", "full list"}},
       "HIIT Circuit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lingua);
    HomeApp h([&](TestApp& t) {
      t.g().GlobalLingua = c.lingua;
      t.g().GlobalDebug = 0;
    });
    std::vector<HomeCard*> cards = h.cards();
    ASSERT_EQ(cards.size(), kColumn.size());
    for (std::size_t i = 0; i < 4; ++i) {
      // The section cards follow the seven entries before them, so i = 0 is the diet at index 7
      // and i = 3 the videos at index 10.
      EXPECT_EQ(cards[7 + i]->TestoPrincipale, c.section[i].first);
      EXPECT_EQ(cards[7 + i]->SottoTesto, c.section[i].second);
    }
    // The program title is compared just for the languages whose row gives one.
    if (!c.p93.empty()) {
      EXPECT_EQ(cards[5]->TestoPrincipale, c.p93);
    }
  }
}

TEST(Plan, ProgramCardsTakeTheirProgramFiles) {
  HomeApp h([](TestApp& t) {
    t.g().GlobalLingua = "en";
    t.g().GlobalDebug = 0;
  });
  std::vector<HomeCard*> c = h.cards();
  ASSERT_EQ(c.size(), kColumn.size());
  // Group header: P73's group text and colour, its own picture.
  EXPECT_EQ(c[0]->TestoPrincipale, "Train at home with no equipment: pick today's workout and press START.");
  EXPECT_EQ(c[0]->ColoreRettangolo, (Color{255, 112, 67}));
  EXPECT_EQ(c[0]->SpriteProgramma, "SPR_TESTATA_HOME");
  EXPECT_EQ(c[1]->TestoPrincipale, "Cardio Express");
  EXPECT_EQ(c[1]->SottoTesto, "10 minutes to get started");
  EXPECT_EQ(c[3]->DettagliProgramma, "4 weeks, 4 workouts a week + a final test");
  EXPECT_EQ(c[3]->ColoreRettangolo, (Color{38, 166, 154}));
  EXPECT_EQ(c[5]->SpriteProgramma, "SPR_PROGRAMMA_P93");
  EXPECT_EQ(c[6]->SpriteProgramma, "SPR_PROGRAMMA_P76");
  EXPECT_EQ(c[6]->ColoreRettangolo, (Color{126, 87, 194}));
  EXPECT_EQ(c[7]->ColoreRettangolo, (Color{170, 71, 187}));
  EXPECT_EQ(c[8]->ColoreRettangolo, (Color{69, 97, 157}));
  EXPECT_EQ(c[9]->ColoreRettangolo, (Color{51, 205, 187}));
  EXPECT_EQ(c[10]->ColoreRettangolo, (Color{255, 187, 0}));
  // The casts are used unchecked: an index that no longer holds this kind of card would give a
  // null pointer, so keep these in step with the table.
  EXPECT_EQ(dynamic_cast<OBJ_ITEM_HOME_SPECIALE*>(c[7])->AltezzaRoom, 1030);
  for (int i : {8, 9, 10}) EXPECT_EQ(dynamic_cast<OBJ_ITEM_HOME_GOROOM*>(c[i])->AltezzaRoom, 1024);
}

// A small card decides its height one frame after the plan set its details.
TEST(Plan, SmallCardHeightFollowsItsDetailsAFrameLater) {
  HomeApp h([](TestApp& t) {
    t.g().GlobalDebug = 0;
    t.g().GlobalLingua = "en";
  });
  auto smalls = h.all<OBJ_ITEM_HOME_ALLENAMENTO_SMALL>();
  ASSERT_EQ(smalls.size(), 3u);
  // Set after the build but before any frame, so the card has not chosen its height yet. The
  // positions were fixed in the build, which is why the next card does not move.
  smalls[0]->DettagliProgramma = "two sessions";  // as a data file with details for P73 would
  h.t().frames(2);
  // The cards are looked up again after the frames, so the checks read the instances that exist
  // now.
  smalls = h.all<OBJ_ITEM_HOME_ALLENAMENTO_SMALL>();
  EXPECT_DOUBLE_EQ(smalls[1]->AltezzaPlacca, 150);  // P74: no details
  EXPECT_DOUBLE_EQ(smalls[2]->AltezzaPlacca, 200);  // P75 ships with details
  // The card below still starts 150 lower: the two overlap by 50.
  EXPECT_FLOAT_EQ(smalls[1]->y - smalls[0]->y, 150);
}

TEST(Plan, MissingProgramFilesGiveEmptyBlackCardsThatStillOpen) {
  const auto empty = std::filesystem::temp_directory_path() / "vivakor-home-empty-data";
  // Creating a directory that already exists is not an error, so repeated runs can share the same
  // path.
  std::filesystem::create_directories(empty);
  TestOptions o;
  o.dataRoot = empty;
  HomeApp h([](TestApp& t) { t.g().GlobalDebug = 0; }, o);
  std::vector<HomeCard*> c = h.cards();
  ASSERT_EQ(c.size(), kColumn.size());
  // These are the five program cards; the header, the closing entry at 4 and the section cards are
  // left out.
  for (int i : {1, 2, 3, 5, 6}) {
    EXPECT_EQ(c[i]->TestoPrincipale, "");
    EXPECT_EQ(c[i]->ColoreRettangolo, kBlack);
  }
  // Aims 75 below the card's top edge, inside even the lower 150 height. For a card at 809 the
  // content y is 884, so the camera goes to 384 and the tap lands at screen y 500.
  h.tapContent(100, c[3]->y + 75);
  // The program id and target room come from the plan and not from the absent data file, so the
  // tap still selects P75 and opens room 11.
  EXPECT_EQ(h.g().GlobalProgrammaCorrente, "P75");
  EXPECT_TRUE(h.t().runUntilRoom(11));
}

}  // namespace
