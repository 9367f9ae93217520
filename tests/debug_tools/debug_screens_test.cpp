// The link list, the information screen, the counters screen behind its gate and the DEBUG
// overlay, as a tester meets them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/config.h"
#include "core/stores.h"
#include "debug/obj_debug_overlay.h"
#include "debug/obj_debug_resetta.h"
#include "debug/obj_debug_totale.h"
#include "debug_support.h"
#include "kit/scrollers.h"

using namespace settings_test;

namespace {

// One expected row of the link list: the label it prints and the address its tap must open. Both
// halves come from the app's own SCR_DATA_LINK_ESTERNI, so the tests check that the screen puts
// each address on the right row in the right order, without repeating the addresses here.
struct Expected {
  std::string label, url;
};

// The six rows the screen should show for one language. SCR_DATA_LINK_ESTERNI takes no language
// argument, so the global is switched for the call and put back at once; the tests that later
// check GlobalLingua would otherwise see this helper's value and not the one the screen left.
std::vector<Expected> linkBlock(TestApp& t, const std::string& lingua) {
  const std::string kept = t.g().GlobalLingua;
  t.g().GlobalLingua = lingua;
  const LinkEsterni l = SCR_DATA_LINK_ESTERNI(t.app());
  t.g().GlobalLingua = kept;
  // These labels are also the keys that row() and tapRow() look rows up by, so they must match the
  // screen letter for letter. The Twitter label has no dash before the language, unlike the other
  // five.
  return {{"LinkToForm - " + lingua, std::string(l.LinkToForm)},
          {"TxtLinkGoogle - " + lingua, std::string(l.TxtLinkGoogle)},
          {"TxtLinkFacebook - " + lingua, std::string(l.TxtLinkFacebook)},
          {"TxtLinkTwitter " + lingua, std::string(l.TxtLinkTwitter)},
          {"TxtLinkYoutube - " + lingua, std::string(l.TxtLinkYoutube)},
          {"TxtLinkPortale - " + lingua, std::string(l.TxtLinkPortale)}};
}

// The three rows that close the list, read with the same switch and restore of the language. The
// order matters to callers: index 2 is LinkPrivacy, the last row of the list.
std::vector<Expected> lastRows(TestApp& t, const std::string& lingua) {
  const std::string kept = t.g().GlobalLingua;
  t.g().GlobalLingua = lingua;
  const LinkEsterni l = SCR_DATA_LINK_ESTERNI(t.app());
  t.g().GlobalLingua = kept;
  return {{"LinkQuestaAppToStore - " + lingua, std::string(l.LinkQuestaAppToStore)},
          {"LinkTermini - " + lingua, std::string(l.LinkTermini)},
          {"LinkPrivacy - " + lingua, std::string(l.LinkPrivacy)}};
}

// What the list should hold, title by title, for a start in `start` walking through `order`.
void expectLinkList(TestApp& t, const std::vector<std::string>& order, const std::string& last) {
  // An ASSERT that fails in here returns from this helper only, and the calling test goes on with
  // its own checks.
  const auto entries = listed(t);
  // k is the running place in the list, carried across the blocks. With three languages it passes
  // 3 x (1 title + 6 links) = 21 entries, then 3 closing rows, and must end at 24.
  std::size_t k = 0;
  float prevY = 0;
  for (const std::string& lingua : order) {
    ASSERT_LT(k, entries.size());
    EXPECT_TRUE(entries[k].title);
    EXPECT_EQ(entries[k].text, "PULSANTI LINK - " + lingua);
    ++k;
    for (const Expected& e : linkBlock(t, lingua)) {
      ASSERT_LT(k, entries.size());
      EXPECT_EQ(entries[k].text, e.label);
      // The language is part of each label, so the lookup by text finds this block's row and not
      // the same link of another language.
      EXPECT_EQ(row(t, e.label)->QualeUrlAprire, e.url);
      EXPECT_DOUBLE_EQ(entries[k].height, 80);
      ++k;
    }
  }
  for (const Expected& e : lastRows(t, last)) {
    ASSERT_LT(k, entries.size());
    EXPECT_EQ(entries[k].text, e.label);
    EXPECT_EQ(row(t, e.label)->QualeUrlAprire, e.url);
    ++k;
  }
  // The loops above catch a missing entry; this one catches extra entries after the last expected
  // row.
  EXPECT_EQ(k, entries.size());
  // The list cannot be empty here, since the first ASSERT_LT would already have returned.
  EXPECT_FLOAT_EQ(entries.front().y, 350);
  // Positions may repeat but never go back up, so the order of the entries is also their order
  // down the screen.
  for (const auto& e : entries) {
    EXPECT_GE(e.y, prevY);
    prevY = e.y;
  }
}

// The build settings with the hold threshold replaced by one a test can reach. The swap is by
// text, so the first string has to match the line in the settings file exactly; a new shipped
// threshold means changing it here too.
TestOptions shortHold(int frames) {
  return debugOptions("en", PlatformKind::Desktop,
                      settingsWith("counters", {{"hold_frames = 2938405", "hold_frames = " + std::to_string(frames)}}));
}

// The counters screen reached as a tester does: a long press on the resources screen.
void openCounters(TestApp& t) {
  // The finger rests for 25 frames, which is enough only because both callers set the threshold to
  // 20. A caller with a higher threshold needs a longer press here.
  openRoom(t, ROOM_MAIN_RISORSE);
  t.press(225, 600);
  t.frames(25);
  t.release(225, 600);
  ASSERT_TRUE(t.runUntilRoom(ROOM_DEBUG_RESETTA, 5));
  t.frames(1);
}

// The vertical middle of a bar: bars are 60 high, so 30 below the top edge. Bars 0 to 3 are the
// counters and bar 4 is ESCI.
float barY(int bar) { return OBJ_DEBUG_RESETTA::kBarTop + bar * OBJ_DEBUG_RESETTA::kBarStep + 30; }

}  // namespace

