// The legal text pages: the first line of the language's file, the page height, the buttons in
// the bottom band (drags included), a missing file, and the nine shipped texts.
#include "kit/scrollers.h"
#include "platform/text_file.h"
#include "settings/legal_page.h"
#include "settings/obj_privacy.h"
#include "settings/obj_script_avvertenze.h"
#include "settings_support.h"

using namespace settings_test;

namespace {

// Stems of the legal files: a stem, "_", a language code and ".txt" make a name, so three stems by
// three languages give the nine shipped texts.
const char* const kFamilies[] = {"CONDIZIONI_TESTO", "TXT_PRIVACY_A", "TXT_PRIVACY_B"};

// A data root holding only the legal files a test writes; the app starts on it all the same.
struct LegalData {
  // The process id in the name keeps test processes running side by side apart. Two of these
  // objects alive in one process would share the folder, and the second would wipe the first one's
  // files.
  std::filesystem::path root;
  explicit LegalData(const std::vector<std::pair<std::string, std::string>>& files) {
    root = std::filesystem::temp_directory_path() / ("vivakor-legal-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // The stream is a temporary, so it is closed and flushed at the end of the statement, before
    // the app can read the file.
    for (const auto& [name, text] : files) std::ofstream(root / name) << text;
  }
  ~LegalData() {
    // With an error code the removal reports failure instead of throwing, and an exception leaving
    // a destructor would end the whole test run.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  TestOptions options(std::string language = "en") const {
    TestOptions o = on(PlatformKind::Desktop, std::move(language));
    o.dataRoot = root;
    // The root holds legal files alone, so the settings still have to come from the shipped data.
    o.settingsFile = TestApp::shippedData() / "settings.ini";
    return o;
  }
};

// Sets the screen that closing must lead back to before making the jump, then gives the page three
// frames to be built and drawn.
void open(TestApp& t, ScreenId page, ScreenId below = ROOM_ELENCO_ESERCIZI) {
  t.g().StanzaPrecedente = below;
  t.rt().gotoRoom(page);
  t.frames(3);
}

// A height inside the buttons, 50 units above the bottom edge. The tests below also tap 85 and 15
// units above that edge and expect no answer there.
float bandY(TestApp& t) {
  return static_cast<float>(t.g().Altezza) - 50;
}

}  // namespace

TEST(LegalPages, ShowTheFirstLineOfTheLanguagesFileUnderTheTitle) {
  // One word of 3000 letters, used to make the second privacy page taller than the screen. Its
  // file also ends without a newline, so the first line must be readable up to the end of the
  // file.
  const std::string longLine(3000, 'x');
  LegalData data({{"CONDIZIONI_TESTO_it.txt", "Prima riga delle condizioni.\nSeconda riga, mai mostrata.\n"},
                  {"TXT_PRIVACY_A_en.txt", "Short first page.\n"},
                  {"TXT_PRIVACY_B_en.txt", "Second page " + std::string(400, 'w') + " " + longLine}});
  TestApp t(data.options("it"));
  ASSERT_TRUE(t.startUp());
  open(t, ROOM_SCRIPT_AVVERTENZE);
  auto* terms = t.rt().find<OBJ_SCRIPT_AVVERTENZE>();
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->text, "Prima riga delle condizioni.");
  EXPECT_TRUE(t.hasText("Condizioni di utilizzo:"));
  EXPECT_TRUE(t.hasText("CHIUDI"));
  EXPECT_FALSE(t.hasText("Seconda riga"));
  EXPECT_EQ(t.rt().roomHeight(), 1024) << "a short text leaves the page at the screen's height";
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0);
  const DrawCall* line = t.text("Prima riga");
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->y, 140);
  // The text starts 10 units inside a centred block 450 wide: on a screen 576 wide that is (576 -
  // 450) / 2 + 10 = 73.
  EXPECT_FLOAT_EQ(line->x, static_cast<float>((t.g().Larghezza - 450) / 2 + 10));

  // A language without texts of its own reads the English files.
  t.g().GlobalLingua = "fr";
  open(t, ROOM_PRIVACY);
  EXPECT_EQ(t.rt().find<OBJ_PRIVACY>()->text, "Short first page.");
  EXPECT_TRUE(t.hasText("Privacy Policy:"));
  EXPECT_TRUE(t.hasText("PAGINA 1"));
  EXPECT_TRUE(t.hasText("PAGINA 2"));

  // A text taller than the screen: text height + 371, with the scroller.
  open(t, ROOM_PRIVACY_B);
  auto* page = static_cast<LegalPage*>(t.rt().instances("OBJ_PRIVACY_B").front());
  // Guards the height check below: with 653 units of text or less, 371 more would not pass 1024
  // and the tall case would go untested.
  ASSERT_GT(page->AltezzaTesto + 371, 1024);
  EXPECT_EQ(t.rt().roomHeight(), static_cast<int>(page->AltezzaTesto + 371));
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
}

