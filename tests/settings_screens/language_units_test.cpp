// The language and units screens: the tick, each choice stored and followed by the app, CLOSE,
// and the hidden switch into debug mode.
#include "settings/obj_cambia_lingua.h"
#include "settings/obj_cambia_unita.h"
#include "settings/obj_setting.h"
#include "settings_support.h"

using namespace settings_test;

namespace {

// Reaches the language and units screens through the settings list, taps rows, and compares the
// running globals, the stored InfoBase keys and the ticks. A choice updates both the global and
// the store while the screen stays open with its tick moved. Separately, releases on these screens
// count toward a threshold from the build settings, which flips GlobalDebug and the performance
// overlay; on the language screen a choice or a new visit restarts that count. The stored files
// and the settings file are read at launch, so tests prepare them before starting the app.
void openFromSettings(TestApp& t, ScreenId screen, ScreenId main = ROOM_MAIN_HOME) {
  openSettingsFromHome(t, main);
  const TxtSetting txt = SCR_TXT_SETTING(t.g().GlobalLingua);
  // The row is found by its shown text, so the label has to come from the app's current language.
  tapRow(t, screen == ROOM_CAMBIA_LINGUA ? txt.TxtCambiaLingua : txt.TxtCambiaUnita);
  // A fatal assertion leaves just this helper, which must return void for it to compile; the
  // calling test runs on.
  ASSERT_TRUE(t.runUntilRoom(screen, 5));
  t.frames(2);
}

std::vector<std::string> ticked(TestApp& t) {
  std::vector<std::string> out;
  for (Instance* i : t.rt().instances("OBJ_ITEM_SETTING")) {
    auto* r = static_cast<OBJ_ITEM_SETTING*>(i);
    // Collecting the labels lets a test tell no tick, one tick and several apart.
    if (r->IconaDestra == OBJ_ITEM_SETTING::kTick) out.push_back(r->TestoItem);
  }
  return out;
}

// `n` releases where no row or button lies: taps on the plate and, every third one, a drag.
void releaseOnThePlate(TestApp& t, int n) {
  for (int i = 0; i < n; ++i) {
    // Mixes both kinds of release, each counting once: for n = 11 the drags are at i = 2, 5 and 8,
    // and for n = 1 there is a single tap.
    if (i % 3 == 2)
      t.drag(200, 150, 260, 250, 3);
    else
      t.tap(150, 200);
    t.frames(1);
  }
}

}  // namespace

TEST(LanguageScreen, TicksTheDeviceLanguageWhenNoneIsStoredAndStoresItWhenChosen) {
  TestApp t(on(PlatformKind::Desktop, "es"));
  ASSERT_TRUE(t.startUp());
  ASSERT_EQ(t.g().GlobalLingua, "es");
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "GlobalLingua").has_value());
  openFromSettings(t, ROOM_CAMBIA_LINGUA);
  EXPECT_EQ(labels(t), (std::vector<std::string>{"Idioma", "English", "Italiano", "Español"}));
  EXPECT_EQ(ticked(t), std::vector<std::string>{"Español"});
  // This row is already ticked from the device language, yet choosing it is what first puts a
  // value in the store.
  tapRow(t, "Español");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalLingua"), "es");
}

TEST(LanguageScreen, SpanishIsStoredAsTextAndTheAppFollowsItAfterClose) {
  const auto save =
      std::filesystem::temp_directory_path() / ("vivakor-settings-lang-" + std::to_string(::getpid()));
  // The process id keeps parallel runs apart, and clearing the folder first stops leftovers of an
  // earlier run from passing as a stored choice.
  std::filesystem::remove_all(save);
  {
    TestOptions o = on();
    o.saveDir = save;
    TestApp t(o);
    ASSERT_TRUE(t.startUp());
    openFromSettings(t, ROOM_CAMBIA_LINGUA);
    EXPECT_EQ(ticked(t), std::vector<std::string>{"English"});
    tapRow(t, "Español");
    EXPECT_EQ(t.g().GlobalLingua, "es");
    EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalLingua"), "es");
    EXPECT_EQ(t.room(), ROOM_CAMBIA_LINGUA);
    EXPECT_EQ(labels(t), (std::vector<std::string>{"Idioma", "English", "Italiano", "Español"}));
    EXPECT_EQ(ticked(t), std::vector<std::string>{"Español"});
    EXPECT_TRUE(t.hasText("CIERRA"));

    // The ticked row still writes.
    t.writeIni("Data_1.ini", "InfoBase", "GlobalLingua", "it");
    // The store now says "it" while the screen still ticks Español, so reading "es" back proves a
    // fresh write.
    tapRow(t, "Español");
    EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalLingua"), "es");

    tapClose(t);
    ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
    t.frames(3);
    EXPECT_TRUE(t.hasText("INICIO")) << "the side menu in Spanish";
    EXPECT_TRUE(t.hasText("CONSEJOS"));
  }
  {
    // The device language differs from the stored one, so "es" can come only from the save folder
    // shared with the first app.
    TestOptions o = on(PlatformKind::Desktop, "en");
    o.saveDir = save;
    TestApp next(o);
    ASSERT_TRUE(next.startUp());
    EXPECT_EQ(next.g().GlobalLingua, "es") << "the stored choice wins over the device language";
  }
  std::filesystem::remove_all(save);
}

