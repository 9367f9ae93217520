// What start-up makes of the save folder: the settings store, the lists and the map files.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "core/stores.h"
#include "core/units.h"
#include "platform/list_text.h"
#include "startup_support.h"

namespace {

constexpr const char* kProfile = "QuorvatMeta_01.dat";
constexpr const char* kDailyMaps[] = {"QuorvatTraCalo_01.dat", "QuorvatTraPesoInKg_01.dat",
                                      "QuorvatTraPesoInLb_01.dat"};

// Saves through the app's own map writer, so the seeded file has the form the loader accepts. A
// failed ASSERT ends this helper but not the calling test.
void seedMap(const std::filesystem::path& dir, std::string_view file, const ValueMap& m) {
  RecordingDiagnostics diag;
  ASSERT_TRUE(secure_map::save(dir / file, m, diag));
}

// Builds the app without waiting for start-up to finish, so callers run startUp themselves. The
// options come by value, and a saveDir already set in them is replaced. The app is constructed
// directly in the caller's variable, so nothing that points to it goes stale.
TestApp startIn(const SaveFolder& save, TestOptions o = startupOptions()) {
  o.saveDir = save.path;
  return TestApp(o);
}

}  // namespace

TEST(FirstStart, CreatesOneEntryPerDayMapTheTenKeyProfileAndOnlyTheInstallTag) {
  SaveFolder save("first");
  TestOptions o = startupOptions();
  o.saveDir = save.path;
  // Single digits throughout, so a padded day, month, hour, minute or second would show in the
  // keys and in the install tag.
  o.date = DateTime{2026, 3, 5, 9, 4, 7};
  TestApp t(o);
  ASSERT_TRUE(t.startUp());

  for (const char* f : kDailyMaps) {
    ValueMap m = loadSavedMap(save.path / f);
    ASSERT_EQ(m.size(), 1u) << f;
    EXPECT_EQ(m.begin()->first, "5-3-2026") << f;
    // The fallback -1 makes a missing entry differ from the 0 that is expected.
    EXPECT_EQ(mapNumber(m, "5-3-2026", -1), 0) << f;
  }
  EXPECT_EQ(loadSavedMap(save.path / kProfile), freshBodyProfile());

  RecordingDiagnostics diag;
  // A second reader opens the file while the app is still running, so the tag must already be on
  // disk and not just in memory.
  IniFile store(diag);
  ASSERT_TRUE(store.open(save.path / "Data_1.ini"));
  // One section with one key: the other settings run on their defaults, and start-up must not
  // write those defaults into the store.
  EXPECT_EQ(store.sections(), std::vector<std::string>{"InfoBase"});
  EXPECT_EQ(store.keys("InfoBase"), std::vector<std::string>{"GlobalInfoTra"});
  EXPECT_EQ(store.readText("InfoBase", "GlobalInfoTra", ""), t.g().GlobalInfoTra);
  // month, digit, day, digit, hour, digit, minute, digit, second
  EXPECT_TRUE(std::regex_match(t.g().GlobalInfoTra, std::regex(R"(3-\d-5-\d-9-\d-4-\d-7)"))) << t.g().GlobalInfoTra;
  EXPECT_FALSE(std::filesystem::exists(save.path / "ListaCoach_1.ini")) << "reading a list writes nothing";
}

TEST(FirstStart, SettingsDefaultsAndRunDefaults) {
  TestApp t(startupOptions());
  ASSERT_TRUE(t.startUp());
  const AppGlobals& g = t.g();
  // Benvenuto stays 3 until the user agrees on the welcome screen, which stores 2.
  EXPECT_EQ(g.Benvenuto, 3);
  EXPECT_EQ(g.StatoMusica, 1);
  EXPECT_EQ(g.StatoRespiro, 1);
  EXPECT_EQ(g.StatoVoce, 1);
  EXPECT_EQ(g.GlobalStatoNotifiche, 2);
  EXPECT_EQ(g.PrimaRaccoltaPunti, 1);
  EXPECT_EQ(g.PrimoSocialFit, 1);
  EXPECT_EQ(g.QualeUnita, "none");
  EXPECT_EQ(g.FACEBOOK_id, "none");
  EXPECT_EQ(g.GlobalProgrammaCorrente, "P73");
  EXPECT_EQ(g.GlobalDietaCorrente, "ProgDietaNormale");
  EXPECT_EQ(g.CodiceAppID, "V101");
  EXPECT_EQ(g.RoomRitorno, ROOM_MAIN_HOME);
  EXPECT_EQ(g.GlobalDebug, 1);  // desktop
  EXPECT_EQ(g.VisualDebug, 1);
  EXPECT_EQ(g.IniPrincipale, "Data_1.ini");
  EXPECT_EQ(g.File_Ini_Lista_Coach, "ListaCoach_1.ini");
  EXPECT_EQ(g.File_Ini_Lista_Amici_Selezionati, "ListaAmiciSelezionati_1.ini");
  EXPECT_EQ(g.File_Ini_Lista_Obiettivi, "ListaObiettivi_1.ini");
  EXPECT_EQ(g.NomeFileMetabo, "QuorvatMeta_01.dat");

  // Both debug flags follow the platform: 1 on the desktop above, 0 on a phone.
  TestApp phone(startupOptions(PlatformKind::Android, false));
  ASSERT_TRUE(phone.startUp());
  EXPECT_EQ(phone.g().GlobalDebug, 0);
  EXPECT_EQ(phone.g().VisualDebug, 0);
}

