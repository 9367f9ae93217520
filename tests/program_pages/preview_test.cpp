/*
 * Opens the exercise preview on a fixture row and checks what it shows and how it answers taps. A
 * helper chooses the row through the globals and then opens the room, in that order, because the
 * screen is built from what the globals hold at that moment. The tests then find the
 * ExercisePreview instance, read its buttons, text and animation, and compare them with the last
 * frame's draws and the audio fake. Two entries are covered, from a program day and from the
 * exercise list, and they differ in their buttons and in how clips overlap.
 */
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "kit/obj_animazione.h"
#include "programs/exercise_preview.h"
#include "program_pages_support.h"

namespace {

// Day 1 of PV: 1 -> E10 (every clip), 2 -> E98 (only the second tip, from the test sounds),
// 3 -> E99 (no texts, no clips, kind 7), 4 -> E31 (split), 5 -> E50 (a long text).
std::unique_ptr<TestApp> dayPreview(int row, const std::string& lingua = "en") {
  auto t = fixtureApp("", lingua);
  // The sounds must be scanned before the room opens: buttons are made for clips that exist, and
  // E98's tip is among these test sounds.
  t->app().assets().scanSounds(TestApp::fixture("program_pages") / "sounds");
  t->g().GlobalProgrammaCorrente = "PV";
  t->g().GlobalGiornoCorrente = 1;
  t->g().GlobalNumeroEsercizio = row;
  t->g().StanzaPrecedente = ROOM_MAIN_GIORNO_PROGRAMMA;
  openRoom(*t, ROOM_ANTEPRIMA);
  return t;
}

// Catalogue row 12 of the fixture is E10.
std::unique_ptr<TestApp> cataloguePreview() {
  auto t = fixtureApp();
  // The same global counts rows of the catalogue here, but rows of the day in dayPreview.
  t->g().GlobalNumeroEsercizio = 12;
  t->g().StanzaPrecedente = ROOM_ELENCO_ESERCIZI;
  openRoom(*t, ROOM_ANTEPRIMA_ELENCO);
  return t;
}

// Matches by base class, so it works for both preview rooms. Gives null when no preview is up; the
// pointer is borrowed and has to be fetched again after a room change.
ExercisePreview* preview(TestApp& t) {
  for (Instance* i : t.rt().instances())
    if (auto* p = dynamic_cast<ExercisePreview*>(i)) return p;
  return nullptr;
}

// Aims 25 inside the button, because a tap exactly on its left edge does not count.
void tapButton(TestApp& t, const ExercisePreview::ClipButton& b) { t.tap(b.x + 25, b.y + 25); }

TEST(ExercisePreview, ButtonsExistOnlyForClipsThatExistWithoutGaps) {
  struct Case {
    int row;
    std::vector<std::string> clips;
  } cases[] = {
      {1, {"SOU_E10_SENONCELAFAI_en", "SOU_E10_CONSIGLIO_A_en", "SOU_E10_CONSIGLIO_B_en"}},
      {2, {"SOU_E98_CONSIGLIO_B_en"}},
      {3, {}},
  };
  // Places are handed out by clips found, not by clip kind. Row 1 fills y 60, 120 and 180; row 2
  // has just the second tip, which takes the first place at y 60.
  for (const Case& c : cases) {
    auto t = dayPreview(c.row);
    ExercisePreview* p = preview(*t);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->buttons().size(), c.clips.size()) << c.row;
    const float left = static_cast<float>(t->g().Larghezza / 2 - t->g().GlobalMezzoOverlay + 10);
    for (std::size_t k = 0; k < c.clips.size(); ++k) {
      EXPECT_EQ(p->buttons()[k].clip, c.clips[k]);
      EXPECT_EQ(p->buttons()[k].y, 60 + 60 * static_cast<float>(k));
      EXPECT_EQ(p->buttons()[k].x, left);
    }
    EXPECT_EQ(spritesNamed(*t, ExercisePreview::kSprPulsanteAudio).size(), c.clips.size());
  }
}

TEST(ExercisePreview, CataloguePreviewAddsTheNameClip) {
  auto t = cataloguePreview();
  ExercisePreview* p = preview(*t);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(t->g().GlobalIdEsercizio, "10");
  ASSERT_EQ(p->buttons().size(), 4u);
  EXPECT_EQ(p->buttons()[3].clip, "SOU_E10_NOME_en");
  // Fourth place: 60 + 60 * 3 = 240.
  EXPECT_EQ(p->buttons()[3].y, 240);
}

