// The harness and the tour runner, driven through the two probe screens.
#include <gtest/gtest.h>

#include <sstream>

#include "app/probe_screens.h"
#include "core/app_object.h"
#include "app/tour_runner.h"
#include "app/tour_script.h"
#include "harness.h"

namespace {

// Runs the test harness and the tour runner on small probe screens in place of the real app. A
// TestApp built from these options starts on the first probe screen and is either tapped directly
// or handed to a TourRunner, which plays a script on it, writes a report and returns an exit code.
// The codes seen here are 0 for a pass, 1 for a failed check and 2 for a command that cannot be
// carried out. The script parser is also tested alone, without an app.
TestOptions probeOptions() {
  TestOptions o;
  o.registerApp = false;
  o.registerExtra = registerProbeScreens;
  o.firstRoom = kRoomProvaA;
  return o;
}

TEST(Harness, ChangeRestartPersistentAndFrozenOverlay) {
  TestApp t(probeOptions());
  t.frames(2);
  EXPECT_EQ(t.roomName(), "ROOM_PROVA_A");
  EXPECT_TRUE(t.hasText("Probe A"));
  EXPECT_TRUE(t.hasText("persistent"));

  t.tap(200, 350);
  t.frames(1);
  EXPECT_EQ(t.room(), kRoomProvaB);
  // The number counts the builds of screen B: 1 on arrival, 2 after the restart. It must still be
  // 2 at the end, which shows that the tap on the overlay did not reach the control below.
  EXPECT_TRUE(t.hasText("built 1"));
  EXPECT_TRUE(t.hasText("persistent")) << "the persistent object survives the change";

  t.tap(200, 350);  // restart
  t.frames(1);
  EXPECT_EQ(t.room(), kRoomProvaB);
  EXPECT_TRUE(t.hasText("built 2"));

  t.tap(200, 750);  // freeze
  t.frames(1);
  EXPECT_TRUE(t.hasText("Frozen"));
  EXPECT_FALSE(t.hasText("persistent")) << "frozen objects are not drawn";
  t.tap(200, 350);  // goes to the overlay only: no restart
  t.frames(1);
  EXPECT_FALSE(t.hasText("Frozen"));
  EXPECT_TRUE(t.hasText("built 2"));
}

TEST(TourScript, ParsesEveryCommandAndReportsBadLines) {
  TourParse ok = parseTourScript(
      "# comment\n\nwait 3\ntap 10 20\ndrag 1 2 3 4 5\nexpect-text Hello world\nset GlobalLingua it\n"
      "ini Data_1.ini InfoBase Benvenuto\nprint-room\ntap-text Edit Units\nquit\n");
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  // The comment and the blank line give no command, which leaves nine.
  ASSERT_EQ(ok.commands.size(), 9u);
  // Text commands keep the rest of the line as one word, spaces included, while set splits its
  // line into a name and a value.
  EXPECT_EQ(ok.commands[7].words[0], "Edit Units");
  EXPECT_EQ(ok.commands[3].words[0], "Hello world");
  EXPECT_EQ(ok.commands[4].words[1], "it");
  EXPECT_EQ(ok.commands[0].line, 3);

  struct Bad {
    const char* script;
    const char* needle;
  } bad[] = {
      {"wait\n", "line 1"},         {"wait 3\ntap 1\n", "line 2"}, {"jump 3\n", "unknown command"},
      {"wait 3 4\n", "unexpected"}, {"expect-text\n", "missing"},  {"drag 1 2 3 4 0\n", "out of range"},
      {"wait -1\n", "out of range"}, {"tap x y\n", "numbers"},
      {"advance-days 0\n", "whole days"}, {"advance-days 1.5\n", "whole days"},
  };
  for (const auto& b : bad) {
    TourParse p = parseTourScript(b.script);
    // The needle is a part of the message, so the wording around it may change.
    EXPECT_NE(p.error.find(b.needle), std::string::npos) << b.script << " -> " << p.error;
  }
}

TEST(TourRunner, ExpectationsDecideTheExitCode) {
  struct Case {
    const char* script;
    int code;
    const char* out;
  } cases[] = {
      {"wait 2\nexpect-room ROOM_PROVA_A\nexpect-text Probe A\n", 0, "tour: ok"},
      {"wait 2\nexpect-room 801\n", 1, "expected screen 801"},
      {"wait 2\nexpect-text Nowhere\n", 1, "no text containing"},
      {"wait 2\ntap-text Nowhere\n", 1, "no text \"Nowhere\" to tap"},
      {"wait 2\ntap-text Probe A\nwait 1\nexpect-room ROOM_PROVA_B\n", 0, "tour: ok"},
      {"wait 2\ngoto ROOM_PROVA_B\nwait 1\nprint-room\n", 0, "room=ROOM_PROVA_B (801)"},
      {"set StanzaPrecedente 7\nprint StanzaPrecedente\n", 0, "StanzaPrecedente=7"},
      {"print NoSuchField\n", 2, "unknown field"},
      {"goto ROOM_NOWHERE\n", 2, "unknown screen"},
      {"ini ../x.ini A B\n", 2, "plain name"},
      {"ini Data_1.ini InfoBase Benvenuto\n", 0, "Data_1.ini InfoBase Benvenuto=<absent>"},
      {"shot first\n", 2, "offscreen renderer"},
      // The fixed clock moves by whole days; today's key follows it.
      {"advance-days 3\nmap QuorvatTraCalo_01.dat today\n", 0, "QuorvatTraCalo_01.dat 29-12-2026="},
  };
  for (const auto& c : cases) {
    // A fresh app per script, so a field set or a screen opened by one case cannot help the next
    // one pass.
    TestApp t(probeOptions());
    std::ostringstream out;
    TourRunner runner(t.app(), t.renderer(), nullptr, {}, out);
    // The report is added to the failure message, since the code alone does not say which command
    // stopped the tour.
    EXPECT_EQ(runner.run(c.script), c.code) << c.script << out.str();
    EXPECT_NE(out.str().find(c.out), std::string::npos) << c.script << out.str();
  }
}

// A page for the tour commands that look and listen: a text in view, one under a bar fixed over
// the content, one below the screen; a tap plays the clock's tick.
class OBJ_PROVA_VISTA final : public Controller {
 public:
  // Used both to register the class and to name the builder of its room, so the two cannot drift
  // apart.
  static constexpr const char* kName = "OBJ_PROVA_VISTA";
  void draw(Renderer& r) override {
    const TextStyle s{.font = "OpenSans18", .color = kBlack};
    r.drawText(40, 30, "Under the bar", s);
    r.drawText(40, 500, "In view", s);
    // With the camera at the top, y 2000 is inside the 2400-high room but far below what the
    // screen shows.
    r.drawText(40, 2000, "Far below", s);
  }
  // Drawn in screen space over the content, so it covers y 0 to 100 and with it the text at y 30.
  void drawGui(Renderer& r) override { r.drawRect(0, 0, runtime().logicalWidth(), 100, kWhite); }
  // Any release plays the clip, wherever it lands, so a sound in the log proves that tap-text
  // really sent a tap.
  void globalRelease(float, float) override { app().audio().play("clock", 1, false); }
};
constexpr ScreenId kRoomVista = 802;

TEST(TourRunner, TapTextNeedsTheTextInViewAndSoundChecksListen) {
  struct Case {
    const char* script;
    int code;
    const char* out;
  } cases[] = {
      {"wait 2\ntap-text In view\n", 0, "tour: ok"},
      {"wait 2\ntap-text Under the bar\n", 1, "under a fixed bar"},
      {"wait 2\ntap-text Far below\n", 1, "off the screen"},
      {"wait 2\ntap-text In view\nexpect-sound clock\n", 0, "tour: ok"},
      {"wait 2\ntap-text In view\nexpect-sound clo*\nexpect-no-sound beep\n", 0, "tour: ok"},
      {"wait 2\nexpect-sound clock\n", 1, "no sound clock was asked for"},
      // A check looks at what was asked for since the last check.
      {"wait 2\ntap-text In view\nexpect-sound clock\nwait 1\nexpect-sound clock\n", 1, "line 5: FAILED"},
      {"wait 2\ntap-text In view\nexpect-no-sound clock\n", 1, "the sound clock was asked for"},
      // The fake web service answers at once: nothing is left waiting.
      {"wait-http 1000\n", 0, "tour: ok"},
      {"wait-http 0\n", 2, "milliseconds"},
  };
  for (const auto& c : cases) {
    TestOptions o;
    o.registerApp = false;
    // The page is registered here because registerApp is off, which leaves the app's own classes
    // and screens out.
    o.registerExtra = [](App& a) {
      a.runtime().registerClass<OBJ_PROVA_VISTA>(OBJ_PROVA_VISTA::kName);
      a.runtime().registerRoom({kRoomVista, "ROOM_PROVA_VISTA", OBJ_PROVA_VISTA::kName, 576, 2400, kWhite});
    };
    o.firstRoom = kRoomVista;
    TestApp t(o);
    std::ostringstream out;
    TourRunner runner(t.app(), t.renderer(), nullptr, {}, out);
    EXPECT_EQ(runner.run(c.script), c.code) << c.script << out.str();
    EXPECT_NE(out.str().find(c.out), std::string::npos) << c.script << out.str();
  }
}

TEST(TourRunner, AMissingClassOrScreenFailsTheTour) {
  TestApp t(probeOptions());
  std::ostringstream out;
  TourRunner runner(t.app(), t.renderer(), nullptr, {}, out);
  // A first tour with a valid screen change passes, so the failure below comes from the unknown
  // class alone.
  EXPECT_EQ(runner.run("wait 1\ngoto 801\nwait 1\n"), 0) << out.str();
  t.rt().createByName("OBJ_NOWHERE");
  EXPECT_EQ(runner.run("wait 1\n"), 1);
  EXPECT_NE(out.str().find("line 1: FAILED: the app logged: unknown object class OBJ_NOWHERE"), std::string::npos)
      << out.str();
}

TEST(Harness, FaultLinesFailTheTestUnlessAllowed) {
  // The line is allowed here; without allowFault the test would fail when `t` goes.
  TestApp t(probeOptions());
  // Part of the line is enough to allow it, and it is given before the request that logs it.
  t.allowFault("no screen numbered 4242");
  t.rt().gotoRoom(4242);
  t.app().audio().play("no_such_clip", 1, false);
  t.renderer().drawSprite("SPR_NO_SUCH_PICTURE", 0, 0, 0, 1, 1, 0, kWhite, 1);
  // The allowed line is left out and the other two come in the order they were logged. As neither
  // is allowed, reading them here must also settle them, or the test would fail when `t` goes.
  EXPECT_EQ(t.newFaults(), (std::vector<std::string>{"no sound named no_such_clip", "no picture named SPR_NO_SUCH_PICTURE"}));
  EXPECT_FALSE(isFaultLine("INI illeggibile: Data_1.ini")) << "damaged stores are the user's, not the code's";
}

TEST(Harness, EachAppHasItsOwnSaveFolder) {
  // Declared outside the block because the path is needed after both apps are gone.
  std::filesystem::path first;
  {
    TestApp a(probeOptions());
    first = a.saveDir();
    a.writeIni("Data_1.ini", "InfoBase", "Benvenuto", "2");
    EXPECT_EQ(a.ini("Data_1.ini", "InfoBase", "Benvenuto").value_or(""), "2");
    // Both apps are alive at once, so the folder must differ per app and not just per run. The
    // value written through a must not be readable through b.
    TestApp b(probeOptions());
    EXPECT_NE(b.saveDir(), first);
    EXPECT_FALSE(b.ini("Data_1.ini", "InfoBase", "Benvenuto").has_value());
  }
  // Leaving the block destroyed a, and its folder went with it although a file had been written
  // there.
  EXPECT_FALSE(std::filesystem::exists(first)) << "the temporary save folder is removed";
}

}  // namespace