// ---- the link list ----

TEST(LinkList, InSpanishTheBlocksRunItalianEnglishSpanishAndTheAppStaysSpanish) {
  TestApp t(debugOptions("es"));
  ASSERT_TRUE(t.startUp());
  openSettingsFromHome(t);
  tapRow(t, "ROOM_DEBUG_PULSANTI");
  ASSERT_TRUE(t.runUntilRoom(ROOM_DEBUG_PULSANTI, 5));
  t.frames(2);
  // The languages go round as en, es, it and back to en. The list starts with the one after the
  // current language and ends on the current one, so a start in es gives it, en, es, and the
  // closing rows are Spanish as well.
  expectLinkList(t, {"it", "en", "es"}, "es");
  EXPECT_EQ(t.g().GlobalLingua, "es");
  EXPECT_TRUE(t.hasText("CIERRA"));

  // Taps open their links: the first row, then the last one at the end of the list.
  tapRow(t, "LinkToForm - it");
  // Checked with ASSERT because the next line reads the first element.
  ASSERT_EQ(t.fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t.fakes().urls->opened[0].url, linkBlock(t, "it")[0].url);
  tapRow(t, "LinkPrivacy - es");
  ASSERT_EQ(t.fakes().urls->opened.size(), 2u);
  EXPECT_EQ(t.fakes().urls->opened[1].url, lastRows(t, "es")[2].url);
  EXPECT_EQ(t.room(), ROOM_DEBUG_PULSANTI) << "a link leaves the app on this screen";
  EXPECT_EQ(t.g().GlobalLingua, "es");
}

TEST(LinkList, AnUnknownLanguageWalksOnAsEnglishAndIsPutBackAsItWas) {
  TestApp t(debugOptions());
  ASSERT_TRUE(t.startUp());
  // Set after start-up, straight in the global, so the list opens with a language that has no
  // block of its own. The order is then the one for en: es, it, en.
  t.g().GlobalLingua = "fr";
  openRoom(t, ROOM_DEBUG_PULSANTI);
  expectLinkList(t, {"es", "it", "en"}, "en");
  // The walk overwrites the language on its way; what comes back must be the original fr, not the
  // en it was treated as.
  EXPECT_EQ(t.g().GlobalLingua, "fr");
}

TEST(LinkList, CloseLeavesToTheScreenBelowAndTheListScrolls) {
  TestApp t(debugOptions());
  ASSERT_TRUE(t.startUp());
  openSettingsFromHome(t);
  tapRow(t, "ROOM_DEBUG_PULSANTI");
  ASSERT_TRUE(t.runUntilRoom(ROOM_DEBUG_PULSANTI, 5));
  t.frames(2);
  EXPECT_GT(t.rt().roomHeight(), 1024);
  EXPECT_NE(t.rt().find<OBJ_SCROLL_MAIN>(), nullptr);
  tapClose(t);
  // The list was opened from the settings, which were opened from home. Close goes past the
  // settings and lands on home.
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
}

// ---- the information screen ----