TEST(ExercisePreview, ReadsTheRowAndItsTextFile) {
  auto t = dayPreview(1);
  ExercisePreview* p = preview(*t);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(t->g().GlobalIdEsercizio, "10");
  EXPECT_EQ(t->g().Respiro, 1);
  EXPECT_EQ(p->title(), "Superman");
  EXPECT_EQ(p->text(), "Lie face down. Look at the floor.");
  EXPECT_TRUE(t->hasText("Superman"));
  EXPECT_EQ(t->renderer().lastBackground(), (Color{245, 245, 245}));
  ExerciseAnimation* a = p->animation();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->className(), "OBJ_ANIMAZIONE_1");
  EXPECT_EQ(a->sprite, "SPR_E10_ESECUZIONE");
  // An exercise that is not split has no side, so lato stays empty.
  EXPECT_EQ(a->lato, "");
  EXPECT_EQ(a->ContrazioneFine, 3);
  EXPECT_EQ(a->TipoRespiro, 1);
  EXPECT_EQ(a->OrdineRespiro, 1);
  EXPECT_EQ(a->TipoEsecuzione, "Tempo");
  EXPECT_EQ(a->xscale, 1);
  EXPECT_EQ(a->x, t->g().Larghezza / 2);
  EXPECT_EQ(a->y, 190);
  EXPECT_FALSE(spritesNamed(*t, "SPR_E10_ESECUZIONE").empty());
}

TEST(ExercisePreview, SplitExerciseShowsItsRightSide) {
  auto t = dayPreview(4);
  ExerciseAnimation* a = preview(*t)->animation();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->className(), "OBJ_ANIMAZIONE_4");
  EXPECT_EQ(a->sprite, "SPR_E31_ESECUZIONE_DX");
  EXPECT_EQ(a->lato, "dx");
}

TEST(ExercisePreview, UnknownAnimationAndMissingTextsKeepTheScreen) {
  auto t = dayPreview(3);
  ExercisePreview* p = preview(*t);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->animation(), nullptr);
  // The row's kind is 7, so neither animation class may have been created.
  EXPECT_EQ(t->rt().instanceCount("OBJ_ANIMAZIONE_1") + t->rt().instanceCount("OBJ_ANIMAZIONE_4"), 0);
  EXPECT_EQ(t->g().Respiro, 2);
  // These are the fallbacks for absent texts: the word "none" as title and a single space as body.
  EXPECT_EQ(p->title(), "none");
  EXPECT_EQ(p->text(), " ");
  EXPECT_TRUE(t->hasText("none"));
  EXPECT_EQ(t->rt().instanceCount("OBJ_OVERLAY_NEW"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_CHIUDI"), 1);
}

TEST(ExercisePreview, TallTextScrollsUnderTheFixedPanel) {
  auto shortOne = dayPreview(1);
  EXPECT_LE(preview(*shortOne)->contentHeight(), 1024);
  EXPECT_EQ(shortOne->rt().roomHeight(), 1024);
  EXPECT_EQ(shortOne->rt().instanceCount("OBJ_SCROLL_MAIN"), 0);

  auto t = dayPreview(5);
  ExercisePreview* p = preview(*t);
  ASSERT_GT(p->contentHeight(), 1024);
  // The room takes the content's height with the fraction cut off.
  EXPECT_EQ(t->rt().roomHeight(), static_cast<int>(p->contentHeight()));
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Dragging the finger up moves the camera down; the 30 frames let the scroll settle before its
  // position is read.
  t->drag(300, 900, 300, 400, 10);
  t->frames(30);
  const float camY = t->rt().camera().y;
  ASSERT_GT(camY, 0);
  const DrawCall* title = t->text("Long One");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->screenY, 365 - camY);  // the text moved
  ASSERT_NE(preview(*t)->animation(), nullptr);
  EXPECT_EQ(preview(*t)->animation()->y, 190);  // the animation did not
  bool panel = false;
  // The panel is found by its place on the screen, y 40 and 300 high, which must hold although the
  // camera has moved.
  for (const DrawCall& d : t->renderer().lastFrame())
    panel |= d.kind == DrawCall::Kind::Rect && d.screenY == 40 && d.y2 - d.y == 300 && d.color == kWhite;
  EXPECT_TRUE(panel);
}

