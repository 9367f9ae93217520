// The per-app configuration routines and the build settings they read.
#include <gtest/gtest.h>

#include <fstream>

#include "core/build_settings.h"
#include "core/config.h"
#include "startup_support.h"

namespace {

// Builds an app that does not run its start-up, so the language is put straight into GlobalLingua,
// where the routines under test read it. A caller may change the field later and call a routine
// again to get the texts of another language.
std::unique_ptr<TestApp> appIn(PlatformKind platform, const char* lingua) {
  TestOptions o = startupOptions(platform);
  o.start = false;  // the routines need no screen
  auto t = std::make_unique<TestApp>(o);
  t->g().GlobalLingua = lingua;
  return t;
}

}  // namespace

// One row of expected texts. The title is compared with two fields, TitoloAPP and TxtNomeApp, and
// appPage with both the share link and the store link.
struct LanguageTexts {
  const char* lingua;
  const char* title;
  const char* portal;
  const char* grazie;
  const char* invite;
  const char* appPage;
};

class ConfigByLanguage : public ::testing::TestWithParam<LanguageTexts> {};

TEST_P(ConfigByLanguage, TextsAndLinksFollowGlobalLingua) {
  const LanguageTexts& c = GetParam();
  auto tHolder = appIn(PlatformKind::Desktop, c.lingua);
  TestApp& t = *tHolder;
  DatiCondivisione d = SCR_DATI_CONDIVISIONE(t.app());
  EXPECT_EQ(d.TitoloAPP, c.title);
  EXPECT_EQ(d.TxtNomeApp, c.title);
  EXPECT_EQ(d.TxtPortale, c.portal);
  EXPECT_EQ(d.TxtGrazie, c.grazie);
  EXPECT_EQ(d.TxtLinkSitoAppCondividi, c.appPage);
  EXPECT_EQ(d.LinkQuestaAppToStore, c.appPage) << "a desktop build's store link is the app's page";
  // The invitation comes from a second routine, which must follow the same global language as the
  // first.
  EXPECT_EQ(SCR_DATA_SEND_INVITE(t.app()).TxtVuoiCoach, c.invite);
  for (std::string_view link : {d.TxtLinkYoutube, d.TxtLinkGoogle, d.TxtLinkFacebook, d.TxtLinkTwitter,
                                d.TxtLinkPortale, d.LinkToForm, d.TxtPictureAppCondividi, d.JsonArticoli,
                                d.LinkTermini, d.LinkPrivacy})
    EXPECT_TRUE(link.starts_with("https://")) << link;
  EXPECT_EQ(d.JsonArticoli, "https://orvalda.vivakor.example/articolo_app_uno_titolo.php");
  EXPECT_EQ(d.LinkTermini, "https://vivakor.example/terms");
}

// The "fr" and "none" rows repeat the English texts to show the fallback for a code without texts
// of its own. The last argument names each test after its code, so the codes must stay unique and
// hold only letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Languages, ConfigByLanguage,
    ::testing::Values(
        LanguageTexts{"it", "Stennira", "Orvalda", "Condivisione effettuata.",
                      "Aiutami a tornare in forma, diventa il mio RorodeRoziz!", "https://vivakor.example/it/app"},
        LanguageTexts{"es", "Dolmaro", "Taverix", "Intercambio realizado.",
                      "Ayúdame a ponerme en forma, conviertete en mi Rorode Roziz!", "https://vivakor.example/es/app"},
        LanguageTexts{"en", "Vivakor", "Taverix", "Content Shared.", "Help me get in shape, becomes my RorodeRoziz!",
                      "https://vivakor.example/en/app"},
        LanguageTexts{"fr", "Vivakor", "Taverix", "Content Shared.", "Help me get in shape, becomes my RorodeRoziz!",
                      "https://vivakor.example/en/app"},
        LanguageTexts{"none", "Vivakor", "Taverix", "Content Shared.",
                      "Help me get in shape, becomes my RorodeRoziz!", "https://vivakor.example/en/app"}),
    [](const auto& info) { return std::string(info.param.lingua); });

