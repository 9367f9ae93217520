// The sound test and the debug exercise catalogue on a small catalogue of their own: a title
// row, a shipped exercise (id 1, every clip) and an id without clips (900).
#include <gtest/gtest.h>

#include <algorithm>

#include "debug/obj_elenco_esercizi_debug.h"
#include "debug/obj_testa_suoni.h"
#include "debug_support.h"
#include "kit/scrollers.h"

namespace {

// Points the app at a small catalogue of the test's own, so that the counts and positions below do
// not change with the shipped exercises.
TestOptions onFixture(const char* name, std::string language = "en", PlatformKind p = PlatformKind::Desktop) {
  TestOptions o = debugOptions(std::move(language), p);
  o.dataRoot = TestApp::fixture(name);
  return o;
}

// The buttons in the order the runtime lists them. The tests index into the result by line and
// column and depend on that order. The cast is sound because instances are asked for by this
// class's own name.
std::vector<OBJ_PULSANTE_TEST_SOUND*> buttons(TestApp& t) {
  std::vector<OBJ_PULSANTE_TEST_SOUND*> out;
  for (Instance* i : t.rt().instances(OBJ_PULSANTE_TEST_SOUND::kName))
    out.push_back(static_cast<OBJ_PULSANTE_TEST_SOUND*>(i));
  return out;
}

std::vector<OBJ_IMMAGINE_TEST_SOUND*> icons(TestApp& t) {
  std::vector<OBJ_IMMAGINE_TEST_SOUND*> out;
  for (Instance* i : t.rt().instances(OBJ_IMMAGINE_TEST_SOUND::kName))
    out.push_back(static_cast<OBJ_IMMAGINE_TEST_SOUND*>(i));
  return out;
}

// A clip of our own, found by name like a shipped one.
void addClip(TestApp& t, const std::string& name) {
  // Clips are looked up by file name, so four bytes of content are enough for a button to appear.
  // Call this before opening a room, because the buttons are made while the room is built.
  const auto dir = t.saveDir() / "extra-sounds";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / (name + ".wav")) << "RIFF";
  t.app().assets().scanSounds(dir);
}

std::vector<OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG*> cards(TestApp& t) {
  std::vector<OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG*> out;
  for (Instance* i : t.rt().instances(OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG::kName))
    out.push_back(static_cast<OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG*>(i));
  return out;
}

}  // namespace

// ---- the sound test ----

TEST(SoundTest, OneLinePerLanguageWithButtonsOnlyForClipsThatExistThenTheIcon) {
  TestApp t(onFixture("debug_catalogue"));
  ASSERT_TRUE(t.startUp());
  addClip(t, "SOU_E900_NOME_it");
  openRoom(t, ROOM_TESTA_SUONI);
  const auto b = buttons(t);
  ASSERT_EQ(b.size(), 13u);  // 3 x 4 for exercise 1, the one Italian name of 900
  const char* kinds[] = {"NOME", "SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B"};
  const char* langs[] = {"en", "es", "it"};
  for (int l = 0; l < 3; ++l) {
    for (int k = 0; k < 4; ++k) {
      // Four buttons to a line: l = 1, k = 2 is b[6], the Spanish CONSIGLIO_A at x = 20 + 300 =
      // 320 and y = 120.
      const auto* p = b[l * 4 + k];
      SCOPED_TRACE(p->AudioDaRiprodurre);
      EXPECT_EQ(p->AudioDaRiprodurre, std::string("SOU_E1_") + kinds[k] + "_" + langs[l]);
      EXPECT_EQ(p->Testo, std::string("E1 ") + langs[l]);
      EXPECT_FLOAT_EQ(p->x, 20 + 150 * k);
      EXPECT_FLOAT_EQ(p->y, 20 + 100 * l) << "the title row takes no line";
    }
  }
  EXPECT_EQ(b[12]->AudioDaRiprodurre, "SOU_E900_NOME_it");
  EXPECT_FLOAT_EQ(b[12]->x, 20);
  // A line takes its 100 of height even without buttons. Exercise 1 uses 20, 120 and 220; for 900,
  // English and Spanish stand empty at 320 and 420, and Italian comes at 520.
  EXPECT_FLOAT_EQ(b[12]->y, 520);

  const auto i = icons(t);
  // One icon for each of the two ids in each of the three languages, whether or not the line has
  // buttons.
  ASSERT_EQ(i.size(), 6u);
  for (int l = 0; l < 3; ++l) {
    // The icon follows the last button: four buttons end at 20 + 4 x 150 = 620, and the icon is
    // placed 70 further right and 45 down. With no button that gives 90, with one button 170 + 70
    // = 240.
    EXPECT_FLOAT_EQ(i[l]->x, 620 + 70);
    EXPECT_FLOAT_EQ(i[l]->y, 20 + 100 * l + 45);
    EXPECT_EQ(i[l]->Immagine, "SPR_E1_ICONA");
  }
  EXPECT_FLOAT_EQ(i[3]->x, 90) << "a line without buttons has the icon alone";
  EXPECT_FLOAT_EQ(i[3]->y, 365);
  EXPECT_FLOAT_EQ(i[5]->x, 170 + 70);
  // The lines are wider than the display: the screen scrolls across to the last icon.
  EXPECT_GT(t.rt().roomWidth(), 690);
  EXPECT_NE(t.rt().find<OBJ_SCROLL_MAIN_ORIZZONTALE>(), nullptr);
}