TEST(LanguageScreen, AStoredCodeOtherThanTheThreeTicksEnglishAsTheTextsShowIt) {
  TestApp t(on(PlatformKind::Desktop, "it"));
  t.writeIni("Data_1.ini", "InfoBase", "GlobalLingua", "fr");  // damaged, or from an older version
  ASSERT_TRUE(t.startUp());
  ASSERT_EQ(t.g().GlobalLingua, "fr");
  openFromSettings(t, ROOM_CAMBIA_LINGUA);
  // The device is Italian, so the heading "Language" shows that an unknown code falls back to
  // English and not to the device language.
  EXPECT_EQ(labels(t), (std::vector<std::string>{"Language", "English", "Italiano", "Español"}));
  EXPECT_EQ(ticked(t), std::vector<std::string>{"English"});
}

TEST(LanguageScreen, CloseGoesHomeEvenWhenOpenedOverAnotherScreen) {
  TestApp t(on(PlatformKind::Desktop, "it"));
  ASSERT_TRUE(t.startUp());
  t.rt().gotoRoom(ROOM_MAIN_RISORSE);
  t.frames(3);
  // Plants a room below so that a close following it would end there instead of at home; the units
  // screen does follow it.
  t.g().StanzaPrecedente = ROOM_MAIN_RISORSE;
  t.rt().gotoRoom(ROOM_CAMBIA_LINGUA);
  t.frames(3);
  EXPECT_EQ(labels(t), (std::vector<std::string>{"Lingua", "Inglese", "Italiano", "Spagnolo"}));
  tapClose(t);
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
}

TEST(UnitsScreen, NoTickUntilChosenThenEachRowIsStoredAndTicked) {
  for (const char* start : {"none", "KgCmTemp", "LbFtInTemp"}) {
    SCOPED_TRACE(start);
    TestApp t(on());
    ASSERT_TRUE(t.startUp());
    // Set after start-up, which could load another value, and before the screen builds its ticks.
    // "KgCmTemp" is not the "KgCm" that a tap stores, so no row matches.
    t.g().QualeUnita = start;
    openFromSettings(t, ROOM_CAMBIA_UNITA);
    EXPECT_EQ(labels(t),
              (std::vector<std::string>{"Edit Units", "Pounds - Feet/Inches", "Kilograms - Centimeters"}));
    EXPECT_TRUE(ticked(t).empty());
  }
  TestApp t(on(PlatformKind::Desktop, "it"));
  ASSERT_TRUE(t.startUp());
  openFromSettings(t, ROOM_CAMBIA_UNITA, ROOM_ELENCO_ESERCIZI);
  // The final check depends on this: CLOSE should lead to the screen the settings were opened
  // from, not simply home.
  ASSERT_EQ(t.g().StanzaPrecedente, ROOM_ELENCO_ESERCIZI);
  for (auto [label, stored] :
       {std::pair{"Libbre - Piedi/Pollici", "LbFtIn"}, {"Chili - Centimetri", "KgCm"}}) {
    tapRow(t, label);
    EXPECT_EQ(t.g().QualeUnita, stored);
    EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "QualeUnita"), stored);
    // Comparing the whole list shows that the tick moved and was not just added to the second row.
    EXPECT_EQ(ticked(t), std::vector<std::string>{label});
  }
  tapClose(t);
  EXPECT_TRUE(t.runUntilRoom(ROOM_ELENCO_ESERCIZI, 5)) << "CLOSE returns to the screen below";
}