TEST(Config, StoreLinkByPlatformAndOnIosByLanguage) {
  auto androidHolder = appIn(PlatformKind::Android, "it");
  TestApp& android = *androidHolder;
  // Kept as a string of its own, so the comparison after the switch to Spanish is made with the
  // Italian result. On Android both must be the same link.
  std::string androidIt(SCR_MOD_GLOBAL_DATA(android.app()).LinkQuestaAppToStore);
  android.g().GlobalLingua = "es";
  EXPECT_EQ(SCR_MOD_GLOBAL_DATA(android.app()).LinkQuestaAppToStore, androidIt);
  EXPECT_EQ(androidIt, "https://play.vivakor.example/store/apps/details?id=example.vivakor");

  auto iosHolder = appIn(PlatformKind::Ios, "it");
  TestApp& ios = *iosHolder;
  EXPECT_EQ(SCR_MOD_GLOBAL_DATA(ios.app()).LinkQuestaAppToStore,
            "https://apps.vivakor.example/it/app/vivakor/id000000000");
  // German has no store page here, so the path is expected to fall back from /it/ to /en/.
  ios.g().GlobalLingua = "de";
  EXPECT_EQ(SCR_MOD_GLOBAL_DATA(ios.app()).LinkQuestaAppToStore,
            "https://apps.vivakor.example/en/app/vivakor/id000000000");
}

TEST(Config, GlobalDataSetsTheAppFieldsAndOnlyReplacesProgramZero) {
  auto tHolder = appIn(PlatformKind::Desktop, "en");
  TestApp& t = *tHolder;
  // The two fields are treated differently. The program "0" counts as unset and becomes "P73",
  // while the diet is overwritten although it already holds a real name.
  t.g().GlobalProgrammaCorrente = "0";
  t.g().GlobalDietaCorrente = "ProgDietaSemplice";
  GlobalData d = SCR_MOD_GLOBAL_DATA(t.app());
  EXPECT_EQ(t.g().GlobalProgrammaCorrente, "P73");
  EXPECT_EQ(t.g().GlobalDietaCorrente, "ProgDietaNormale");
  EXPECT_EQ(t.g().CodiceAppID, "V101");
  EXPECT_EQ(d.CodiceAppID, "V101");
  EXPECT_EQ(d.ColorePrincipaleApp, (Color{235, 63, 121}));
  EXPECT_EQ(d.ColoreSfondoHome, (Color{127, 205, 195}));
  EXPECT_TRUE(d.ID_CHALLENGE.empty());
  EXPECT_EQ(d.FraseViraleAppicazione, "Vivakor workouts to burn fat and tone your body.");
  // A program other than "0" must survive, even when the routine runs several times. Three calls
  // would show a change that appears only on a repeat.
  t.g().GlobalProgrammaCorrente = "P75";
  for (int i = 0; i < 3; ++i) SCR_MOD_GLOBAL_DATA(t.app());
  EXPECT_EQ(t.g().GlobalProgrammaCorrente, "P75");

  InterfacciaApp ui = SCR_INTERFACCIA_APP(t.app());
  EXPECT_EQ(ui.ColoreLogo, kWhite);
  EXPECT_EQ(ui.ColoreTitoloApp, kWhite);
  EXPECT_EQ(ui.Pink500, (Color{233, 30, 99}));
  EXPECT_EQ(ui.TitoloAPP, "Vivakor");
  EXPECT_FALSE(ui.LogoSopra.empty());
}

// ---- the build settings file ----

namespace {

// Writes the text as settings.ini in the folder, replacing an earlier one. The stream is a
// temporary that ends with its statement, so the file is flushed and closed before a loader opens
// the returned path.
std::filesystem::path writeSettings(const SaveFolder& dir, const std::string& text) {
  auto p = dir.path / "settings.ini";
  std::ofstream(p) << text;
  return p;
}

}  // namespace

