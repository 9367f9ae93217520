/*
 * Checks where the header, the picture band, the overlay frame and list, and the prompt card are
 * drawn, and which touches they accept. Header and band tests build their widget through
 * kitScreen(), while the list tests register a screen class of their own. Geometry is read from
 * the draw calls of the last frame, picked out by colour, so at least one frame has to run first.
 * The numbers share one layout: a 576 by 1024 screen, a 450-wide column, a top bar down to 79 and
 * a header from there to 150.
 */
#include <gtest/gtest.h>

#include "kit/header.h"
#include "kit/list_rows.h"
#include "kit/navigation.h"
#include "kit/overlay_frame.h"
#include "kit/overlay_screen.h"
#include "kit/prompt_card.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "kit_screen.h"

namespace {

constexpr Color kAccent{10, 120, 200};

OBJ_HEADER* headerOf(TestApp& t) { return t.rt().find<OBJ_HEADER>(); }

// A width of 0 leaves the header's own default in place. Passing the number of a real room puts
// the test screen in that room, for behaviour that depends on the room. StanzaPrecedente is where
// the back arrow has to lead.
TestOptions headerScreen(double width = 0, ScreenId number = kKitRoom) {
  return kitScreen(
      [width](KitScreen& s) {
        s.g().ColoreHeader = kAccent;
        s.g().StanzaPrecedente = ROOM_MAIN_HOME;
        auto* h = s.runtime().create<OBJ_HEADER>(0, 0);
        h->TitoloHeader = "Titolo di prova";
        if (width > 0) h->LarghezzaHeader = width;
      },
      number);
}

// The two effects end apart: after 10 frames the rotation has gone from 90 to 0 while the alpha is
// still below 1, and it needs 10 more. The final alpha is compared with a tolerance because
// fractional steps can leave a rounding remainder.
TEST(Header, ArrowTurnsInOverTenFramesAndFadesInOverTwenty) {
  TestApp t(headerScreen());
  OBJ_HEADER* h = headerOf(t);
  ASSERT_NE(h, nullptr);
  EXPECT_FLOAT_EQ(h->arrowRotation(), 90);
  EXPECT_FLOAT_EQ(h->arrowAlpha(), 0);
  t.frames(9);
  EXPECT_GT(h->arrowRotation(), 0);
  t.frames(1);
  EXPECT_FLOAT_EQ(h->arrowRotation(), 0);
  EXPECT_LT(h->arrowAlpha(), 1);
  t.frames(10);
  EXPECT_NEAR(h->arrowAlpha(), 1, 1e-5);
  const DrawCall* title = t.text("Titolo di prova");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->x, 71 + 10);
  EXPECT_EQ(title->style.halign, HAlign::Left);
  EXPECT_EQ(title->style.valign, VAlign::Middle);
  EXPECT_EQ(title->font, "OpenSans14bold");
  EXPECT_EQ(title->color, kWhite);
}

TEST(Header, OnTheProgramDayTheArrowIsThereFromTheFirstFrame) {
  TestApp t(headerScreen(0, ROOM_MAIN_GIORNO_PROGRAMMA));
  ASSERT_EQ(t.room(), ROOM_MAIN_GIORNO_PROGRAMMA);
  t.frames(1);
  EXPECT_FLOAT_EQ(headerOf(t)->arrowRotation(), 0);
  EXPECT_FLOAT_EQ(headerOf(t)->arrowAlpha(), 1);
}

TEST(Header, BandFillsTheColumnInTheAccentColour) {
  TestApp t(headerScreen());
  t.frames(1);
  auto bands = rectsOf(t, kAccent);
  ASSERT_FALSE(bands.empty());
  EXPECT_FLOAT_EQ(bands[0]->x, 0);
  EXPECT_FLOAT_EQ(bands[0]->y, 79);
  EXPECT_FLOAT_EQ(bands[0]->x2, 450);
  EXPECT_FLOAT_EQ(bands[0]->y2, 79 + 71);
}

TEST(Header, ArrowZoneAndGates) {
  struct Case {
    const char* what;
    float x, y;
    int disattivato;
    bool slides;
  };
  const Case cases[] = {
      {"on the arrow", 45, 110, 0, true},
      {"in the band right of the arrow", 120, 110, 0, false},
      {"on the arrow under a dialog", 45, 110, 1, false},
      {"in the top bar", 45, 60, 0, false},
  };
  for (const Case& c : cases) {
    TestApp t(headerScreen());
    t.frames(2);
    t.g().Disattivato = c.disattivato;
    t.tap(c.x, c.y);
    EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_BACK::kName) == 1, c.slides) << c.what;
    EXPECT_EQ(t.rt().instanceCount(OBJ_ANIMA_BACK_BIG::kName), 0) << c.what;
  }
}

