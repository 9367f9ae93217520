/*
 * Checks the fixed weekly diet: a week room with seven rows, a day room with six plates, and the
 * information screen opened from the week's header. The routine SCR_VECCHIA_DIETA opens the week;
 * a tapped row starts an animation and leads to the day room, which picks its texts by
 * GlobalGiornoDieta. That value stays an Italian weekday in every language tested, and only the
 * displayed names are translated. Expected texts therefore come from the Italian section of the
 * file for the chosen language.
 */
#include <gtest/gtest.h>

#include "diet_support.h"
#include "kit/transitions.h"
#include "platform/ini_file.h"
#include "tracking_diet/diet_files.h"
#include "tracking_diet/diet_week.h"
#include "tracking_diet/obj_dieta_giorno.h"
#include "tracking_diet/obj_dieta_settimana.h"

namespace {

constexpr ScreenId kWeek = ROOM_DIETA_SETTIMANA;
constexpr ScreenId kLegacyDay = ROOM_DIETA_GIORNO;
constexpr float kFirstRowY = 435;  // 79 + HeaderH + 35 + 250
// Row d starts at 435 + 105 * d, so the seventh is at 1065, below the first 1024 of a page that is
// 1205 high.
constexpr float kRowStep = 105;

// The week as its only opener opens it.
std::unique_ptr<TestApp> legacyWeek(const std::string& lingua = "en") {
  auto t = dietApp(lingua);
  // A different programme is current beforehand, so the first test can tell that the routine
  // replaces it with "ProgDietaSemplice".
  t->g().GlobalProgrammaCorrente = "P73";
  EXPECT_TRUE(t->app().routines().run("SCR_VECCHIA_DIETA", t->app(), nullptr));
  t->frames(10);
  return t;
}

// Row 0 is Monday. The tap lands 45 below the top of the row, for row 2 at 435 + 210 + 45 = 690 in
// the content, and the day room may take up to 60 frames to appear.
void openWeekday(TestApp& t, int row) {
  tapContent(t, 200, kFirstRowY + row * kRowStep + 45);
  EXPECT_TRUE(t.runUntilRoom(kLegacyDay, 60));
  t.frames(10);
}

// The language selects the file and the day selects the section, so day must be the Italian name
// even for Spanish texts.
std::string legacyText(const std::string& lingua, const std::string& day, const std::string& key) {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(TestApp::shippedData() / legacyDietFile(kDietaSemplice, lingua));
  return ini.readText(day, key, "");
}

}  // namespace

TEST(DietLegacy, TheOpenerShowsTheFixedWeekKeyedByItalianWeekdays) {
  auto t = legacyWeek();
  ASSERT_EQ(t->room(), kWeek);
  EXPECT_EQ(t->g().GlobalProgrammaCorrente, "ProgDietaSemplice");
  EXPECT_EQ(t->g().GlobalTitoloProgramma, "");  // no information file ships for it
  EXPECT_EQ(t->g().GlobaMusicaCorrente, "");
  EXPECT_EQ(t->rt().roomHeight(), 1205);
  EXPECT_EQ(t->g().StanzaPrecedente, ROOM_MAIN_HOME);
  const auto rows = all<OBJ_ITEM_DIETA_GIORNO>(*t);
  // Fatal, because the loop below indexes all seven rows.
  ASSERT_EQ(rows.size(), 7u);
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(rows[d]->GiornoDieta, kGiorniItaliani[d]);
    EXPECT_EQ(rows[d]->RoomTarget, kLegacyDay);
    EXPECT_FLOAT_EQ(rows[d]->y, kFirstRowY + d * kRowStep);
  }
  EXPECT_TRUE(t->hasText("Weekly Supply"));
}

