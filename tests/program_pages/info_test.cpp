/*
 * Checks the program information screen and the weekly frequency screen: which days count as
 * training, the texts in each language, the layout when a text is long, and the ways out. The
 * program code and the opener are put in globals before the room opens, and the results are read
 * from the instances and from the last drawn frame. Colours are not taken from constants: the fill
 * is read from the source of the plate picture and compared with the text drawn on it. Several
 * tests run the same checks on both screens, since they show the same week.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "core/screen_table.h"
#include "programs/obj_info_new.h"
#include "program_pages_support.h"

namespace {

// Both globals must be in place before the room opens: one selects the program to show, the other
// is the room that closing returns to.
void openInfo(TestApp& t, const std::string& program, ScreenId opener) {
  t.g().GlobalProgrammaCorrente = program;
  t.g().StanzaPrecedente = opener;
  openRoom(t, ROOM_INFO_NEW);
}

TEST(ProgramInfo, TrainingDaysAreOnlyThoseMarkedOne) {
  auto t = fixtureApp();
  openInfo(*t, "PV", ROOM_MAIN_PROGRAMMA);
  ASSERT_EQ(t->room(), ROOM_INFO_NEW);
  auto* s = only<OBJ_INFO_NEW>(*t);
  ASSERT_NE(s, nullptr);
  // Monday .. Sunday = 1, 2, 1, 0, 1, "yes", 1: only the ones train.
  EXPECT_EQ(s->frequenza(), (std::array<int, 7>{1, 2, 1, 0, 1, 0, 1}));
  // Four of the seven values equal 1. Tuesday's 2 is kept as a number but still gets a free plate,
  // and the text "yes" reads as 0.
  EXPECT_EQ(spritesNamed(*t, kSprPlaccaAllenamento).size(), 4u);
  EXPECT_EQ(spritesNamed(*t, kSprPlaccaLibera).size(), 3u);
  // Left column Monday, Wednesday, Friday, Sunday; right column Tuesday, Thursday, Saturday.
  const DrawCall* monday = t->text("Monday");
  const DrawCall* sunday = t->text("Sunday");
  const DrawCall* tuesday = t->text("Tuesday");
  ASSERT_TRUE(monday && sunday && tuesday);
  EXPECT_EQ(monday->x, sunday->x);
  // Sunday is the fourth plate of the left column, three steps below Monday; a step is a plate of
  // 60 and a gap of 10.
  EXPECT_EQ(sunday->y - monday->y, 3 * 70);
  EXPECT_EQ(tuesday->y, monday->y);
  EXPECT_GT(tuesday->x, t->g().Larghezza / 2);
  EXPECT_TRUE(t->hasText("Three days."));
  EXPECT_TRUE(t->hasText("A test program."));
  EXPECT_TRUE(t->hasText("FREQUENCY"));
  EXPECT_TRUE(t->hasText("INFORMATIONS"));
  EXPECT_EQ(t->rt().roomHeight(), 1024);
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
}

// A program without these sections must still open: the week falls back to seven free days and the
// description to a placeholder text.
TEST(ProgramInfo, MissingSectionsShowFreeDaysAndNoText) {
  auto t = fixtureApp();
  openInfo(*t, "PNOFREQ", ROOM_MAIN_PROGRAMMA);
  EXPECT_EQ(spritesNamed(*t, kSprPlaccaAllenamento).size(), 0u);
  EXPECT_EQ(spritesNamed(*t, kSprPlaccaLibera).size(), 7u);
  EXPECT_TRUE(t->hasText("NessunTesto"));
}

// The fill colour of a one-colour picture, read from its SVG file.
std::optional<Color> pictureFill(TestApp& t, std::string_view name) {
  // The match refers to characters of the searched string, so the text is kept in a named variable
  // for as long as m is used.
  std::smatch m;
  const std::string text = t.pictureSource(name);
  // Takes the first fill written as six hex digits in double quotes; any other notation gives no
  // value. The pattern also ensures that stoul below gets valid digits.
  if (!std::regex_search(text, m, std::regex("fill=\"#([0-9a-fA-F]{6})\""))) return std::nullopt;
  // The digits hold red, green and blue from high to low: 757575 splits into 0x75 three times.
  const unsigned v = static_cast<unsigned>(std::stoul(m[1].str(), nullptr, 16));
  return Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>((v >> 8) & 0xff),
               static_cast<std::uint8_t>(v & 0xff)};
}

// Contrast ratio of two colours (relative luminance, sRGB).
double contrast(Color a, Color b) {
  auto lum = [](Color c) {
    // Turns a stored channel value into linear light, with a straight segment for the darkest
    // values, before the three are weighted.
    auto ch = [](std::uint8_t v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
  };
  const double la = lum(a), lb = lum(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
  // the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ProgramInfo, DayNamesReadOnTheirPlates) {
  // PV trains on Monday, Wednesday, Friday and Sunday; the other days are free.
  for (const char* lingua : {"it", "es", "en"}) {
    auto t = fixtureApp("", lingua);
    openInfo(*t, "PV", ROOM_MAIN_PROGRAMMA);
    // The names come from the app's own text routine, so the labels searched for are those of the
    // chosen language.
    const auto giorni = SCR_TXT_PROGRAMMA_FREQUENZA(lingua).giorni;
    for (int d = 0; d < 7; ++d) {
      // Index 0 is Monday, so the even indexes are exactly the four training days of this program.
      const char* plate = d % 2 == 0 ? kSprPlaccaAllenamento : kSprPlaccaLibera;
      const std::optional<Color> fill = pictureFill(*t, plate);
      ASSERT_TRUE(fill.has_value()) << plate;
      const DrawCall* name = t->text(giorni[d]);
      ASSERT_NE(name, nullptr) << giorni[d];
      // The text colour is the one actually drawn, and the fill is that of the plate expected for
      // the day, so changing either can break the limit.
      EXPECT_GE(contrast(name->style.color, *fill), 4.0) << giorni[d] << " on " << plate;
    }
  }
}

// The "fr" case stands for a language without texts of its own and must show the English ones.
TEST(ProgramInfo, TextsFollowTheLanguage) {
  struct Case {
    const char* lingua;
    const char* freq;
    const char* info;
    const char* wednesday;
  } cases[] = {{"it", "FREQUENZA", "INFORMAZIONI", "Mercoledì"},
               {"es", "FREQUENCIA", "INFORMACIÓN", "Miércoles"},
               {"fr", "FREQUENCY", "INFORMATIONS", "Wednesday"}};
  for (const Case& c : cases) {
    auto t = fixtureApp("", c.lingua);
    openInfo(*t, "PV", ROOM_MAIN_PROGRAMMA);
    EXPECT_TRUE(t->hasText(c.freq)) << c.lingua;
    EXPECT_TRUE(t->hasText(c.info)) << c.lingua;
    EXPECT_TRUE(t->hasText(c.wednesday)) << c.lingua;
  }
  auto es = fixtureApp("", "es");
  openInfo(*es, "PV", ROOM_MAIN_PROGRAMMA);
  EXPECT_TRUE(es->hasText("Programa de prueba."));
  EXPECT_FALSE(es->hasText("Three days."));  // no Spanish message: empty
}

TEST(ProgramInfo, LongDescriptionMakesTheScreenTallerOnce) {
  auto t = fixtureApp();
  openInfo(*t, "PLONG", ROOM_MAIN_PROGRAMMA);
  auto* s = only<OBJ_INFO_NEW>(*t);
  ASSERT_NE(s, nullptr);
  // Makes sure the fixture text is long enough to need more than the usual 1024; otherwise the
  // checks below would prove nothing.
  ASSERT_GT(706 + s->descriptionHeight(), 1024);
  // The cast drops a fraction of the measured height, as the room height is a whole number.
  EXPECT_EQ(t->rt().roomHeight(), static_cast<int>(706 + s->descriptionHeight()));
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Growing the room must not leave a second copy of the screen object behind.
  EXPECT_EQ(t->rt().instanceCount("OBJ_INFO_NEW"), 1);
  t->drag(300, 800, 300, 300, 10);
  t->frames(30);
  EXPECT_GT(t->rt().camera().y, 0);
}

// A frequency message longer than two lines pushes the plates and the description down instead
// of running under the plates, on both frequency screens.
TEST(ProgramInfo, LongFrequencyMessageIsNotCoveredByThePlates) {
  const std::string message =
      "Four workouts a week: Monday, Tuesday, Thursday and Saturday. On rest days, go for a walk or do some "
      "light stretching so that your legs stay loose for the next session.";
  for (ScreenId room : {ROOM_INFO_NEW, ROOM_PROGRAMMA_FREQUENZA}) {
    auto t = fixtureApp();
    t->g().GlobalProgrammaCorrente = "PMSG";
    t->g().StanzaPrecedente = ROOM_MAIN_PROGRAMMA;
    openRoom(*t, room);
    const DrawCall* text = t->text(message);
    // Days the message does not name, so their plates are found by their labels.
    const DrawCall* wednesday = t->text("Wednesday");
    const DrawCall* sunday = t->text("Sunday");
    ASSERT_TRUE(text && wednesday && sunday) << room;
    // The text's y is treated as its top edge, so adding the measured height gives the bottom of
    // the wrapped message.
    const float messageBottom = text->y + t->renderer().textHeight(message, text->style);
    float platesTop = 0, plateH = 0;
    // The two screens solve the problem differently: this one keeps plates of 60 and moves
    // everything down, the other makes its plates lower. Which object is present decides the
    // branch.
    if (auto* s = only<OBJ_INFO_NEW>(*t)) {
      platesTop = s->platesTop();
      plateH = 60;
      ASSERT_GT(s->messageShift(), 0);
      // The description moves with the plates, and the screen grows by the same amount.
      const DrawCall* info = t->text("INFORMATIONS");
      ASSERT_TRUE(info);
      EXPECT_EQ(info->y, 545 + s->messageShift());
      // Four plates and three gaps take 4 * 60 + 30 = 270, and the description heading must start
      // below them.
      EXPECT_GE(info->y, platesTop + 4 * plateH + 3 * 10);
    } else {
      auto* f = only<OBJ_PROGRAMMA_FREQUENZA>(*t);
      ASSERT_NE(f, nullptr);
      platesTop = f->platesTop();
      plateH = f->plateHeight();
      // 164 is the plate height with a short message, as the close plate test shows; a long one
      // must make it smaller.
      ASSERT_LT(plateH, 164);
      // Sunday's plate still ends above the close plate.
      EXPECT_LE(platesTop + 4 * plateH + 3 * 10, t->g().Altezza - 113);
    }
    EXPECT_LE(messageBottom, platesTop) << room;
    // Labels sit at the middle of their plate, and Wednesday is second in its column: with plates
    // of 60 that is 60 + 10 + 30 = 100 below the top.
    EXPECT_EQ(wednesday->y, platesTop + plateH + 10 + plateH / 2) << room;
    // Sunday is fourth, so three full steps come first: 210 + 30 = 240 with plates of 60.
    EXPECT_EQ(sunday->y, platesTop + 3 * (plateH + 10) + plateH / 2) << room;
  }
}

TEST(ProgramInfo, CloseAndBackReturnToTheOpener) {
  // Two openers and two ways out give four runs, which shows that the return room comes from the
  // opener and is not fixed.
  for (ScreenId opener : {ROOM_MAIN_PROGRAMMA, ROOM_MAIN_GIORNO_SINGOLO}) {
    for (bool useBack : {false, true}) {
      auto t = fixtureApp();
      openInfo(*t, "PV", opener);
      if (useBack) {
        t->back();
      } else {
        // The close button is tapped just inside the right edge of the overlay, which reaches
        // GlobalMezzoOverlay to each side of the centre.
        t->tap(static_cast<float>(t->g().Larghezza / 2 + t->g().GlobalMezzoOverlay - 5), 45);
      }
      t->frames(40);
      EXPECT_EQ(t->room(), opener) << opener << (useBack ? " back" : " close");
    }
  }
}

// A rest day's plate has one colour wherever the week shows, and the heading reads whole on the
// frame's white strip or on the page below it, never across their edge.
TEST(WeeklyFrequency, RestDaysAndHeadingLookAsOnProgramInformation) {
  constexpr float kStripTop = 40, kStripBottom = 90;
  for (ScreenId room : {ROOM_INFO_NEW, ROOM_PROGRAMMA_FREQUENZA}) {
    auto t = fixtureApp();
    t->g().GlobalProgrammaCorrente = "PV";
    t->g().StanzaPrecedente = ROOM_MAIN_PROGRAMMA;
    openRoom(*t, room);
    for (const char* day : {"Tuesday", "Thursday", "Saturday"}) {  // PV's rest days
      const DrawCall* label = t->text(day);
      ASSERT_NE(label, nullptr) << room << " " << day;
      const DrawCall* plate = nullptr;
      // For a stretched sprite x2 and y2 are used as width and height, not as a second corner. The
      // plate is the sprite that contains the label's position; the last match wins, which is the
      // one drawn on top.
      for (const DrawCall& d : t->renderer().lastFrame())
        if (d.kind == DrawCall::Kind::SpriteStretched && d.screenX < label->screenX &&
            d.screenX + d.x2 > label->screenX && d.screenY < label->screenY && d.screenY + d.y2 > label->screenY)
          plate = &d;
      ASSERT_NE(plate, nullptr) << room << " " << day;
      const std::optional<Color> fill = pictureFill(*t, plate->name);
      ASSERT_TRUE(fill.has_value()) << plate->name;
      EXPECT_EQ(*fill, (Color{0x75, 0x75, 0x75})) << room << " " << day << " on " << plate->name;
    }
    const DrawCall* heading = t->text("FREQUENCY");
    ASSERT_NE(heading, nullptr) << room;
    const TextBox b = t->renderer().box(*heading);
    // A heading from 45 to 85 or from 95 to 130 passes; one from 80 to 100 would cross the edge at
    // 90 and fails.
    EXPECT_TRUE((b.top >= kStripTop && b.bottom <= kStripBottom) || b.top >= kStripBottom)
        << room << ": heading from " << b.top << " to " << b.bottom;
  }
}

TEST(WeeklyFrequency, ClosePlateBandReturns) {
  auto t = fixtureApp();
  t->g().GlobalProgrammaCorrente = "PV";
  t->g().StanzaPrecedente = ROOM_MAIN_PROGRAMMA;
  openRoom(*t, ROOM_PROGRAMMA_FREQUENZA);
  auto* s = only<OBJ_PROGRAMMA_FREQUENZA>(*t);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->plateHeight(), 164);
  EXPECT_EQ(spritesNamed(*t, kSprPlaccaLibera).size(), 3u);
  EXPECT_TRUE(t->hasText("CLOSE"));
  const float c = static_cast<float>(t->g().Larghezza / 2), a = static_cast<float>(t->g().Altezza);
  // Open bounds: the band's edges do nothing.
  for (auto [x, y] : {std::pair{c + 177, a - 100}, std::pair{c, a - 185}, std::pair{c, a - 53}}) {
    t->tap(x, y);
    t->frames(2);
    EXPECT_EQ(t->room(), ROOM_PROGRAMMA_FREQUENZA) << x << "," << y;
  }
  // Just inside the band: 176 from the centre where 177 is the edge, and one above the bottom edge
  // at 54.
  t->tap(c - 176, a - 54);
  t->frames(2);
  EXPECT_EQ(t->room(), ROOM_MAIN_PROGRAMMA);
}

TEST(WeeklyFrequency, OldTapRoutinesSplitTheBand) {
  auto t = fixtureApp();
  openRoom(*t, ROOM_MAIN_HOME);
  t->rt().camera().y = 0;
  // Any value other than the camera's 0 would do: it shows below that the accepted tap overwrote
  // GlobalYview with the camera position.
  t->g().GlobalYview = 77;
  EXPECT_FALSE(SCR_PREMI_INFO_PROGRAMMAold(t->app(), 100, 119));  // on the band's edge
  EXPECT_FALSE(SCR_PREMI_FREQUENZA_PROGRAMMAold(t->app(), 100, 150));  // left half
  // The two routines share one band: x 100 belongs to the information half and x 300 to the
  // frequency half. The result tells whether the tap was taken.
  EXPECT_TRUE(SCR_PREMI_INFO_PROGRAMMAold(t->app(), 100, 150));
  EXPECT_EQ(t->g().GlobalYview, 0);
  EXPECT_FALSE(SCR_PREMI_INFO_PROGRAMMAold(t->app(), 300, 150));
  EXPECT_TRUE(SCR_PREMI_FREQUENZA_PROGRAMMAold(t->app(), 300, 150));
  // The room changes while frames run, not inside the call, so the result is checked only after
  // two of them.
  t->frames(2);
  EXPECT_EQ(t->room(), ROOM_PROGRAMMA_FREQUENZA);
}

}  // namespace