// The header's width selects the slide: at 576 it is the wide one, while the default width in the
// test above must not create it. Twenty frames is the limit for reaching the room in
// StanzaPrecedente.
TEST(Header, AFullWidthHeaderStartsTheWideSlideBackToThePreviousScreen) {
  TestApp t(headerScreen(576));
  t.frames(2);
  t.tap(45, 110);
  ASSERT_EQ(t.rt().instanceCount(OBJ_ANIMA_BACK_BIG::kName), 1);
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 20));
}

// At scroll 0 the band sits at 79 + 71 = 150. Scrolling by 200 moves it up by only half of that,
// to 150 - 100 = 50 on screen, where ordinary content would have gone to -50.
TEST(PictureBand, SitsUnderTheHeaderAndMovesAtHalfTheScrollSpeed) {
  constexpr Color kTint{170, 71, 187};
  TestApp t(kitScreen([](KitScreen& s) {
    s.runtime().setRoomSize(s.runtime().currentRoom(), 576, 2000);
    // `paint` is set from inside the build because the screen object does not exist until the room
    // starts, and a restart makes a new one that needs it again.
    s.paint = [](KitScreen& me, Renderer& r) {
      SCR_DRAW_IMMAGINE_HEAD(me, PictureBand{"SPR_TESTATA_HOME", 200, kTint}, r);
    };
  }));
  t.rt().restartRoom();
  t.frames(1);
  auto band = rectsOf(t, kTint);
  ASSERT_EQ(band.size(), 1u);
  EXPECT_FLOAT_EQ(band[0]->screenY, 150);
  EXPECT_FLOAT_EQ(band[0]->y2 - band[0]->y, 200);
  EXPECT_FLOAT_EQ(band[0]->alpha, 0.5f);
  EXPECT_NE(t.renderer().findSprite("SPR_TESTATA_HOME"), nullptr);
  t.rt().camera().y = 200;
  t.frames(1);
  // The rectangles have to be fetched again: the earlier pointers refer to the previous frame's
  // draw calls.
  band = rectsOf(t, kTint);
  ASSERT_EQ(band.size(), 1u);
  EXPECT_FLOAT_EQ(band[0]->screenY, 50);  // up by 100 on screen
}

TEST(PictureBand, WithoutAnImageNothingIsDrawn) {
  TestApp t(kitScreen([](KitScreen& s) {
    s.paint = [](KitScreen& me, Renderer& r) { SCR_DRAW_IMMAGINE_HEAD(me, PictureBand{}, r); };
  }));
  t.frames(1);
  EXPECT_TRUE(t.renderer().lastFrame().empty());
}

// ---- the overlay frame ----

TEST(OverlayFrame, CoversEverythingOutsideTheCardAndItsTopAndBottomBands) {
  TestApp t(kitScreen([](KitScreen& s) { s.runtime().create<OBJ_OVERLAY_NEW>(0, 0); }));
  t.frames(1);
  EXPECT_EQ(t.renderer().lastBackground(), (Color{229, 229, 229}));
  auto frame = rectsOf(t, Color{88, 193, 182});
  // The indexes below rely on the drawing order of the four rectangles. Together they leave x from
  // 50 to 526 open, the 476-wide card.
  ASSERT_EQ(frame.size(), 4u);
  // Left margin, right margin, top band, bottom band.
  EXPECT_FLOAT_EQ(frame[0]->x2, 50);
  EXPECT_FLOAT_EQ(frame[1]->x, 526);
  EXPECT_FLOAT_EQ(frame[2]->y2, 79);
  EXPECT_FLOAT_EQ(frame[3]->y, 1024 - 40);
  auto white = rectsOf(t, kWhite);
  ASSERT_EQ(white.size(), 2u);
  EXPECT_FLOAT_EQ(white[0]->y, 40);
  EXPECT_FLOAT_EQ(white[0]->y2, 90);
  EXPECT_FLOAT_EQ(white[1]->y, 1024 - 90);
  EXPECT_FLOAT_EQ(white[1]->y2, 1024 - 40);
  for (const DrawCall* c : white) {
    EXPECT_FLOAT_EQ(c->x, 50);
    EXPECT_FLOAT_EQ(c->x2, 526);
  }
}

// ---- the overlay list ----

class ProvaLista final : public OverlayListScreen {
 public:
  static constexpr const char* kName = "OBJ_PROVA_LISTA_TEST";
  // Order matters for the layout: the title takes the first place at 350 and is 60 high, so the
  // rows begin at 410. Fourteen rows of 80 then reach 1530, past the 1024 screen, which makes the
  // list scroll. finishList() comes once everything is in place.
  void create() override {
    buildOverlayFrame();
    look.buttonText = "CLOSE";
    addTitle("Sezione");
    for (int i = 0; i < 14; ++i) addRow("Riga numero " + std::to_string(i), 990);
    finishList();
  }
};

// `runs` is kept as a pointer inside the registered routine, so the caller's counter has to
// outlive the TestApp; the tests declare it first for that reason.
TestOptions listScreen(int* runs) {
  TestOptions o;
  o.firstRoom = kKitRoom;
  o.registerExtra = [runs](App& app) {
    app.runtime().registerClass<ProvaLista>(ProvaLista::kName);
    app.runtime().registerRoom(RoomInfo{kKitRoom, "ROOM_KIT_PROVA", ProvaLista::kName, 0, 0, kWhite});
    app.routines().add(990, "SCR_PROVA", [runs](App&, Instance*) { ++*runs; });
  };
  return o;
}