TEST(ExercisePreview, PressDimsAndReleaseElsewherePlaysNothing) {
  auto t = dayPreview(1);
  ExercisePreview* p = preview(*t);
  // A copy, so the position and clip stay at hand while alpha is read afresh from the live button.
  const auto b = p->buttons()[1];
  t->press(b.x + 25, b.y + 25);
  EXPECT_FLOAT_EQ(p->buttons()[1].alpha, 0.7f);
  EXPECT_FLOAT_EQ(p->buttons()[0].alpha, 1);
  t->release(400, 600);
  EXPECT_FLOAT_EQ(p->buttons()[1].alpha, 1);
  EXPECT_FALSE(t->audio().wasPlayed(b.clip));
  // The edge of a button is outside it.
  t->tap(b.x, b.y + 25);
  EXPECT_FALSE(t->audio().wasPlayed(b.clip));
  tapButton(*t, b);
  EXPECT_TRUE(t->audio().wasPlayed(b.clip));
}

TEST(ExercisePreview, GatesStopTheButtons) {
  auto t = dayPreview(1);
  ExercisePreview* p = preview(*t);
  const auto b = p->buttons()[0];
  // The gates work in opposite senses: Disattivato blocks at 1, PulsantiAttivi at 0. Both are
  // opened at the start of a pass so that one alone is closed.
  for (auto gate : {&AppGlobals::Disattivato, &AppGlobals::PulsantiAttivi}) {
    t->g().PulsantiAttivi = 1;
    t->g().Disattivato = 0;
    t->g().*gate = gate == &AppGlobals::Disattivato ? 1 : 0;
    t->press(b.x + 25, b.y + 25);
    // The press itself is refused, not just the release, so the button does not even dim.
    EXPECT_FLOAT_EQ(p->buttons()[0].alpha, 1);
    t->release(b.x + 25, b.y + 25);
    EXPECT_FALSE(t->audio().wasPlayed(b.clip));
  }
}

TEST(ExercisePreview, DayPreviewOverlapsClipsCataloguePreviewSilencesFirst) {
  auto t = dayPreview(1);
  // Long clips keep the first sound going while the second button is tapped.
  t->audio().setClipLength(60000);
  auto* p = preview(*t);
  tapButton(*t, p->buttons()[1]);
  tapButton(*t, p->buttons()[0]);
  EXPECT_TRUE(t->audio().isPlaying(p->buttons()[1].clip));
  EXPECT_TRUE(t->audio().isPlaying(p->buttons()[0].clip));

  auto c = cataloguePreview();
  c->audio().setClipLength(60000);
  p = preview(*c);
  tapButton(*c, p->buttons()[1]);
  ASSERT_TRUE(c->audio().isPlaying(p->buttons()[1].clip));
  // The name clip silences the tip that is still playing; on the day preview the two would sound
  // together.
  tapButton(*c, p->buttons()[3]);
  EXPECT_FALSE(c->audio().isPlaying(p->buttons()[1].clip));
  EXPECT_TRUE(c->audio().isPlaying("SOU_E10_NOME_en"));
}

TEST(ExercisePreview, CloseStopsSoundsAndReturnsToTheList) {
  auto t = dayPreview(1);
  t->audio().setClipLength(60000);
  auto* p = preview(*t);
  // Copied because the button goes away with the preview, and the name is needed after the room
  // has changed.
  const std::string clip = p->buttons()[0].clip;
  tapButton(*t, p->buttons()[0]);
  ASSERT_TRUE(t->audio().isPlaying(clip));
  t->back();
  t->frames(40);
  EXPECT_EQ(t->room(), ROOM_MAIN_GIORNO_PROGRAMMA);
  EXPECT_FALSE(t->audio().isPlaying(clip));
}

TEST(ExercisePreview, TitleFollowsTheLanguage) {
  auto t = dayPreview(1, "es");
  EXPECT_TRUE(t->hasText("Supermán"));
  EXPECT_TRUE(t->hasText("Túmbate boca abajo. Mira al suelo."));
}

}  // namespace