TEST(Stores, StoredValuesAreReadIntoAppGlobals) {
  SaveFolder save("read");
  // The first pair fixes the element type, and the braced entries after it are converted to it.
  // Numbers are seeded as text, as they stand in an INI file.
  for (auto [key, value] : {std::pair{"NumeroAllenamenti", "12"}, {"StatoMusica", "0"}, {"PuntiUP", "40"},
                            {"QualeUnita", "LbFtIn"}, {"FACEBOOK_email", "a@b.example"}, {"ChiediVoto", "1"},
                            {"GlobalInfoTra", "1-2-3-4-5-6-7-8-9"}})
    seedIni(save.path, "Data_1.ini", "InfoBase", key, value);
  TestApp t = startIn(save);
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(t.g().NumeroAllenamenti, 12);
  EXPECT_EQ(t.g().StatoMusica, 0);
  EXPECT_EQ(t.g().PuntiUP, 40);
  EXPECT_EQ(t.g().QualeUnita, "LbFtIn");
  EXPECT_EQ(t.g().FACEBOOK_email, "a@b.example");
  EXPECT_EQ(t.g().ChiediVoto, 1);
  EXPECT_EQ(t.g().GlobalInfoTra, "1-2-3-4-5-6-7-8-9") << "the install tag is made once";
}

TEST(Stores, TheLegacyStoreIsUsedInPlaceWithItsListNames) {
  SaveFolder save("legacy");
  seedIni(save.path, "DataTessaro_1.ini", "InfoBase", "Benvenuto", "2");
  // Both stores exist with different values, so the room reached below shows which one was read: 2
  // opens home, 3 would open the welcome.
  seedIni(save.path, "Data_1.ini", "InfoBase", "Benvenuto", "3");
  seedIni(save.path, "ListaCoachTessaro_1.ini", "Lists", "0", listToText({"111", "222"}));
  seedIni(save.path, "ListaCoach_1.ini", "Lists", "0", listToText({"999"}));
  TestApp t = startIn(save);
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(t.g().IniPrincipale, "DataTessaro_1.ini");
  EXPECT_EQ(t.g().File_Ini_Lista_Coach, "ListaCoachTessaro_1.ini");
  EXPECT_EQ(t.g().File_Ini_Lista_Amici_Selezionati, "ListaAmiciSelezionatiTessaro_1.ini");
  // The goals file keeps its usual name; just the coach and friend lists switch with the legacy
  // store.
  EXPECT_EQ(t.g().File_Ini_Lista_Obiettivi, "ListaObiettivi_1.ini");
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
  EXPECT_EQ(t.g().ListaCoach, (std::vector<std::string>{"111", "222"}));
  // New values go to the legacy store as well, and the other store gets no tag. A mix of both
  // would split the user's data over two files.
  EXPECT_TRUE(t.ini("DataTessaro_1.ini", "InfoBase", "GlobalInfoTra").has_value());
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "GlobalInfoTra").has_value());
}

TEST(Stores, ListsAreLoadedOnceAndWrittenBackWhole) {
  SaveFolder save("lists");
  // The comma inside an item must not split it in two when the list text is read back.
  seedIni(save.path, "ListaAmiciSelezionati_1.ini", "Lists", "0", listToText({"a", "b, with comma", ""}));
  seedIni(save.path, "ListaCoach_1.ini", "Lists", "0", "");
  TestApp t = startIn(save);
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(t.g().ListaAmiciSelezionati, (std::vector<std::string>{"a", "b, with comma", ""}));
  EXPECT_TRUE(t.g().ListaCoach.empty());
  // '=' and '[' have a meaning of their own in an INI file, so items holding them must survive
  // being saved and loaded.
  ASSERT_TRUE(saveListFile(t.app(), "ListaCoach_1.ini", {"x=1", "[y]"}));
  EXPECT_EQ(loadListFile(t.app(), "ListaCoach_1.ini"), (std::vector<std::string>{"x=1", "[y]"}));
}

