/*
 * Checks the information page, which builds its rows from an ini file. Tests use either the
 * shipped file or one written by InfoData, open the page through info() and read the rows from top
 * to bottom through rows(). They compare positions, wrapped heights and row classes, and tap a row
 * to see which link is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "content_app.h"
#include "home/content_rooms.h"
#include "home/obj_main_info.h"
#include "platform/ini_file.h"

namespace {

// Goes through all instances because the row kinds have different class names and share just the
// InfoRow base; the cast drops everything else.
std::vector<InfoRow*> rows(TestApp& t) {
  std::vector<InfoRow*> out;
  for (Instance* i : t.rt().instances())
    if (auto* r = dynamic_cast<InfoRow*>(i)) out.push_back(r);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y < b->y; });
  return out;
}

// A data root holding only the information file `text` (none when empty).
struct InfoData {
  // `dir` is already set here although it is declared further down, as member initialisers run
  // before the constructor's body.
  explicit InfoData(const std::string& text) {
    std::filesystem::create_directories(dir);
    if (!text.empty()) std::ofstream(dir / "INI_INFO_APP.ini") << text;
  }
  ~InfoData() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("vivakor-info-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// An empty path leaves the app on the shipped data. An InfoData passed in should be declared
// before the app, so that its folder is removed after the app is gone.
std::unique_ptr<TestApp> info(const std::filesystem::path& data = {}) {
  TestOptions o;
  o.dataRoot = data;
  auto t = openScreen(ROOM_MAIN_INFO, o);
  t->frames(4);
  return t;
}

TEST(InfoPage, BuildsTheShippedRowsOneUnderAnother) {
  auto t = info();
  auto r = rows(*t);
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[0]->className(), "OBJ_ITEM_TITOLO");
  EXPECT_EQ(r[1]->className(), "OBJ_ITEM_TESTO");
  EXPECT_EQ(r[3]->className(), "OBJ_ITEM_PUNTO");
  EXPECT_FLOAT_EQ(r[0]->y, 144);
  // Each row starts 70 below the end of the text above it: a first row at 144 with a text 35 high
  // would put the second at 249. ElementoNumero counts from 1, the index from 0.
  for (std::size_t i = 1; i < r.size(); ++i) {
    EXPECT_FLOAT_EQ(r[i]->y, r[i - 1]->y + static_cast<float>(r[i - 1]->AltezzaTesto) + 70) << i;
    EXPECT_EQ(r[i]->ElementoNumero, static_cast<int>(i + 1));
  }
  EXPECT_TRUE(t->hasText("About Vivakor") || t->hasText("Vivakor"));
  EXPECT_EQ(t->g().GlobalYview, 0);
}

TEST(InfoPage, ABulletWrapsNarrowerThanAPlainRow) {
  const std::string text(260, 'a');
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  InfoData d("[comuni]\nTotaleElementi=2\n[en]\nTitoloInfo=Page\nTipo_1=TESTO\nTesto_1=" + words +
             "\nTipo_2=PUNTO\nTesto_2=" + words + "\n");
  auto t = info(d.dir);
  auto r = rows(*t);
  ASSERT_EQ(r.size(), 2u);
  Renderer& rr = t->app().renderer();
  // Measures with the font and line spacing the page is expected to use, so the wrap width is the
  // one thing that differs between the two rows.
  auto measure = [&](double wrap) {
    return rr.textHeight(words, TextStyle{.font = "OpenSans18", .wrapWidth = static_cast<float>(wrap), .lineSep = 30});
  };
  EXPECT_DOUBLE_EQ(r[0]->AltezzaTesto, measure(350));
  EXPECT_DOUBLE_EQ(r[1]->AltezzaTesto, measure(325));
  // Not strictly greater, since a narrower wrap can still come out at the same number of lines.
  EXPECT_GE(r[1]->AltezzaTesto, r[0]->AltezzaTesto);
  EXPECT_TRUE(t->hasText("Page"));
}

TEST(InfoPage, WithoutRowsShowsOnlyTheTitleBand) {
  // Two ways to have no rows: no file at all, and a file whose count is 0.
  for (const std::string& file : {std::string(), std::string("[comuni]\nTotaleElementi=0\n[en]\nTitoloInfo=Empty\n")}) {
    InfoData d(file);
    auto t = info(d.dir);
    EXPECT_TRUE(rows(*t).empty());
    EXPECT_EQ(t->rt().roomHeight(), 1024);
    EXPECT_NE(t->renderer().findSprite("SPR_PIXEL_NERO_TRASPARENTE"), nullptr);
  }
}

TEST(InfoPage, TheTitleBandIsBlackAtEightyPercent) {
  auto t = info();
  const DrawCall* band = t->renderer().findSprite("SPR_PIXEL_NERO_TRASPARENTE");
  ASSERT_NE(band, nullptr);
  EXPECT_FLOAT_EQ(band->y, 79);
  // As for other stretched pictures y2 is the height, so the band reaches from 79 to 119.
  EXPECT_FLOAT_EQ(band->y2, 40);
  // The picture holds the 80 %; drawn at any opacity below 1 the band would be lighter.
  EXPECT_FLOAT_EQ(band->alpha, 1);
  const SpriteAsset* picture = t->app().assets().sprite("SPR_PIXEL_NERO_TRASPARENTE");
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->frames.empty());
  std::ifstream in(picture->frames[0]);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("fill-opacity=\"0.8\""), std::string::npos) << svg;
}

TEST(InfoPage, KindWordsNameOnlyTheInfoRows) {
  // HOME_MEZZI_GOLINK with OBJ_ITEM_ in front names a real object of another screen, so building a
  // class name from the word alone would create it here.
  InfoData d("[comuni]\nTotaleElementi=4\n[en]\nTipo_1=SETTING\nTesto_1=x\nTipo_2=HOME_MEZZI_GOLINK\nTesto_2=y\n"
             "Tipo_3=FINE\nTesto_3=z\nTipo_4=\nTesto_4=w\n");
  auto t = info(d.dir);
  auto r = rows(*t);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->className(), "OBJ_ITEM_FINE");
  EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_SETTING"), 0);
  EXPECT_EQ(t->rt().instanceCount("OBJ_ITEM_HOME_MEZZI_GOLINK"), 0);
  // The page sets none of the app row's own fields: an empty plate that opens nothing.
  t->tap(100, r[0]->y + 50);
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  auto* fine = dynamic_cast<OBJ_ITEM_FINE*>(r[0]);
  // The same tap opens the link once the fields are set, so it was the missing link that kept the
  // first tap quiet.
  fine->TestoApp = "Other app";
  fine->LinkApp = "https://vivakor.example/other";
  t->tap(100, r[0]->y + 50);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://vivakor.example/other");
}

}  // namespace
