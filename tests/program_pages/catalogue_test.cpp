/*
 * Runs the exercise list screen against fixture data and checks the rows it builds, its height and
 * totals, what it shows when there is nothing to list, and the trip to a preview and back. The
 * tests start from catalogue(), which sets the globals first and then opens the room, and they
 * read the results from the live instances, the drawn text and the globals. Positions follow one
 * running sum: start at 175, then add 60 for a title and 170 for a card.
 */
#include <gtest/gtest.h>

#include "kit/list_rows.h"
#include "core/screen_table.h"
#include "programs/exercise_cards.h"
#include "programs/obj_elenco_esercizi.h"
#include "program_pages_support.h"

namespace {

// The globals must be set before openRoom so that the screen starts with them. StanzaPrecedente is
// where the last test expects the back key to lead.
std::unique_ptr<TestApp> catalogue(const std::string& variant = "", const std::string& lingua = "en") {
  auto t = fixtureApp(variant, lingua);
  t->g().GlobalYview = 0;
  t->g().StanzaPrecedente = ROOM_MAIN_HOME;
  openRoom(*t, ROOM_ELENCO_ESERCIZI, 15);
  return t;
}

// The cast is unchecked, so T must be the class that is registered under T::kName.
template <class T>
std::vector<T*> all(TestApp& t) {
  std::vector<T*> out;
  for (Instance* i : t.rt().instances(T::kName)) out.push_back(static_cast<T*>(i));
  return out;
}

TEST(Catalogue, TitlesAndCardsInFileOrder) {
  auto t = catalogue();
  ASSERT_EQ(t->room(), ROOM_ELENCO_ESERCIZI);
  auto titles = all<OBJ_ITEM_TITOLO_SOCIAL>(*t);
  auto cards = all<OBJ_ITEM_ANTEPRIMA_ELENCO>(*t);
  auto icons = all<OBJ_ITEM_ANTEPRIMA_SPRITE>(*t);
  // The sizes are asserted, not just expected, because the fixed indexes below would run past the
  // end of a shorter list.
  ASSERT_EQ(titles.size(), 2u);
  ASSERT_EQ(cards.size(), 10u);
  ASSERT_EQ(icons.size(), 10u);
  // Row 1 is a title at 175; rows 2-6 cards; row 7 a title; rows 8-12 cards (12 has no Tipo).
  EXPECT_EQ(titles[0]->y, 175);
  EXPECT_EQ(titles[0]->TestoTitolo, "Cardio");
  EXPECT_EQ(titles[0]->AltezzaPlacca, 60);
  EXPECT_EQ(titles[1]->TestoTitolo, "none");  // no English text: not drawn
  // The first title and five cards come before it: 175 + 60 + 850 = 1085.
  EXPECT_EQ(titles[1]->y, 175 + 60 + 5 * 170);
  EXPECT_FALSE(t->hasText("Solo italiano"));
  EXPECT_EQ(cards[0]->NumeroEsercizio, 2);
  EXPECT_EQ(cards[0]->IdEsercizio, "1");
  EXPECT_EQ(cards[0]->y, 235);
  EXPECT_EQ(cards[9]->NumeroEsercizio, 12);
  // NumeroEsercizio is the row in the file and counts titles too, while IdEsercizio is separate:
  // row 2 has id "1" and row 12 has id "10".
  EXPECT_EQ(cards[9]->IdEsercizio, "10");
  for (std::size_t k = 0; k < cards.size(); ++k) {
    EXPECT_EQ(icons[k]->NumeroEsercizio, cards[k]->NumeroEsercizio);
    EXPECT_EQ(icons[k]->IdEsercizio, cards[k]->IdEsercizio);
    EXPECT_EQ(icons[k]->y, cards[k]->y);
    EXPECT_EQ(cards[k]->x, 25);
  }
  auto* s = only<OBJ_ELENCO_ESERCIZI>(*t);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->listEnd(), 175 + 2 * 60 + 10 * 170);
  // The list ends at 175 + 120 + 1700 = 1995, and the room adds 70 below it, giving 2065.
  EXPECT_EQ(t->rt().roomHeight(), 175 + 2 * 60 + 10 * 170 + 70);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_EQ(t->g().GlobalTotaleEsercizi, 10);
  EXPECT_EQ(t->g().GlobalTitoloProgramma, "Exercise Videos");
  EXPECT_TRUE(t->hasText("Exercise Videos"));
}

