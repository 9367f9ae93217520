// The social session: the re-login at start-up, the login screen and the driver's outcomes.
#include <gtest/gtest.h>

#include "core/stores.h"
#include "social/obj_connessione_facebook.h"
#include "startup_support.h"

namespace {

// A phone whose stored social user is logged back in at start-up.
TestOptions returningUser(const SaveFolder& save, bool online = true) {
  // The stored id makes start-up try the re-login, and the welcome value "2" sends it on to home
  // instead of the welcome screen. Both must be in the folder before the app is built from these
  // options.
  seedIni(save.path, "Data_1.ini", "InfoBase", "FACEBOOK_id", "1234567890");
  seedIni(save.path, "Data_1.ini", "InfoBase", "Benvenuto", "2");
  TestOptions o = startupOptions(PlatformKind::Android, online);
  o.saveDir = save.path;
  return o;
}

// Runs start-up up to the re-login screen with the social network answering `statuses`, one per poll.
void toRelogin(TestApp& t, std::initializer_list<const char*> statuses) {
  // With no status set by the login itself, the polls meet the scripted words. The script has to
  // be filled before the app runs, because the first poll comes one frame after the login.
  t.fakes().social->statusOnLogin = "";
  for (const char* s : statuses) t.fakes().social->statusScript.push_back(s);
  // A failed ASSERT leaves only this helper, and the calling test goes on with its next line.
  ASSERT_TRUE(t.runUntilRoom(ROOM_INI_FACEBOOK, 20));
}

}  // namespace

TEST(Relogin, FailedGoesToTheProblemsScreenAtOnceWithTheReloginAsPrevious) {
  SaveFolder save("failed");
  TestApp t(returningUser(save));
  toRelogin(t, {"FAILED"});
  ASSERT_TRUE(t.runUntilRoom(ROOM_PROBLEMI_FACEBOOK, 5));
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_INI_FACEBOOK);
  // One login in total: FAILED ends the attempt without asking again, unlike a first DENIED. The
  // permissions are compared in order.
  EXPECT_EQ(t.fakes().social->logins.size(), 1u);
  EXPECT_EQ(t.fakes().social->logins[0], (std::vector<std::string>{"public_profile", "user_friends", "email"}));
  EXPECT_EQ(t.g().Auth, 0);
}

TEST(Relogin, TheFirstRefusalAsksOnceMoreAndTheSecondEndsTheAttempt) {
  SaveFolder save("denied");
  TestApp t(returningUser(save));
  toRelogin(t, {"DENIED", "DENIED"});
  // Two frames cover the first poll, whose DENIED brings the second login request and sets
  // AskedForLogin to 1. The second DENIED is met 30 frames later, within the 31 allowed below.
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_INI_FACEBOOK);
  EXPECT_EQ(t.fakes().social->logins.size(), 2u);
  EXPECT_EQ(t.g().AskedForLogin, 1);
  ASSERT_TRUE(t.runUntilRoom(ROOM_PROBLEMI_FACEBOOK, 31));
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_INI_FACEBOOK);
  EXPECT_TRUE(t.fakes().messages->shown.empty());
}

TEST(Relogin, SevenIdlePollsShowUffaOnceAndOpenTheProblemsScreen) {
  SaveFolder save("idle");
  TestApp t(returningUser(save));
  // Other words between the idle ones do not reset the count.
  toRelogin(t, {"IDLE", "IDLE", "OPENING", "IDLE", "IDLE", "IDLE", "IDLE", "IDLE"});
  // The script has eight words, seven of them IDLE, so eight polls 30 frames apart are allowed
  // for, plus 5 frames of slack: 245 in all.
  ASSERT_TRUE(t.runUntilRoom(ROOM_PROBLEMI_FACEBOOK, 30 * 8 + 5));
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"UFFA"});
  EXPECT_EQ(t.fakes().social->logins.size(), 8u);  // the first and one per idle poll
  EXPECT_EQ(t.g().StanzaPrecedente, ROOM_INI_FACEBOOK);
}