TEST(SoundTest, ALeftReleasePlaysOnceAfterSilenceAndGreensTheRightClickMarks) {
  TestApp t(onFixture("debug_catalogue"));
  ASSERT_TRUE(t.startUp());
  openRoom(t, ROOM_TESTA_SUONI);
  // Something has to be sounding before the tap, or the check that it was stopped would pass on
  // its own.
  t.app().audio().play("SOU_E1_NOME_es", 1, true);
  t.tap(20 + 150 + 70, 20 + 45);  // en, SENONCELAFAI
  const auto b = buttons(t);
  EXPECT_TRUE(t.audio().isPlaying("SOU_E1_SENONCELAFAI_en"));
  const auto played = t.audio().played();
  // The history is counted because isPlaying() cannot tell one start from two, as when both press
  // and release play the clip.
  EXPECT_EQ(std::count(played.begin(), played.end(), "SOU_E1_SENONCELAFAI_en"), 1) << "once";
  EXPECT_FALSE(t.audio().isPlaying("SOU_E1_NOME_es")) << "every sound stops first";
  EXPECT_EQ(b[1]->Immagine, "SPR_PIXEL_VERDE");
  EXPECT_EQ(b[0]->Immagine, OBJ_PULSANTE_TEST_SOUND::kSprRiposo);
  t.tap(20 + 70, 120 + 45);  // es, NOME
  EXPECT_FALSE(t.audio().isPlaying("SOU_E1_SENONCELAFAI_en")) << "a second clip stops the first";
  EXPECT_TRUE(t.audio().isPlaying("SOU_E1_NOME_es"));
  EXPECT_EQ(b[1]->Immagine, "SPR_PIXEL_VERDE") << "the mark lasts the visit";

  // A right click only changes the mark, on b[10] = 2 x 4 + 2, and starts no sound.
  t.rclick(20 + 300 + 70, 220 + 45);  // it, CONSIGLIO_A
  EXPECT_EQ(b[10]->Immagine, "SPR_PIXEL_FB");
  EXPECT_FALSE(t.audio().isPlaying("SOU_E1_CONSIGLIO_A_it"));
  t.frames(1);
  const DrawCall* label = t.text("E1 it");
  ASSERT_NE(label, nullptr);
}

TEST(SoundTest, ADragOfTheListPlaysNothingAndBackGoesHomeOnThePress) {
  TestApp t(onFixture("debug_catalogue", "en", PlatformKind::Android));
  ASSERT_TRUE(t.startUp());
  openRoom(t, ROOM_TESTA_SUONI);
  // The finger goes down on the first button, at the point where a tap would play it, and moves
  // 200 up in 8 steps. Its release must count as the end of a scroll.
  t.drag(20 + 70, 20 + 45, 20 + 70, 20 + 45 - 200, 8);
  t.frames(2);
  for (auto* b : buttons(t)) EXPECT_EQ(b->Immagine, OBJ_PULSANTE_TEST_SOUND::kSprRiposo);
  // Other sounds may have played since start-up, so only the clips of exercise 1 are ruled out.
  for (const std::string& name : t.audio().played()) EXPECT_FALSE(name.starts_with("SOU_E1_")) << name;
  t.back();
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
  t.frames(5);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME) << "the key's release does not reach home's back rule";
}