TEST(DietLegacy, ASpanishWednesdayShowsItsSixPlatesFromTheItalianSection) {
  auto t = legacyWeek("es");
  EXPECT_TRUE(t->hasText("Miércoles"));
  openWeekday(*t, 2);
  // The label tapped was Spanish, yet the stored key is Italian; storing the translated name would
  // miss the section in the file.
  EXPECT_EQ(t->g().GlobalGiornoDieta, "Mercoledì");
  auto* day = t->rt().find<OBJ_DIETA_GIORNO>();
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->bandText(), "Ejemplo de dieta: Miércoles");
  EXPECT_TRUE(t->hasText("Ejemplo de dieta: Miércoles"));
  // Keys and titles run in plate order. The two snacks have separate keys but share one title, so
  // only their texts tell them apart.
  const char* keys[6] = {"Consiglio", "Colazione", "SpuntinoMattina", "Pranzo", "SpuntinoPomeriggio", "Cena"};
  const char* titles[6] = {"CONSEJO", "DESAYUNO", "TENTEMPIÉ", "ALMUERZO", "TENTEMPIÉ", "CENA"};
  // The page is a fixed 900 plus the heights of the six plates, summed here to be compared with
  // what the screen measured.
  double height = 900;
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(day->plates()[p].text, legacyText("es", "Mercoledì", keys[p])) << keys[p];
    EXPECT_EQ(day->plates()[p].title, titles[p]);
    height += day->plates()[p].height;
  }
  EXPECT_EQ(day->measuredHeight(), height);
  EXPECT_EQ(t->rt().roomHeight(), static_cast<int>(height));
  EXPECT_EQ(t->rt().instanceCount("OBJ_SCROLL_MAIN_DELAY"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_BARRA_SU"), 1);
  EXPECT_EQ(t->rt().instanceCount("OBJ_BACK"), 1);
  // A one-line plate is one line height + 85 high: the tip's title sits 40 above its text.
  const DrawCall* tip = exactText(*t, legacyText("es", "Mercoledì", "Consiglio"));
  const DrawCall* title = exactText(*t, "CONSEJO");
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(tip->y - title->y, 40);
}

TEST(DietLegacy, TheBottomBandReturnsAtOnceTheArrowSlidesAndADragDoesNeither) {
  for (const char* way : {"band", "arrow", "drag", "key"}) {
    // Each way gets its own app, since three of the four leave the day room.
    auto t = legacyWeek();
    openWeekday(*t, 0);
    const std::string w = way;
    if (w == "band") {
      t->tap(200, 1024 - 50);
      t->frames(1);
      // One frame after the tap the week is already showing, with no slide object in between; the
      // arrow below must create one and may take up to 60 frames.
      EXPECT_EQ(t->rt().find<OBJ_ANIMA_BACK>(), nullptr);
      EXPECT_EQ(t->room(), kWeek);
    } else if (w == "arrow") {
      t->tap(40, 79 + 35);
      EXPECT_NE(t->rt().find<OBJ_ANIMA_BACK>(), nullptr);
      EXPECT_TRUE(t->runUntilRoom(kWeek, 60));
    } else if (w == "drag") {
      // Ends on the very point the "band" case taps, so only the movement before the release can
      // make the difference.
      t->drag(200, 300, 200, 1024 - 50, 3);  // a fast drag down that ends in the band
      t->frames(3);
      EXPECT_EQ(t->room(), kLegacyDay);
    } else {
      t->back();
      EXPECT_TRUE(t->runUntilRoom(kWeek, 5));
    }
  }
}

TEST(DietLegacy, ADayThatIsNoWeekdayShowsAHolidayWithoutText) {
  struct Case {
    std::string lingua, band;
  } cases[] = {{"en", "Sample Plan: HOLIDAY"}, {"it", "Esempio Dieta: FESTA"}, {"es", "Ejemplo de dieta: FIESTA"}};
  for (const Case& c : cases) {
    auto t = dietApp(c.lingua);
    t->g().GlobalProgrammaCorrente = "ProgDietaSemplice";
    // Matches no weekday name, so the band falls back to the holiday label and each plate to the
    // placeholder text.
    t->g().GlobalGiornoDieta = "3";
    t->rt().gotoRoom(kLegacyDay);
    t->frames(5);
    auto* day = t->rt().find<OBJ_DIETA_GIORNO>();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->bandText(), c.band);
    for (const auto& p : day->plates()) EXPECT_EQ(p.text, "NessunaDescrizione");
  }
  // The lookup goes from the Italian name to the chosen language, and for "it" it gives the name
  // back unchanged.
  EXPECT_EQ(SCR_TXT_GIORNI_MULTI("Sabato", "en"), "Saturday");
  EXPECT_EQ(SCR_TXT_GIORNI_MULTI("Domenica", "es"), "Domingo");
  EXPECT_EQ(SCR_TXT_GIORNI_MULTI("Lunedì", "it"), "Lunedì");
}

TEST(DietLegacy, TheHeaderButtonOpensTheInformationAndEveryWayOutReturnsToTheWeek) {
  for (const char* way : {"close", "circle", "key"}) {
    auto t = legacyWeek();
    t->tap(409, 150);
    ASSERT_TRUE(t->runUntilRoom(ROOM_DIETA_INFO, 60));
    // The information screen must remember this week and not the hub, or its three exits would
    // lead to the wrong room.
    EXPECT_EQ(t->g().StanzaPrecedente, kWeek);
    t->frames(15);
    const std::string w = way;
    if (w == "close") t->tap(static_cast<float>(t->g().Larghezza / 2), static_cast<float>(t->g().Altezza - 90));
    // Aims 5 left of the point that lies GlobalMezzoOverlay to the right of the screen's centre.
    if (w == "circle") t->tap(static_cast<float>(t->g().Larghezza / 2 + t->g().GlobalMezzoOverlay - 5), 45);
    if (w == "key") t->back();
    ASSERT_TRUE(t->runUntilRoom(kWeek, 10)) << way;
  }
}

TEST(DietLegacy, OnceARowStartsItsDayNothingElseOnTheWeekTakesATap) {
  auto t = legacyWeek();
  tapContent(*t, 200, kFirstRowY + 45);
  ASSERT_EQ(t->rt().instanceCount(OBJ_ANIMA_GIORNO_DIETA::kName), 1);
  // tap() takes screen positions, so the scroll offset is read after the first tap and subtracted
  // from the second row's place in the content.
  const float cam = t->rt().camera().y;
  t->tap(200, kFirstRowY + kRowStep + 45 - cam);
  t->tap(409, 150);
  // Still one animation: the second row started none of its own, and the header button started no
  // overlay.
  EXPECT_EQ(t->rt().instanceCount(OBJ_ANIMA_GIORNO_DIETA::kName), 1);
  EXPECT_EQ(t->rt().instanceCount(OBJ_ANIMA_OVERLAY::kName), 0);
  ASSERT_TRUE(t->runUntilRoom(kLegacyDay, 60));
  // The key still belongs to the first row, so the ignored tap did not overwrite it either.
  EXPECT_EQ(t->g().GlobalGiornoDieta, "Lunedì");
}
