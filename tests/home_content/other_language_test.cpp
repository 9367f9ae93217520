// A stored language other than Italian, Spanish or English reads the English texts of the
// shipped content lists, as every other screen does.
#include <gtest/gtest.h>

#include "content_app.h"
#include "core/screen_table.h"
#include "home/content_rooms.h"
#include "home/obj_main_info.h"
#include "home/obj_tips.h"
#include "home/resource_rows.h"
#include "platform/ini_file.h"

namespace {

// Reads the expected text straight from the shipped file. A missing key gives "?", which makes the
// comparison fail instead of matching an empty text.
std::string shippedEnglish(const char* file, const std::string& key) {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ini.open(TestApp::shippedData() / file);
  return ini.readText("en", key, "?");
}

// Collects one string member from every instance of T. The cast relies on T::kName selecting
// objects of class T, and the strings are copied, so they outlast the next room change.
template <class T>
std::vector<std::string> field(TestApp& t, std::string T::*member) {
  std::vector<std::string> out;
  for (Instance* i : t.rt().instances(T::kName)) out.push_back(static_cast<T*>(i)->*member);
  return out;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(OtherLanguage, TipsAppsVideosAndTheInformationPageFallBackToEnglish) {
  // None of the three is Italian, Spanish or English, so each has to take the fallback.
  for (const char* stored : {"fr", "de", "pt"}) {
    SCOPED_TRACE(stored);
    TestOptions o;
    o.start = false;
    TestApp t(o);
    // The stored values have to be in place before start(), which is why the options switch the
    // automatic start off.
    t.writeIni("Data_1.ini", "InfoBase", "Benvenuto", "2");
    t.writeIni("Data_1.ini", "InfoBase", "GlobalLingua", stored);
    t.app().start();
    ASSERT_TRUE(t.startUp());
    ASSERT_EQ(t.g().GlobalLingua, stored) << "the stored language is kept as it is";
    EXPECT_TRUE(t.hasText("Vivakor")) << "home reads English";

    t.g().Auth = 1;  // logged in: the tips list shows itself
    t.rt().gotoRoom(ROOM_TIPS);
    t.frames(4);
    ASSERT_EQ(t.room(), ROOM_TIPS);
    const auto tips = field<OBJ_ITEM_CONSIGLIO>(t, &OBJ_ITEM_CONSIGLIO::TestoConsiglio);
    ASSERT_FALSE(tips.empty());
    EXPECT_TRUE(contains(tips, shippedEnglish("EXTRA/INI_CONSIGLI.ini", "1")));
    EXPECT_FALSE(contains(tips, "Nessun Consiglio"));

    t.rt().gotoRoom(ROOM_MAIN_RISORSE);
    t.frames(4);
    const auto apps = field<OBJ_ITEM_HOME_MEZZI_GOLINK>(t, &OBJ_ITEM_HOME_MEZZI_GOLINK::TestoPrincipale);
    const auto videos = field<OBJ_ITEM_HOME_VIDEO_GOLINK>(t, &OBJ_ITEM_HOME_VIDEO_GOLINK::TestoPrincipale);
    const auto links = field<OBJ_ITEM_HOME_VIDEO_GOLINK>(t, &OBJ_ITEM_HOME_VIDEO_GOLINK::LinkGoTo);
    // The lists come in the runtime's order and not sorted by position, so the first entry is
    // searched for and not expected at index 0.
    EXPECT_TRUE(contains(apps, shippedEnglish("EXTRA/INI_LISTA_APP.ini", "Titolo" + std::string(SCR_MOD_ORDINE_APP().App_[0]))));
    EXPECT_TRUE(contains(videos, shippedEnglish("EXTRA/INI_LISTA_VIDEO.ini", std::string(SCR_MOD_ORDINE_VIDEO().Video_[0]))));
    // An empty text or link would mean that a row was looked up under the stored language and
    // found nothing there.
    EXPECT_FALSE(contains(apps, ""));
    EXPECT_FALSE(contains(videos, ""));
    EXPECT_FALSE(contains(links, ""));

    t.rt().gotoRoom(ROOM_MAIN_INFO);
    t.frames(4);
    EXPECT_TRUE(t.hasText("About Vivakor"));
    EXPECT_TRUE(t.hasText("What Vivakor is"));
  }
}