TEST(InfoScreen, TheAnalyticsRowShowsTheTwoIdsInRedAndTheTotalRowKeepsThatView) {
  TestApp t(debugOptions());
  ASSERT_TRUE(t.startUp());
  openSettingsFromHome(t);
  tapRow(t, "ANALYTICS");
  ASSERT_TRUE(t.runUntilRoom(ROOM_DEBUG_TOTALE, 5));
  t.frames(2);
  // The two ids are taken from the build settings in use, so the test holds for whatever ids they
  // carry.
  const BuildSettings& s = t.app().settings();
  const DrawCall* title = t.text("ANALYTICS_ID");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->x, 25);
  EXPECT_FLOAT_EQ(title->y, 60);
  const DrawCall* android = t.text(s.androidTrackingId);
  const DrawCall* ios = t.text(s.iosTrackingId);
  ASSERT_NE(android, nullptr);
  ASSERT_NE(ios, nullptr);
  EXPECT_EQ(android->color, (Color{255, 0, 0}));
  EXPECT_EQ(ios->color, (Color{255, 0, 0}));
  EXPECT_EQ(t.text("TXT_ANDROID_TRACK_ID:")->color, kBlack);
  EXPECT_FLOAT_EQ(android->y, 150);
  EXPECT_FLOAT_EQ(ios->y, 240);
  EXPECT_FALSE(t.hasText("DATA_LINK_ESTERNI"));

  // Back on the press, to the list; the release that follows stays there.
  t.back();
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_SETTING);
  // This row opens the full view in the next test. Here ANALYTICS was tapped earlier, and that
  // choice outlives the room, so the same row shows the two ids again.
  tapRow(t, "ROOM_DEBUG_TOTALE");
  ASSERT_TRUE(t.runUntilRoom(ROOM_DEBUG_TOTALE, 5));
  t.frames(2);
  EXPECT_NE(t.text(s.androidTrackingId), nullptr);
  EXPECT_FALSE(t.hasText("DATA_LINK_ESTERNI"));
}

TEST(InfoScreen, TheFullViewListsEnglishSpanishItalianAndLeavesTheLanguageAlone) {
  TestApp t(debugOptions("es"));
  ASSERT_TRUE(t.startUp());
  openSettingsFromHome(t);
  tapRow(t, "ROOM_DEBUG_TOTALE");
  ASSERT_TRUE(t.runUntilRoom(ROOM_DEBUG_TOTALE, 5));
  t.frames(2);
  EXPECT_EQ(t.g().GlobalLingua, "es");
  EXPECT_EQ(t.rt().roomHeight(), 6500);
  auto* info = t.rt().find<OBJ_DEBUG_TOTALE>();
  ASSERT_NE(info, nullptr);
  // Section headers are picked out by their colour alone. Comparing the whole vector then fixes
  // their order and their number, 3 languages x 3 sections = 9, and one more blue line would fail
  // it.
  std::vector<std::string> headers;
  for (const auto& l : info->lines())
    if (l.color == OBJ_DEBUG_TOTALE::kBlu) headers.push_back(l.text);
  // The order is en, es, it although the app runs in Spanish; unlike the link list, this screen
  // does not start from the current language.
  EXPECT_EQ(headers, (std::vector<std::string>{"DATA_LINK_ESTERNI - en", "SCR_DATI_CONDIVISIONE - en",
                                               "SCR_DATA_SEND_INVITE - en", "DATA_LINK_ESTERNI - es",
                                               "SCR_DATI_CONDIVISIONE - es", "SCR_DATA_SEND_INVITE - es",
                                               "DATA_LINK_ESTERNI - it", "SCR_DATI_CONDIVISIONE - it",
                                               "SCR_DATA_SEND_INVITE - it"}));
  // The registration password must not be printed on the screen. It has to be non-empty for the
  // search below to mean something, as find() with an empty string matches at position 0 of every
  // line.
  const std::string password = t.app().settings().registrationPassword.reveal();
  ASSERT_FALSE(password.empty());
  bool invite = false;
  for (const auto& l : info->lines()) {
    EXPECT_EQ(l.text.find(password), std::string::npos) << l.text;
    // A line at or beyond the room's height of 6500 would lie outside the room, so added lines may
    // call for a taller room.
    EXPECT_LT(l.y, 6500);
    invite = invite || l.text == "- TxtVuoiCoach: Ayúdame a ponerme en forma, conviertete en mi Rorode Roziz!";
  }
  EXPECT_TRUE(invite);
  const DrawCall* first = t.text("- ANALYTICS_ID");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->style.scale, 0.6f);
  EXPECT_NE(t.rt().find<OBJ_SCROLL_MAIN>(), nullptr);

  t.back();
  t.frames(3);
  EXPECT_EQ(t.room(), ROOM_SETTING);
  // The screen has gone through three languages by now, and the app must still be in the one it
  // started with.
  EXPECT_EQ(t.g().GlobalLingua, "es");
}

// ---- the counters screen ----