TEST(OverlayList, RowsStackFrom350AndTheTallListScrolls) {
  int runs = 0;
  TestApp t(listScreen(&runs));
  t.frames(1);
  auto rows = t.rt().instances(OBJ_ITEM_SETTING::kName);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_FLOAT_EQ(rows[0]->y, 350 + 60);  // under the title row
  EXPECT_FLOAT_EQ(rows[0]->x, 50 + 25);
  EXPECT_FLOAT_EQ(rows[1]->y - rows[0]->y, 80);  // one line of text: 30 + 50
  EXPECT_GT(t.rt().roomHeight(), 1024);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  EXPECT_NE(t.rt().instanceCount("OBJ_CHIUDI"), 0);
}

TEST(OverlayList, BottomButtonBoundsAndGates) {
  struct Case {
    const char* what;
    float x, y;
    int pulsanti;
    bool closes;
  };
  // The edges themselves do not count: x = 65 and y = 1024 - 125 = 899 miss, while x = 66 hits.
  // Rows are under the button too: row 6 spans 410 + 480 = 890 to 970, around the release at 934.
  const Case cases[] = {
      {"inside", 288, 1024 - 90, 1, true},
      {"on the left inset", 65, 1024 - 90, 1, false},
      {"just inside the left inset", 66, 1024 - 90, 1, true},
      {"on the top edge", 288, 1024 - 125, 1, false},
      {"while a drag locks taps", 288, 1024 - 90, 0, false},
  };
  for (const Case& c : cases) {
    int runs = 0;
    TestApp t(listScreen(&runs));
    t.frames(2);
    t.g().StanzaPrecedente = 24;
    t.g().PulsantiAttivi = c.pulsanti;
    t.release(c.x, c.y);
    t.frames(1);
    EXPECT_EQ(t.room() == 24, c.closes) << c.what;
    EXPECT_EQ(runs, 0) << c.what;  // a row under the bottom band never acts
  }
}

TEST(OverlayList, FixedStripAndBottomBandAreDrawnOverTheFrame) {
  int runs = 0;
  TestApp t(listScreen(&runs));
  t.frames(1);
  const DrawCall* label = t.text("CLOSE");
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->y, 1024 - 90);
  EXPECT_EQ(label->style.halign, HAlign::Center);
  auto pink = rectsOf(t, Color{221, 86, 130});
  ASSERT_FALSE(pink.empty());
  const DrawCall* button = pink[0];
  EXPECT_FLOAT_EQ(button->x, 65);
  EXPECT_FLOAT_EQ(button->y, 1024 - 125);
  EXPECT_FLOAT_EQ(button->y2, 1024 - 55);
  // The button comes after the frame's white bottom band, so it is not covered by it.
  const auto& frame = t.renderer().lastFrame();
  // Positions in the frame are the drawing order. The button is recognised by address, which works
  // because `pink` points into this same frame and no other frame has run since.
  std::size_t bandAt = 0, buttonAt = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    if (frame[i].kind == DrawCall::Kind::Rect && frame[i].color == kWhite && frame[i].y == 1024 - 90) bandAt = i;
    if (&frame[i] == button) buttonAt = i;
  }
  EXPECT_LT(bandAt, buttonAt);
}

// ---- the prompt card ----

TEST(PromptCard, GeometryAndButtonZones) {
  TestApp t(kitScreen([](KitScreen&) {}));
  // The card is a plain object here, not an instance in the room, so layout() must be called
  // before hit() has zones to compare with. The first zone runs from 400 to 682, a gap of 10
  // follows, and the second runs from 692 to 974. Both are narrower than the card: x = 60 and x =
  // 510 lie on the card but on no button.
  PromptCard card;
  card.layout(t.app());
  EXPECT_FLOAT_EQ(card.X, 50);
  EXPECT_FLOAT_EQ(card.W, 476);
  EXPECT_FLOAT_EQ(card.firstTop, 400);
  EXPECT_FLOAT_EQ(card.firstBottom - card.firstTop, 282);
  EXPECT_FLOAT_EQ(card.secondTop, 692);
  EXPECT_FLOAT_EQ(card.secondBottom - card.secondTop, 282);
  struct Case {
    float x, y;
    PromptCard::Button want;
  };
  const Case cases[] = {
      {288, 500, PromptCard::kFirst},  {288, 800, PromptCard::kSecond}, {288, 687, PromptCard::kNone},  // the gap
      {510, 500, PromptCard::kNone},   {495, 500, PromptCard::kFirst},  {60, 500, PromptCard::kNone},   // x edges
      {288, 400, PromptCard::kNone},   {288, 300, PromptCard::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(card.hit(c.x, c.y), c.want) << c.x << "," << c.y;
}

}  // namespace