TEST(BuildSettings, TheShippedFileHoldsEveryValueAndThePasswordOnlyWhereItIsSent) {
  RecordingDiagnostics diag;
  BuildSettings s = BuildSettings::load(TestApp::shippedData() / "settings.ini", diag);
  // The message reads lines.front() only when the check fails, and then there is at least one line
  // to read.
  EXPECT_TRUE(diag.lines.empty()) << diag.lines.front();
  EXPECT_EQ(s.CodiceAppID, "V101");
  EXPECT_EQ(s.registrationPassword.reveal(), "Marzipel7315");
  EXPECT_EQ(s.registrationUrl, "https://service.vivakor.example/ZUDO-REGISTRA-dati-utenti.php");
  EXPECT_FALSE(s.androidTrackingId.empty());
  EXPECT_FALSE(s.iosTrackingId.empty());
  // One id pasted under both keys would pass the two checks for emptiness, so the ids must differ
  // as well.
  EXPECT_NE(s.androidTrackingId, s.iosTrackingId);
  EXPECT_FALSE(s.developerEmails[0].empty());
  EXPECT_FALSE(s.developerEmails[1].empty());
  // This count and the two below equal the ones the loader keeps when it refuses a value. It is
  // the empty diagnostics above that show the file's own values were accepted.
  EXPECT_EQ(s.debugHoldFrames, 2938405);
  EXPECT_EQ(s.languageSwitchTaps, 21);
  EXPECT_EQ(s.unitsSwitchTaps, 5208);
  EXPECT_TRUE(s.graphAddress.starts_with("https://"));
  for (const auto& l : s.lingue) {
    for (const std::string* link : {&l.appPage, &l.sharePicture, &l.portal, &l.feedbackForm, &l.videoChannel,
                                    &l.googlePage, &l.facebookPage, &l.twitterPage})
      EXPECT_TRUE(link->starts_with("https://")) << *link;
    EXPECT_FALSE(l.caption.empty());
  }
}

TEST(BuildSettings, AStartedAppNeverWritesThePasswordToItsOutput) {
  // Android starts the tracker, so the analytics records searched below hold a start as well as
  // events.
  TestApp t(startupOptions(PlatformKind::Android));
  ASSERT_TRUE(t.startUp());
  // The literal searched for here and below must equal the shipped password that the test above
  // expects. With an outdated literal these searches would pass without proving anything.
  for (const auto& line : t.diag().lines) EXPECT_EQ(line.find("Marzipel7315"), std::string::npos) << line;
  for (const auto& r : t.fakes().analytics->records) {
    EXPECT_EQ(r.label.find("Marzipel7315"), std::string::npos);
    EXPECT_EQ(r.category.find("Marzipel7315"), std::string::npos);
  }
  for (const DrawCall* d : t.renderer().texts()) EXPECT_EQ(d->name.find("Marzipel7315"), std::string::npos);
}

TEST(BuildSettings, MissingOrUnsafeValuesAreReportedByNameAndNeverByValue) {
  SaveFolder dir("settings");
  // Each value is wrong in its own way: an app id without a letter, a host with plain http, a
  // negative hold, a tap count of three digits and one of zero. Only feed_host is good, to show
  // that one bad key does not spoil its neighbours.
  auto file = writeSettings(dir,
                            "[app]\nCodiceAppID = 1234\n"
                            "[service]\nregistration_host = http://service.vivakor.example/\npassa = Sekr3t\n"
                            "feed_host = https://feed.vivakor.example\n"
                            "[debug]\nhold_frames = -4\nlanguage_switch_taps = 100\nunits_switch_taps = 0\n");
  RecordingDiagnostics diag;
  BuildSettings s = BuildSettings::load(file, diag);
  EXPECT_TRUE(s.CodiceAppID.empty()) << "not one letter and three digits";
  EXPECT_TRUE(s.registrationUrl.empty()) << "the password never travels in clear";
  // The host in the file ends without a slash, and the joined address must still have one before
  // the page name.
  EXPECT_EQ(s.articlesFeed, "https://feed.vivakor.example/articolo_app_uno_titolo.php");
  // A refused count falls back to its built-in number instead of zero: -4 gives 2938405 here, and
  // 100 and 0 give 21 and 5208 below.
  EXPECT_EQ(s.debugHoldFrames, 2938405);
  EXPECT_EQ(s.languageSwitchTaps, 21) << "two digits at most";
  EXPECT_EQ(s.unitsSwitchTaps, 5208);
  EXPECT_TRUE(diag.contains("language_switch_taps"));
  // The file has no links_it section at all. A missing key is reported with its section in front,
  // so the same key of two languages can be told apart.
  EXPECT_TRUE(diag.contains("links_it/app_page"));
  EXPECT_TRUE(diag.contains("registration_host"));
  // The password stands beside a host that is refused and reported, so this shows that the report
  // does not carry the neighbouring value along.
  for (const auto& line : diag.lines) EXPECT_EQ(line.find("Sekr3t"), std::string::npos) << line;

  RecordingDiagnostics none;
  BuildSettings empty = BuildSettings::load(dir.path / "absent.ini", none);
  EXPECT_TRUE(empty.registrationPassword.empty());
  EXPECT_TRUE(empty.termsPage.empty());
  // An absent file gives one line in total, not one for each key it would have held.
  EXPECT_EQ(none.lines.size(), 1u);
}