TEST(Catalogue, ShortListKeepsTheScreenHeight) {
  auto t = catalogue("small");
  auto* s = only<OBJ_ELENCO_ESERCIZI>(*t);
  ASSERT_NE(s, nullptr);
  // 175 + 3 * 170 = 685, so no title height is included. Even with 70 more this stays under 1024,
  // so the room keeps its height and needs no scroller.
  EXPECT_EQ(s->listEnd(), 685);
  EXPECT_EQ(t->rt().roomHeight(), 1024);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_ANTEPRIMA_ELENCO"), 3);
}

TEST(Catalogue, NoExercisesShowsTheRestDisplay) {
  struct Case {
    const char* lingua;
    const char* text;
  } cases[] = {{"en", "Rest today, see you tomorrow."},
               {"it", "Oggi riposati, torna domani."},
               {"es", "Descansa hoy, vuelve mañana"}};
  for (const Case& c : cases) {
    auto t = catalogue("rest", c.lingua);
    auto* s = only<OBJ_ELENCO_ESERCIZI>(*t);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->rest());
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_TITOLO_SOCIAL"), 0);
    EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_ANTEPRIMA_ELENCO"), 0);
    EXPECT_TRUE(t->hasText(c.text)) << c.lingua;
    EXPECT_FALSE(spritesNamed(*t, "SPR_RIPOSO_ESECUZIONE").empty());
    EXPECT_EQ(t->g().GlobalTotaleEsercizi, 0);
  }
}

TEST(Catalogue, HeaderTitleByLanguage) {
  for (auto [lingua, title] : {std::pair{"it", "Video Esercizi"}, std::pair{"es", "Videos de Ejercicios"}}) {
    auto t = catalogue("small", lingua);
    EXPECT_TRUE(t->hasText(title)) << lingua;
    EXPECT_EQ(t->g().GlobalTitoloProgramma, title);
  }
}

TEST(Catalogue, PreviewReturnsToTheSameScrollAndBackGoesHome) {
  auto t = catalogue();
  t->drag(200, 900, 200, 400, 10);
  t->frames(40);
  // Forty frames pass after the drag before this is read, because the position is later compared
  // for exact equality.
  const float scrolled = t->rt().camera().y;
  ASSERT_GT(scrolled, 0);
  // The card under the middle of the screen.
  OBJ_ITEM_ANTEPRIMA_ELENCO* target = nullptr;
  // There is no break, so the last card whose top lies between 300 and 700 on the screen is taken.
  for (auto* c : all<OBJ_ITEM_ANTEPRIMA_ELENCO>(*t))
    if (c->y - scrolled > 300 && c->y - scrolled < 700) target = c;
  ASSERT_NE(target, nullptr);
  // Copied before the tap, because the card belongs to the room that is about to be left.
  const int n = target->NumeroEsercizio;
  const std::string id = target->IdEsercizio;
  // Taking the camera away turns a list position into a screen position; 75 more lands inside the
  // card.
  t->tap(200, target->y - scrolled + 75);
  ASSERT_TRUE(t->runUntilRoom(ROOM_ANTEPRIMA_ELENCO, 60));
  EXPECT_EQ(t->g().GlobalNumeroEsercizio, n);
  EXPECT_EQ(t->g().GlobalIdEsercizio, id);
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_ELENCO_ESERCIZI);
  t->frames(20);
  t->back();
  ASSERT_TRUE(t->runUntilRoom(ROOM_ELENCO_ESERCIZI, 60));
  t->frames(5);
  EXPECT_EQ(t->rt().camera().y, scrolled);
  // The preview had set this to the list itself. It must be the home room again, or the back key
  // below would not lead out of the list.
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);
  t->frames(20);
  t->back();
  EXPECT_TRUE(t->runUntilRoom(ROOM_MAIN_HOME, 60));
}

}  // namespace