TEST(LegalPages, AMissingFileShowsTitleAndButtonsOverAnEmptyText) {
  LegalData data({});
  TestApp t(data.options("es"));
  ASSERT_TRUE(t.startUp());
  open(t, ROOM_SCRIPT_AVVERTENZE);
  auto* terms = t.rt().find<OBJ_SCRIPT_AVVERTENZE>();
  ASSERT_NE(terms, nullptr);
  EXPECT_TRUE(terms->text.empty());
  EXPECT_TRUE(t.hasText("Condiciones de uso:"));
  EXPECT_TRUE(t.hasText("CIERRA"));
  t.tap(288, bandY(t));
  EXPECT_TRUE(t.runUntilRoom(ROOM_ELENCO_ESERCIZI, 3)) << "still a way out";
}

TEST(LegalPages, PrivacyButtonsMoveBetweenThePagesAndCloseReturnsBelow) {
  TestApp t(on(PlatformKind::Desktop, "es"));
  ASSERT_TRUE(t.startUp());
  open(t, ROOM_PRIVACY);
  const auto* p = static_cast<LegalPage*>(t.rt().instances("OBJ_PRIVACY").front());
  ASSERT_EQ(p->buttons().size(), 3u);
  // The 60 units taken off are the margins and gaps around three equal buttons. For a width of 576
  // each is 172 wide, and the second starts at 20 + 172 + 10 = 202.
  const float w = static_cast<float>((t.g().Larghezza - 60) / 3);
  EXPECT_FLOAT_EQ(p->buttons()[1].left, 20 + w + 10);
  // The button of the page on show has kVerdeBarra and the one for the other page kLegalGiallo; on
  // the second page the two colours are swapped.
  EXPECT_EQ(p->buttons()[0].color, kit::kVerdeBarra);
  EXPECT_EQ(p->buttons()[1].color, kLegalGiallo);
  EXPECT_TRUE(t.hasText("PÁGINA 1"));
  EXPECT_TRUE(t.hasText("Normas sobre la Política de privacidad:"));

  const float page2 = p->buttons()[1].left + w / 2;
  const float closeX = p->buttons()[2].left + 20;  // the page object goes with its screen
  t.tap(page2, bandY(t));
  ASSERT_TRUE(t.runUntilRoom(ROOM_PRIVACY_B, 3));
  t.frames(2);
  const auto* b = static_cast<LegalPage*>(t.rt().instances("OBJ_PRIVACY_B").front());
  EXPECT_EQ(b->buttons()[0].color, kLegalGiallo);
  EXPECT_EQ(b->buttons()[1].color, kit::kVerdeBarra);
  EXPECT_EQ(b->text.substr(0, 17), "7. Recordatorios.");

  // Between two buttons, or above the band: nothing.
  t.tap(20 + w + 5, bandY(t));
  t.tap(page2, static_cast<float>(t.g().Altezza) - 85);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_PRIVACY_B);

  // A drag of the text released over the band is a scroll: it presses nothing; a tap does.
  t.drag(288, 600, 40, bandY(t), 8);
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_PRIVACY_B);
  t.tap(40, bandY(t));
  ASSERT_TRUE(t.runUntilRoom(ROOM_PRIVACY, 3));
  t.frames(2);
  // The x was measured on the first page, which is open again here. Moving between the two pages
  // must not replace the screen to return to.
  t.tap(closeX, bandY(t));
  EXPECT_TRUE(t.runUntilRoom(ROOM_ELENCO_ESERCIZI, 3));
}

TEST(LegalPages, TermsCloseReturnsToThePreviousScreenFromAnywhereAcrossTheBand) {
  TestApp t(on());
  ASSERT_TRUE(t.startUp());
  // Close to the left end, the middle and close to the right end of the one wide button; each pass
  // reopens the page, since closing leaves it.
  for (float x : {25.f, 288.f, 550.f}) {
    open(t, ROOM_SCRIPT_AVVERTENZE);
    t.tap(x, bandY(t));
    EXPECT_TRUE(t.runUntilRoom(ROOM_ELENCO_ESERCIZI, 3)) << x;
  }
  open(t, ROOM_SCRIPT_AVVERTENZE);
  // Just left of the button, whose edge lies between x 15 and 25, then below it, then the back
  // key. One check covers all three, so a failure does not tell which of them left the page.
  t.tap(15, bandY(t));
  t.tap(288, static_cast<float>(t.g().Altezza) - 15);
  t.back();
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_SCRIPT_AVVERTENZE) << "outside the button, and no back key of its own";
}

TEST(LegalPages, TheShippedTextsAreOneLongLineEach) {
  for (const char* family : kFamilies)
    for (const char* lang : {"it", "es", "en"}) {
      const auto file = TestApp::shippedData() / (std::string(family) + "_" + lang + ".txt");
      SCOPED_TRACE(file.string());
      const std::string whole = readTextFile(file);
      const std::string first = readFirstLine(file);
      EXPECT_GE(first.size(), 2000u);
      EXPECT_LE(first.size(), 4000u);
      // The two spare characters leave room for a line ending, either "\n" or "\r\n"; a second
      // line of text would exceed them.
      EXPECT_LE(whole.size(), first.size() + 2) << "the whole text on line 1";
      EXPECT_NE(first.find("1."), std::string::npos);
    }
}
