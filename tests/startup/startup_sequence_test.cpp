// The road from launch to the first visible screen, as a user meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "startup/obj_ini.h"
#include "startup_support.h"

namespace {

// Frames until the current screen differs from `from` (-1 when it never does).
int framesUntilLeaving(TestApp& t, ScreenId from, int max = 200) {
  // At least one frame is run, and the count includes the frame in which the screen changed: a
  // screen left during the third frame gives 3.
  for (int n = 1; n <= max; ++n) {
    t.frames(1);
    if (t.room() != from) return n;
  }
  return -1;
}

// Both the kind and the whole action must match, so a screen view or an event with another action
// does not count.
int countEvents(TestApp& t, std::string_view action) {
  int n = 0;
  for (const auto& r : t.fakes().analytics->records)
    if (r.kind == "event" && r.action == action) ++n;
  return n;
}

}  // namespace

TEST(StartupSequence, DesktopGoesFromTheFirstScreenThroughIniToTheWelcomeInThreeFramesEach) {
  TestApp t(startupOptions());
  EXPECT_EQ(t.room(), ROOM_FB_ROOM_SIZE);
  EXPECT_EQ(framesUntilLeaving(t, ROOM_FB_ROOM_SIZE), 3);
  EXPECT_EQ(t.room(), ROOM_INI);
  // A frame has to run before there is a drawn text to look for. It counts towards the three
  // frames of ROOM_INI, which is why only 2 are expected below.
  t.frames(1);
  EXPECT_TRUE(t.hasText("loading..."));
  const DrawCall* loading = t.text("loading...");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->color, kWhite);
  EXPECT_EQ(loading->font, "OpenSans18");
  // Half of the logical width of 576, so the text is placed at the middle of the screen.
  EXPECT_FLOAT_EQ(loading->x, 288);
  EXPECT_FLOAT_EQ(loading->y, 512);
  EXPECT_EQ(framesUntilLeaving(t, ROOM_INI), 2);  // 3 frames after ROOM_INI was built
  EXPECT_EQ(t.room(), ROOM_BENVENUTO);
}

struct PathCase {
  const char* name;
  PlatformKind platform;
  bool online;
  bool storedSocialUser;
  bool welcomeDone;
  std::vector<ScreenId> path;  // the screens after ROOM_INI, in order
};

class StartupPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(StartupPaths, FollowTheStartUpTable) {
  const PathCase& c = GetParam();
  SaveFolder save(c.name);
  // The keys must be on disk before the app is built further down, and a false flag leaves its key
  // out altogether, as on a first launch.
  if (c.storedSocialUser) seedIni(save.path, "Data_1.ini", "InfoBase", "FACEBOOK_id", "1234567890");
  if (c.welcomeDone) seedIni(save.path, "Data_1.ini", "InfoBase", "Benvenuto", "2");
  TestOptions o = startupOptions(c.platform, c.online);
  o.saveDir = save.path;
  TestApp t(o);
  ASSERT_TRUE(t.startUp());
  std::vector<ScreenId> path = {ROOM_FB_ROOM_SIZE, ROOM_INI};
  path.insert(path.end(), c.path.begin(), c.path.end());
  // Up to the first visible screen (home then restarts itself once to take its height).
  std::vector<ScreenId> built = t.rt().find<RoomLog>()->rooms;
  // Home restarts itself and would appear twice in the log, so the list is cut after the first
  // home or welcome screen. The check for end() is needed because first + 1 would otherwise point
  // past the end.
  auto first = std::find_if(built.begin(), built.end(), [](ScreenId s) { return s == ROOM_MAIN_HOME || s == ROOM_BENVENUTO; });
  if (first != built.end()) built.erase(first + 1, built.end());
  EXPECT_EQ(built, path);
  EXPECT_EQ(countEvents(t, "ENTER"), 1);
  // The && chain is evaluated before the ?:, so 1 is expected only for a stored user on a phone
  // with a connection, and 0 in each other case.
  EXPECT_EQ(t.g().Auth, c.storedSocialUser && c.online && c.platform != PlatformKind::Desktop ? 1 : 0);
}