TEST(BuildSettings, ACountIsTakenOnlyWhenItsWholeValueIsANumberInRange) {
  struct Case {
    std::string value;
    int holdFrames;  // 2938405 = the built-in one kept
    bool logged;
  };
  // "3e6" is read as 3000000, so exponents are allowed. "1e10" is a proper number but more than a
  // 32-bit int can hold, and "1e400" is beyond even a double. "2 938 405" and "3 frames" start
  // with a number but have text after it, so reading only the leading digits would wrongly accept
  // 2 or 3.
  const Case cases[] = {
      {"12", 12, false},        {"3e6", 3000000, false}, {"1e10", 2938405, true}, {"1e400", 2938405, true},
      {"2 938 405", 2938405, true}, {"3 frames", 2938405, true}, {"", 2938405, true}, {"-4", 2938405, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The folder is made anew and removed in each round, so no round can read the file of the one
    // before.
    SaveFolder dir("counts");
    auto file = writeSettings(dir, "[debug]\nhold_frames = " + c.value + "\nunits_switch_taps = 5.208e3\n");
    RecordingDiagnostics diag;
    BuildSettings s = BuildSettings::load(file, diag);
    EXPECT_EQ(s.debugHoldFrames, c.holdFrames);
    // Searches for this key alone, because the file leaves out other settings and their absence
    // may be reported too, so an empty list cannot be expected.
    EXPECT_EQ(diag.contains("hold_frames"), c.logged);
    EXPECT_EQ(s.unitsSwitchTaps, 5208);
  }
}

TEST(BuildSettings, SecureEndpoints) {
  for (auto [url, ok] : {std::pair{"https://a.example/x", true}, {"http://a.example/x", false},
                         {"http://127.0.0.1:8080/x", true}, {"http://localhost/x", true},
                         {"http://localhost.evil.example/x", false}, {"https://", false}, {"", false},
                         {"ftp://a.example", false}})
    EXPECT_EQ(isSecureEndpoint(url), ok) << url;
}

TEST(BuildSettings, TheAppReadsTheSettingsFileItIsGiven) {
  // Declared before the app, so it is destroyed after it and the settings file exists for as long
  // as the app runs.
  SaveFolder dir("given");
  TestOptions o = startupOptions();
  o.settingsFile = writeSettings(dir, "[app]\nCodiceAppID = Q777\n");
  TestApp t(o);
  ASSERT_TRUE(t.startUp());
  // Q777 has the required form of one letter and three digits but differs from the shipped V101,
  // so the match proves which file was read.
  EXPECT_EQ(t.g().CodiceAppID, "Q777");
  EXPECT_TRUE(SCR_DATA_LINK_ESTERNI(t.app()).LinkTermini.empty()) << "a value the file lacks stays empty";
}

TEST(Lingua, OnlyThreeCodesBecomeNames) {
  // Whatever is not exactly "it", "es" or "en" becomes "en", including a path-like text and an
  // empty one. The first pair fixes the element type, which lets the others be plain braces.
  for (auto [in, out] : {std::pair{"it", "it"}, {"es", "es"}, {"en", "en"}, {"fr", "en"}, {"none", "en"},
                         {"../x", "en"}, {"", "en"}})
    EXPECT_EQ(linguaCode(in), out) << in;
}