TEST(Stores, DayKeysHaveNoLeadingZerosAndCountBackAcrossMonthsAndYears) {
  TestOptions o = startupOptions();
  // The day keys need the calendar but no started app, so start-up is left out.
  o.start = false;
  // One minute before midnight, where mixing times into the day count would soon land on the wrong
  // date.
  o.date = DateTime{2026, 3, 5, 23, 59, 0};
  TestApp t(o);
  EXPECT_EQ(todayKey(t.app()), "5-3-2026");
  // Four days back is 1 March, and the fifth is 28 February, as 2026 is not a leap year.
  EXPECT_EQ(dayKeyDaysAgo(t.app(), 5), "28-2-2026");
  // January and February 2026 have 31 + 28 = 59 days, and 4 more lead from 1 to 5 March, so 63
  // days back is New Year's Day and 64 crosses into 2025.
  EXPECT_EQ(dayKeyDaysAgo(t.app(), 63), "1-1-2026");
  EXPECT_EQ(dayKeyDaysAgo(t.app(), 64), "31-12-2025");
}

TEST(Stores, SettingsFileReadsDefaultsAndWritesAtOnce) {
  TestApp t(startupOptions());
  ASSERT_TRUE(t.startUp());
  // The key does not exist yet, so the result is the fallback given in the call.
  EXPECT_EQ(readSetting(t.app(), "InfoProgrammi", "GiornoProgrammaP73", 1), 1);
  ASSERT_TRUE(writeSetting(t.app(), "InfoProgrammi", "GiornoProgrammaP73", 4));
  ASSERT_TRUE(writeSettingText(t.app(), "InfoBase", "GlobalLingua", "es"));
  // The harness opens the file by itself, so this sees the disk and not a value held by the app.
  // The number is stored as plain "4", without decimals.
  EXPECT_EQ(t.ini("Data_1.ini", "InfoProgrammi", "GiornoProgrammaP73"), "4");
  EXPECT_EQ(readSettingText(t.app(), "InfoBase", "GlobalLingua", "none"), "es");
}

TEST(Stores, ExistingDailyMapsAreLeftAloneEvenWhenUnreadable) {
  SaveFolder save("daily");
  // Two entries before and after: start-up adds no entry for today to a map that already exists.
  seedMap(save.path, kDailyMaps[0], ValueMap{{"1-1-2026", 320.0}, {"2-1-2026", 150.0}});
  std::filesystem::create_directories(save.path);
  { std::ofstream(save.path / kDailyMaps[1]) << "not a map"; }
  TestApp t = startIn(save);
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(loadSavedMap(save.path / kDailyMaps[0]).size(), 2u);
  std::ifstream in(save.path / kDailyMaps[1]);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  // An unreadable daily map stays in place byte for byte during start-up. The body profile is
  // treated differently: it is set aside and replaced at once.
  EXPECT_EQ(content, "not a map");
  // The third map was not seeded, so it is created with its single first entry.
  EXPECT_EQ(loadSavedMap(save.path / kDailyMaps[2]).size(), 1u);
}