TEST(Counters, HalvesLowerAndRaiseEachValueWrittenAtOnceAndEsciGoesHome) {
  TestApp t(shortHold(20));
  ASSERT_TRUE(t.startUp());
  // Only the store is given the 7, not the global, and it is written before the room opens,
  // because the screen shows the values it finds on opening.
  ASSERT_TRUE(writeSetting(t.app(), SettingsFile::kInfoBase, "RaccoltaPunti", 7));
  openCounters(t);
  auto* c = t.rt().find<OBJ_DEBUG_RESETTA>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->QualContatore, "ContatoreP5");
  EXPECT_TRUE(t.hasText("Chiedi Voto: 0"));
  EXPECT_TRUE(t.hasText("Num Allenam: 0"));
  EXPECT_TRUE(t.hasText("ContatoreP5: 0"));
  EXPECT_TRUE(t.hasText("RaccoltaPunti: 7"));
  EXPECT_TRUE(t.hasText("ESCI"));

  // A tap on the left half of a bar lowers its value by 1, and one on the right half raises it by
  // 1.
  const float w = static_cast<float>(t.g().Larghezza), left = 100, right = w - 100;
  // Reads the value back as text from the saved file. It is called right after each tap, so a
  // value kept in memory until the screen closes would fail.
  auto ini = [&](const char* key) { return t.ini("Data_1.ini", "InfoBase", key); };

  t.tap(right, barY(0));
  EXPECT_EQ(ini("ChiediVoto"), "1");
  EXPECT_EQ(t.g().ChiediVoto, 1);
  t.tap(left, barY(0));
  EXPECT_EQ(ini("ChiediVoto"), "0");

  t.tap(left, barY(1));  // below 0 is allowed
  EXPECT_EQ(ini("NumeroAllenamenti"), "-1");
  EXPECT_EQ(t.g().NumeroAllenamenti, -1);
  // The file and the global are right straight after the tap; the printed label is looked for
  // after another frame.
  t.frames(1);
  EXPECT_TRUE(t.hasText("Num Allenam: -1"));

  t.tap(right, barY(2));
  t.tap(right, barY(2));
  EXPECT_EQ(ini("ContatoreP5"), "2");
  t.frames(1);
  EXPECT_TRUE(t.hasText("ContatoreP5: 2"));

  t.tap(left, barY(3));
  EXPECT_EQ(ini("RaccoltaPunti"), "6");
  EXPECT_EQ(t.g().RaccoltaPunti, 6);

  // The middle line and the margins change nothing.
  const auto before = fileBytes(t.saveDir() / "Data_1.ini");
  // Both halves leave their limits out: exactly w / 2 belongs to neither, and 20 and w - 20 still
  // count as margin.
  for (float x : {w / 2, 20.f, 10.f, w - 20, w - 5}) t.tap(x, barY(1));
  t.tap(left, OBJ_DEBUG_RESETTA::kBarTop + 60 + 5);  // between two bars
  t.tap(left, OBJ_DEBUG_RESETTA::kBarTop);           // on a bar's edge
  // Comparing the whole file catches a change to any key, not just to the counter of bar 1.
  EXPECT_EQ(fileBytes(t.saveDir() / "Data_1.ini"), before);
  EXPECT_EQ(t.room(), ROOM_DEBUG_RESETTA);

  t.back();
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_DEBUG_RESETTA) << "ESCI is the only way out";
  // The middle of the screen does nothing on a counter bar, but ESCI is not split into halves and
  // answers there.
  t.tap(w / 2, barY(4));
  EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 5));
}

TEST(Counters, AValueChangedInTheStoreMeanwhileIsTheOneRaised) {
  TestApp t(shortHold(20));
  ASSERT_TRUE(t.startUp());
  openCounters(t);
  // The screen already opened with this counter at 0. The tap must give 41 and not 1, so the step
  // starts from the stored value and not from the one on display.
  ASSERT_TRUE(writeSetting(t.app(), SettingsFile::kInfoBase, "ContatoreP5", 40));
  t.tap(static_cast<float>(t.g().Larghezza) - 100, barY(2));
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "ContatoreP5"), "41");
}

// ---- the DEBUG overlay ----

TEST(DebugOverlay, PrintsTheLanguageAndTheProgramOverAScreen) {
  // The overlay is created by name on an otherwise bare screen, so nothing else there prints these
  // texts.
  TestApp t(withProvaScreen(debugOptions("it"), [](ProvaScreen& s) { s.runtime().createByName("DEBUG"); }));
  ASSERT_TRUE(t.startUp());
  t.g().GlobalProgrammaCorrente = "P73";
  openRoom(t, kProvaRoom);
  // What follows "ROOM: " is the current language, not the name of the room.
  const DrawCall* room = t.text("ROOM: it");
  const DrawCall* prog = t.text("GlPrCo: P73");
  ASSERT_NE(room, nullptr);
  ASSERT_NE(prog, nullptr);
  EXPECT_EQ(room->color, (Color{0, 128, 0}));
  EXPECT_FLOAT_EQ(room->x, 20);
  EXPECT_FLOAT_EQ(room->y, 740);
  EXPECT_EQ(prog->color, kBlack);
  EXPECT_FLOAT_EQ(prog->x, 100);
  EXPECT_FLOAT_EQ(prog->y, 130);
}