// The re-login screen depends on the platform and the connection, not on a stored user:
// android_new passes through it without one, desktop_online skips it despite having one, and
// offline phones skip it too. The flag for the finished welcome alone picks the last screen.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupPaths,
    ::testing::Values(
        PathCase{"desktop_online", PlatformKind::Desktop, true, true, false, {ROOM_BENVENUTO}},
        PathCase{"desktop_home", PlatformKind::Desktop, true, false, true, {ROOM_MAIN_HOME}},
        PathCase{"android_new", PlatformKind::Android, true, false, false, {ROOM_INI_FACEBOOK, ROOM_BENVENUTO}},
        PathCase{"android_returning", PlatformKind::Android, true, true, true, {ROOM_INI_FACEBOOK, ROOM_MAIN_HOME}},
        PathCase{"ios_returning_welcome", PlatformKind::Ios, true, true, false, {ROOM_INI_FACEBOOK, ROOM_BENVENUTO}},
        PathCase{"android_offline", PlatformKind::Android, false, true, true, {ROOM_MAIN_HOME}},
        PathCase{"ios_offline_new", PlatformKind::Ios, false, false, false, {ROOM_BENVENUTO}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupSequence, WelcomeValueDecidesTheFirstVisibleScreen) {
  // Of these values only "3" opens the welcome screen, and even "0" leads to home. A key that is
  // absent also means welcome, as the table above shows with welcomeDone false.
  for (auto [stored, expected] : {std::pair{"3", ROOM_BENVENUTO}, {"2", ROOM_MAIN_HOME}, {"0", ROOM_MAIN_HOME}}) {
    SaveFolder save(std::string("benvenuto") + stored);
    seedIni(save.path, "Data_1.ini", "InfoBase", "Benvenuto", stored);
    TestOptions o = startupOptions();
    o.saveDir = save.path;
    TestApp t(o);
    ASSERT_TRUE(t.startUp()) << stored;
    EXPECT_EQ(t.room(), expected) << stored;
  }
}

TEST(StartupSequence, ReturningUserWaitsOnTheReloginScreenUntilTheSessionIsAuthorised) {
  SaveFolder save("waits");
  seedIni(save.path, "Data_1.ini", "InfoBase", "FACEBOOK_id", "1234567890");
  TestOptions o = startupOptions(PlatformKind::Android);
  o.saveDir = save.path;
  TestApp t(o);
  t.fakes().social->statusOnLogin = "";  // the login dialog is still open
  // Answers each poll until it is changed, so the wait can last as long as the test likes.
  t.fakes().social->statusNow = "OPENING";
  ASSERT_TRUE(t.runUntilRoom(ROOM_INI_FACEBOOK, 20));
  // Polls come every 30 frames, so several of them meet OPENING in this time and none may move the
  // app on.
  t.frames(100);
  EXPECT_EQ(t.room(), ROOM_INI_FACEBOOK);
  EXPECT_TRUE(t.hasText("Loading..."));
  EXPECT_EQ(t.g().Auth, 0);
  t.fakes().social->statusNow = "AUTHORISED";
  // The next poll is at most 30 frames away, so 40 are enough to see AUTHORISED and change the
  // screen. No welcome value was seeded, which is why the welcome screen follows.
  EXPECT_TRUE(t.runUntilRoom(ROOM_BENVENUTO, 40));
  EXPECT_EQ(t.g().Auth, 1);
  EXPECT_EQ(t.g().FACEBOOK_id, "1234567890");
  EXPECT_TRUE(t.fakes().social->graphs.empty()) << "a returning user's profile is not fetched again";
}

TEST(StartupSequence, DesktopSizesItsStartupAndHomeScreensAndPhonesDoNot) {
  TestApp desktop(startupOptions());
  for (ScreenId s : {ROOM_FB_ROOM_SIZE, ROOM_INI, ROOM_INI_FACEBOOK, ROOM_MAIN_HOME}) {
    if (s == desktop.room()) continue;  // the current screen keeps the size it was built at
    EXPECT_EQ(desktop.rt().roomWidth(s), 600) << s;
    EXPECT_EQ(desktop.rt().roomHeight(s), 650) << s;
  }
  TestApp phone(startupOptions(PlatformKind::Android));
  EXPECT_NE(phone.rt().roomWidth(ROOM_MAIN_HOME), 600);
}

TEST(StartupSequence, SetsTheLogicalScreenForThePlatform) {
  TestApp desktop(startupOptions());
  // The logical sizes are read once ROOM_INI is reached, after the first screen has run.
  desktop.runUntilRoom(ROOM_INI, 10);
  EXPECT_EQ(desktop.g().Larghezza, 576);
  // The overlay is 100 narrower than the 576 of the screen, and the next value is half of it: 476
  // / 2 = 238.
  EXPECT_EQ(desktop.g().GlobalOverlayW, 476);
  EXPECT_EQ(desktop.g().GlobalMezzoOverlay, 238);

  TestOptions o = startupOptions(PlatformKind::Ios);
  o.displayWidth = 1125;
  o.displayHeight = 2436;
  TestApp phone(o);
  phone.runUntilRoom(ROOM_INI, 10);
  // Taller than 16:9: the width stays 576 and the height grows with the display, not rounded.
  EXPECT_EQ(phone.g().Larghezza, 576);
  // Works out to 1247.232, so a height rounded to 1247 would fail.
  EXPECT_DOUBLE_EQ(phone.g().Altezza, 576.0 * 2436 / 1125);
  EXPECT_DOUBLE_EQ(phone.g().GlobalOverlayW, 476);
  EXPECT_EQ(phone.g().AreaSinistra, 450);
  EXPECT_EQ(phone.g().HeaderH, 71);
}

TEST(StartupSequence, EnteringIniAgainRebuildsTheRunStateAndSendsEnterAgain) {
  TestApp t(startupOptions());
  ASSERT_TRUE(t.startUp());
  // The values planted here differ from what the checks below expect, so each check passes only if
  // ROOM_INI has built its field anew.
  t.g().Auth = 1;
  t.g().StanzaPrecedente = 24;
  t.g().GlobalProgrammaCorrente = "P75";
  t.g().ListaCoach = {"stale"};
  t.rt().gotoRoom(ROOM_INI);  // the no-connection screen's "Try again!"
  t.frames(1);
  ASSERT_EQ(t.room(), ROOM_INI);
  ASSERT_TRUE(t.startUp());
  EXPECT_EQ(t.g().Auth, 0);
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_INI);
  EXPECT_EQ(t.g().GlobalProgrammaCorrente, "P73");
  EXPECT_TRUE(t.g().ListaCoach.empty());
  // The fake's records were not cleared in between, so this counts one event for each pass through
  // ROOM_INI.
  EXPECT_EQ(countEvents(t, "ENTER"), 2);
}

TEST(StartupSequence, TheUnreachedMessagesControllerOpensTheRequestsLoader) {
  TestOptions o = startupOptions();
  // Replaces the hook set by startupOptions, so this app has no RoomLog. The screen table is
  // registered only if ROOM_INI is not yet known, and then a room is added just to hold the
  // controller, as screen 900.
  o.registerExtra = [](App& app) {
    if (!app.runtime().room(ROOM_INI)) registerScreenTable(app);
    app.runtime().registerRoom({900, "ROOM_PROVA_MESSAGGI", "OBJ_INI_MESSAGGI", 0, 0, kBlack});
  };
  o.firstRoom = 900;
  // Start-up is held back so that Auth can be set first. The controller acts as soon as its room
  // opens, and a session set after start() would come too late.
  o.start = false;
  TestApp t(o);
  t.g().Auth = 1;  // with a session the loader stays (without one it hands over to the login)
  t.app().start();
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_RICHIESTE_LOAD);
  // The previous screen is expected to be home, although the app came from screen 900.
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_MAIN_HOME);
}