TEST(Stores, AnUnloadableProfileIsKeptAsideAndReplacedByTheDefaults) {
  SaveFolder save("profile");
  { std::ofstream(save.path / kProfile) << "damaged profile"; }
  TestApp t = startIn(save);
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(loadSavedMap(save.path / kProfile), freshBodyProfile());
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(save.path)) {
    // The name of the copy is matched by its beginning, because what follows ".unreadable-" is not
    // fixed here.
    if (e.path().filename().string().starts_with(std::string(kProfile) + ".unreadable-")) {
      ++aside;
      std::ifstream in(e.path());
      std::string content((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(content, "damaged profile");
    }
  }
  EXPECT_EQ(aside, 1);
}

// A stored profile and the imperial values expected after start-up. The name serves as folder name
// and as test name, so keep it to letters, digits and underscores, which is what GoogleTest
// accepts, and make it unique.
struct MigrationCase {
  const char* name;
  ValueMap stored;
  double pesoInLb, altezzaFT, altezzaIN;
};

class ProfileMigration : public ::testing::TestWithParam<MigrationCase> {};

TEST_P(ProfileMigration, AddsTheImperialValuesOfAnEarlierVersion) {
  const MigrationCase& c = GetParam();
  SaveFolder save(c.name);
  seedMap(save.path, kProfile, c.stored);
  TestApp t = startIn(save);
  ASSERT_TRUE(t.startUp());
  ValueMap m = loadSavedMap(save.path / kProfile);
  EXPECT_EQ(mapNumber(m, "PesoInLb", -1), c.pesoInLb);
  EXPECT_EQ(mapNumber(m, "AltezzaFT", -1), c.altezzaFT);
  EXPECT_EQ(mapNumber(m, "AltezzaIN", -1), c.altezzaIN);
  // Migration may add keys but not rewrite any: in kg80_text the weight is stored as text and must
  // still be text afterwards, although it is read as 80 to get 176 lb.
  for (const auto& [key, value] : c.stored) EXPECT_EQ(m.at(key), value) << key << " is kept as it was";
}

// 170 cm is 66.9 inches, thus 5 ft and 6.9, rounded to 7. 182 cm is 71.7 inches, where 11.7 rounds
// to 12 and carries to 6 ft 0. In feet_kept the stored 4 ft stays while the inches are still
// worked out as 7, so each absent value is filled in on its own.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfileMigration,
    ::testing::Values(
        MigrationCase{"kg70", {{"PesoInKg", 70.0}, {"AltezzaInCm", 170.0}}, 154, 5, 7},
        MigrationCase{"kg80_text", {{"PesoInKg", std::string("80")}, {"AltezzaInCm", 175.0}}, 176, 5, 9},
        MigrationCase{"cm182_carries", {{"PesoInKg", 0.0}, {"AltezzaInCm", 182.0}}, 0, 6, 0},
        MigrationCase{"cm0", {{"PesoInKg", 0.0}, {"AltezzaInCm", 0.0}}, 0, 0, 0},
        MigrationCase{"imperial_present",
                      {{"PesoInKg", 70.0}, {"PesoInLb", 150.0}, {"AltezzaInCm", 170.0}, {"AltezzaFT", 5.0},
                       {"AltezzaIN", 8.0}},
                      150, 5, 8},
        MigrationCase{"feet_kept", {{"PesoInLb", 150.0}, {"AltezzaInCm", 170.0}, {"AltezzaFT", 4.0}}, 150, 4, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding the inches can give 12, which must become another foot: 60 cm is 23.6 inches, thus 1 ft
// 11.6, and the result is 2 ft 0 and not 1 ft 12. 152.4 and 30.48 cm are exact feet, where a tiny
// floating-point error must not cost a foot.
TEST(Units, FeetAndInchesSplitCarriesTwelveInches) {
  struct Case {
    double cm;
    FeetInches expected;
  } cases[] = {{170, {5, 7}}, {175, {5, 9}}, {182, {6, 0}}, {60, {2, 0}},  {0, {0, 0}},
               {152.4, {5, 0}}, {30.48, {1, 0}}, {200, {6, 7}}, {160, {5, 3}}, {100, {3, 3}}};
  for (const auto& c : cases) {
    FeetInches got = feetInchesFromCm(c.cm);
    EXPECT_EQ(got.feet, c.expected.feet) << c.cm << " cm";
    EXPECT_EQ(got.inches, c.expected.inches) << c.cm << " cm";
  }
  EXPECT_EQ(poundsFromKg(70), 154);
  EXPECT_EQ(poundsFromKg(80), 176);
  EXPECT_EQ(poundsFromKg(0), 0);
}

struct LanguageCase {
  const char* stored;  // nullptr = never chosen
  const char* device;
  const char* expected;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, StoredLanguageWinsElseTheDeviceDecidesWithoutSaving) {
  const LanguageCase& c = GetParam();
  // The folder name holds both languages, so each case gets a folder name of its own.
  SaveFolder save(std::string("lang_") + (c.stored ? c.stored : "none") + "_" + c.device);
  if (c.stored) seedIni(save.path, "Data_1.ini", "InfoBase", "GlobalLingua", c.stored);
  TestApp t = startIn(save, startupOptions(PlatformKind::Desktop, true, c.device));
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(t.g().GlobalLingua, c.expected);
  // When nothing was stored, the key must still be absent: the language taken from the device is
  // not saved, so a later change of the device language can still take effect.
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "GlobalLingua"),
            c.stored ? std::optional<std::string>(c.stored) : std::nullopt);
}

// French has no texts of its own here and falls back to English. The last two cases set a stored
// language against a different device language, and the stored one wins.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoice,
                         ::testing::Values(LanguageCase{nullptr, "it", "it"}, LanguageCase{nullptr, "es", "es"},
                                           LanguageCase{nullptr, "fr", "en"}, LanguageCase{nullptr, "en", "en"},
                                           LanguageCase{"it", "es", "it"}, LanguageCase{"en", "it", "en"}));