TEST(Relogin, PollsOneFrameAfterTheLoginThenEveryThirtyFrames) {
  SaveFolder save("timing");
  TestApp t(returningUser(save));
  // The polls fall on frames 1, 31 and 61 after the re-login screen opens. The steps below stop
  // just before and just on them, so a poll that is one frame early or late changes a result.
  toRelogin(t, {"OPENING", "OPENING", "AUTHORISED"});
  t.frames(1);  // first poll: OPENING
  EXPECT_EQ(t.g().Auth, 0);
  t.frames(29);
  EXPECT_EQ(t.g().Auth, 0);
  t.frames(1);  // second poll: OPENING
  t.frames(30);  // third poll: AUTHORISED
  EXPECT_EQ(t.g().Auth, 1);
  // Auth is set by the poll on frame 61, but the screen changes only one frame later.
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
}

TEST(Relogin, WithoutAConnectionAtTheDriverTheNoConnectionScreenOpens) {
  SaveFolder save("dropped");
  TestApp t(returningUser(save, false));
  ASSERT_TRUE(t.startUp());
  // The connection dropped between start-up's own check and the re-login screen.
  t.rt().gotoRoom(ROOM_INI_FACEBOOK);
  ASSERT_TRUE(t.runUntilRoom(ROOM_NESSUNA_CONNESSIONE, 5));
  EXPECT_EQ(t.g().Auth, 0);
  // The connection is checked before the network is asked, so no login request may have gone out.
  EXPECT_TRUE(t.fakes().social->logins.empty());
}

TEST(Relogin, AStoredUserOnAnOfflinePhoneGoesOnWithoutASession) {
  SaveFolder save("offline");
  TestApp t(returningUser(save, false));
  ASSERT_TRUE(t.startUp());
  // Being offline at start-up does not open the no-connection screen. The user goes straight to
  // home with Auth at 0.
  EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
  EXPECT_EQ(t.g().Auth, 0);
  EXPECT_TRUE(t.fakes().social->logins.empty());
}

// ---- the login screen ----

namespace {

// No save folder is seeded, so the app has no stored social user and ends start-up without a
// session. EXPECT is used because an ASSERT, which returns nothing, does not compile in a function
// that returns a value.
std::unique_ptr<TestApp> onHomeLoggedOut(PlatformKind platform = PlatformKind::Android) {
  auto t = std::make_unique<TestApp>(startupOptions(platform));
  EXPECT_TRUE(t->startUp());
  return t;
}

}  // namespace

TEST(LoginScreen, AFirstLoginFetchesTheProfileStoresItAndReturnsWhereItWasAsked) {
  auto app = onHomeLoggedOut();
  TestApp& t = *app;
  FakeSocialNetworkClient& social = *t.fakes().social;
  // The answer leaves out last_name on purpose, to show below that such a field is saved as
  // "none".
  social.script("me", SocialAnswer{{"email", "ada@example.org"}, {"id", "555"}, {"first_name", "Ada"},
                                   {"verified", "true"}});
  // The screen to go to once the login is done. It differs from the one the app is on, so arriving
  // there proves that the field was used.
  t.g().RoomRitorno = ROOM_MAIN_STATISTICHE;
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  t.frames(1);  // the screen's first frame: the poll armed for 1 frame later meets AUTHORISED
  ASSERT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_TRUE(t.hasText("Loading..."));
  EXPECT_EQ(t.g().Auth, 1);
  // The whole login takes 41 frames: authorised on frame 1, the request on frame 11, the answer
  // check on frame 41. Each wait is split so that the frame before the event is checked too.
  t.frames(9);
  EXPECT_TRUE(social.graphs.empty());
  t.frames(1);  // 10 frames later the profile request
  ASSERT_EQ(social.graphs.size(), 1u);
  EXPECT_EQ(social.graphs[0].path, "me");
  EXPECT_EQ(social.graphs[0].method, "GET");
  EXPECT_EQ(social.graphs[0].params.at("fields"),
            "email, id, first_name, last_name, age_range, link, gender, locale, picture, timezone, updated_time, "
            "verified");
  t.frames(29);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  t.frames(1);  // the answer check stores the profile and the screen leaves in the same frame
  EXPECT_EQ(t.room(), ROOM_MAIN_STATISTICHE);
  EXPECT_EQ(t.g().FACEBOOK_id, "555");
  EXPECT_EQ(t.g().FACEBOOK_email, "ada@example.org");
  EXPECT_EQ(t.g().DatiUserLocal, 1);
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_id"), "555");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_first_name"), "Ada");
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_last_name"), "none") << "a field the answer lacks";
  EXPECT_EQ(t.ini("Data_1.ini", "InfoBase", "DatiUserLocal"), "1");
  // The user's id may be saved, but it must not appear in the diagnostics.
  for (const auto& line : t.diag().lines) EXPECT_EQ(line.find("555"), std::string::npos) << line;
}