TEST(HiddenSwitch, TheLanguageScreenCountsEveryReleaseAndFlipsDebugModeAtItsThreshold) {
  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  const int n = t.app().settings().languageSwitchTaps;
  ASSERT_GE(n, 10);
  ASSERT_LE(n, 99);
  ASSERT_EQ(t.g().GlobalDebug, 1);
  openFromSettings(t, ROOM_CAMBIA_LINGUA);
  // A reference, so the messages that arrive later show up in it; the list is never cleared and
  // the expectations below grow with it.
  auto& shown = t.fakes().messages->shown;

  releaseOnThePlate(t, n - 1);
  EXPECT_TRUE(shown.empty());
  releaseOnThePlate(t, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(n), "Debug 0"}));
  EXPECT_EQ(t.g().GlobalDebug, 0);
  EXPECT_FALSE(t.rt().performanceOverlay());
  // The counter returns to 0 at the flip, so the next one takes a full n releases again.
  EXPECT_EQ(t.rt().find<OBJ_CAMBIA_LINGUA>()->Toucher, 0);

  // Twice on one visit switches it back.
  releaseOnThePlate(t, n);
  EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(n), "Debug 0", std::to_string(n), "Debug 1"}));
  EXPECT_EQ(t.g().GlobalDebug, 1);
  EXPECT_TRUE(t.rt().performanceOverlay());
  EXPECT_EQ(t.g().VisualDebug, 1) << "visual debug is not touched";
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "GlobalDebug").has_value()) << "for this run only";
}

TEST(HiddenSwitch, AChoiceOrComingBackStartsTheCountAgain) {
  TestApp t(on(PlatformKind::Android));
  ASSERT_TRUE(t.startUp());
  const int n = t.app().settings().languageSwitchTaps;
  t.rt().gotoRoom(ROOM_CAMBIA_LINGUA);
  t.frames(3);
  // With n = 10 this makes 8 releases and the row tap the ninth; the 9 that follow would pass the
  // threshold if the choice had not restarted the count.
  releaseOnThePlate(t, n - 2);
  tapRow(t, "English");  // one release more, then the rebuild
  releaseOnThePlate(t, n - 1);
  t.rt().gotoRoom(ROOM_MAIN_HOME);
  t.frames(3);
  t.rt().gotoRoom(ROOM_CAMBIA_LINGUA);
  t.frames(3);
  // Again one short of the threshold, so without the restart on coming back the 9 from the earlier
  // visit would already have triggered the switch.
  releaseOnThePlate(t, n - 1);
  EXPECT_TRUE(t.fakes().messages->shown.empty());
  EXPECT_EQ(t.g().GlobalDebug, 0);
  releaseOnThePlate(t, 1);
  EXPECT_EQ(t.fakes().messages->shown, (std::vector<std::string>{std::to_string(n), "Debug 1"}));
  EXPECT_EQ(t.g().GlobalDebug, 1);

  // The settings list shows the debug blocks at its next build.
  t.rt().gotoRoom(ROOM_SETTING);
  t.frames(3);
  EXPECT_NE(row(t, "ROOM_TESTA_SUONI"), nullptr);
}

TEST(HiddenSwitch, TheUnitsScreenWritesItsCountToTheDebugOutputWithoutAMessage) {
  TestOptions o = on(PlatformKind::Android);
  o.settingsFile = settingsWith("units", {{"units_switch_taps = 5208", "units_switch_taps = 12"}});
  TestApp t(o);
  ASSERT_TRUE(t.startUp());
  // settingsWith leaves the text unchanged when the line to replace is not found, so this confirms
  // that the low count is in force.
  ASSERT_EQ(t.app().settings().unitsSwitchTaps, 12);
  t.rt().gotoRoom(ROOM_CAMBIA_UNITA);
  t.frames(3);
  auto countLines = [&] { return std::count(t.diag().lines.begin(), t.diag().lines.end(), "12"); };
  releaseOnThePlate(t, 11);
  EXPECT_EQ(countLines(), 0);
  releaseOnThePlate(t, 1);
  EXPECT_EQ(countLines(), 1);
  // The count itself is absent here, unlike on the language screen, where it comes as a message
  // before the debug state.
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"Debug 1"});
  EXPECT_EQ(t.g().GlobalDebug, 1);
  EXPECT_TRUE(t.rt().performanceOverlay());
  std::filesystem::remove(o.settingsFile);
}

TEST(HiddenSwitch, TheShippedUnitsCountIs5208) {
  // No start-up is needed, since the build settings are already loaded once the app is
  // constructed.
  TestApp t(on());
  EXPECT_EQ(t.app().settings().unitsSwitchTaps, 5208);
}

TEST(LanguageScreen, TextsByLanguage) {
  EXPECT_EQ(SCR_TXT_CAMBIA_LINGUA("it").TxtInglese, "Inglese");
  EXPECT_EQ(SCR_TXT_CAMBIA_LINGUA("es").TxtInglese, "English");
  // A code other than the three gets the English texts, where Spanish is named in Spanish; the
  // Italian text would be "Spagnolo".
  EXPECT_EQ(SCR_TXT_CAMBIA_LINGUA("de").TxtSpagnolo, "Español");
  EXPECT_EQ(SCR_TXT_CAMBIA_UNITA("es").TxtUnitaEuro, "Kilogramos - Centímetros");
  EXPECT_EQ(SCR_TXT_CAMBIA_UNITA("it").TxtUnitaAnglo, "Libbre - Piedi/Pollici");
}