// ---- the debug catalogue ----

TEST(DebugCatalogue, CardsFourHundredApartTitlesSixtyNamesAFrameLater) {
  TestApp t(onFixture("debug_catalogue"));
  ASSERT_TRUE(t.startUp());
  // The room is entered directly and given exactly one frame, because the cards must be in place
  // before their names are filled in on the next one.
  t.rt().gotoRoom(ROOM_ELENCO_ESERCIZI_DEBUG);
  t.frames(1);
  auto c = cards(t);
  ASSERT_EQ(c.size(), 2u);
  // The list starts below the header, the title row takes 60, and each card is 400 below the one
  // before.
  const float top = 79 + static_cast<float>(t.g().HeaderH) + 25;
  EXPECT_FLOAT_EQ(c[0]->y, top + 60);
  EXPECT_FLOAT_EQ(c[1]->y, top + 60 + 400);
  EXPECT_EQ(c[0]->IdEsercizio, "1");
  // The title row is counted too, so the second card is number 3, while the total at the end
  // covers the two exercises only.
  EXPECT_EQ(c[1]->NumeroEsercizio, 3);
  t.frames(1);
  EXPECT_EQ(c[0]->TitoloEsercizio, "Star jumps");
  EXPECT_EQ(c[1]->TitoloEsercizio, "none") << "no text file";
  EXPECT_TRUE(t.hasText("Warm-up"));
  EXPECT_TRUE(t.hasText("Exercise Videos"));
  EXPECT_TRUE(t.hasText("E900"));
  EXPECT_EQ(t.g().GlobalTotaleEsercizi, 2);
}

TEST(DebugCatalogue, EachCardsButtonsPlayItsOwnEnglishClipsStackedUnderIt) {
  TestApp t(onFixture("debug_catalogue"));
  ASSERT_TRUE(t.startUp());
  addClip(t, "SOU_E900_CONSIGLIO_B_en");
  t.rt().gotoRoom(ROOM_ELENCO_ESERCIZI_DEBUG);
  t.frames(3);
  const auto c = cards(t);
  ASSERT_EQ(c.size(), 2u);
  const auto& b0 = c[0]->buttons();
  ASSERT_EQ(b0.size(), 4u);
  // The name comes last here, whereas the sound test puts it first.
  const char* order[] = {"SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B", "NOME"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(b0[k].clip, std::string("SOU_E1_") + order[k] + "_en");
    // The offsets are 160, 220, 280 and 340. The last button is 50 high and ends at 390, just
    // inside the 400 between cards, so a fifth would run into the next card.
    EXPECT_FLOAT_EQ(b0[k].y, c[0]->y + 160 + 60 * k);
    EXPECT_LT(b0[k].y + 50, c[1]->y) << "inside the room the step leaves";
  }
  ASSERT_EQ(c[1]->buttons().size(), 1u);
  // Only CONSIGLIO_B exists for this card, and it moves up into the first place instead of keeping
  // the third.
  EXPECT_FLOAT_EQ(c[1]->buttons()[0].y, c[1]->y + 160) << "a missing clip takes no place";

  // Button positions are in room coordinates and taps in screen coordinates, so the camera's
  // offset is taken off y.
  const float camY = t.rt().camera().y;
  t.tap(b0[1].x + 25, b0[1].y + 25 - camY);
  EXPECT_TRUE(t.audio().isPlaying("SOU_E1_CONSIGLIO_A_en"));
  t.tap(c[0]->x + 100, c[0]->y + 50 - camY);  // the card itself opens nothing
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_ELENCO_ESERCIZI_DEBUG);
}

TEST(DebugCatalogue, NoExercisesShowsTheRestPictureAndTheComeBackText) {
  // A second catalogue without exercises, which leaves the screen no cards to build.
  TestApp t(onFixture("debug_catalogue_rest"));
  ASSERT_TRUE(t.startUp());
  t.rt().gotoRoom(ROOM_ELENCO_ESERCIZI_DEBUG);
  t.frames(3);
  EXPECT_TRUE(cards(t).empty());
  EXPECT_TRUE(t.hasText("Rest today, see you tomorrow."));
  EXPECT_NE(t.renderer().findSprite(OBJ_ELENCO_ESERCIZI_DEBUG::kSprRiposo), nullptr);
}