TEST(LoginScreen, WhileNoAnswerArrivesAFreshRequestGoesOutAboutEverySeventyFrames) {
  auto app = onHomeLoggedOut();
  TestApp& t = *app;
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  // The first request goes out on frame 11, so these 12 frames leave one to spare.
  t.frames(1 + 1 + 10);
  ASSERT_EQ(t.fakes().social->graphs.size(), 1u);
  // Two answer checks of 30 frames and the 10 frames before a request make 70, which puts the
  // second request at about frame 81.
  t.frames(30 + 30 + 10);
  EXPECT_EQ(t.fakes().social->graphs.size(), 2u);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_EQ(t.g().FACEBOOK_id, "none");
}

TEST(LoginScreen, AnAnswerWithoutAnIdIsNotAProfile) {
  auto app = onHomeLoggedOut();
  TestApp& t = *app;
  t.fakes().social->script("me", SocialAnswer{{"email", "x@example.org"}});
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  // These 44 frames go past the answer check on frame 41, so the answer has been looked at and
  // turned down.
  t.frames(1 + 1 + 10 + 30 + 2);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_EQ(t.g().FACEBOOK_id, "none");
  EXPECT_EQ(t.g().DatiUserLocal, 0);
  // Without an id the whole answer is dropped, so even the email it did carry is not saved.
  EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "FACEBOOK_email").has_value());
}

TEST(LoginScreen, AlreadyLoggedInWithAStoredProfileLeavesAtTheEndOfTheFirstFrame) {
  auto app = onHomeLoggedOut();
  TestApp& t = *app;
  // Auth and the id are set by hand, and it takes both to leave the screen at once. The next test
  // sets only Auth.
  t.g().Auth = 1;
  t.g().FACEBOOK_id = "555";
  t.g().RoomRitorno = ROOM_TIPS;
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  t.frames(1);  // built, and left at the end of its first frame
  EXPECT_EQ(t.room(), ROOM_TIPS);
  EXPECT_EQ(t.rt().instanceCount("OBJ_CONNETTI_FACEBOOK"), 0);
  EXPECT_TRUE(t.fakes().social->logins.empty());
}

TEST(LoginScreen, AuthorisedWithoutAProfileKeepsShowingLoading) {
  auto app = onHomeLoggedOut();
  TestApp& t = *app;
  t.g().Auth = 1;
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  // Far longer than the 41 frames of a full login, so a late request or screen change would show
  // up.
  t.frames(100);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_TRUE(t.hasText("Loading..."));
  EXPECT_EQ(t.rt().instanceCount(OBJ_CONNESSIONE_FACEBOOK::kName), 0);
  EXPECT_TRUE(t.fakes().social->graphs.empty());
}

TEST(LoginScreen, OfflineGoesToTheNoConnectionScreen) {
  auto app = onHomeLoggedOut();
  TestApp& t = *app;
  // Cut only after start-up has finished, so it is the login screen that meets the lost
  // connection.
  t.device().online = false;
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_NESSUNA_CONNESSIONE);
}
