// Choosing friends as coaches: the loader, the friend list, ticks, INVITE and CLOSE.
#include <nlohmann/json.hpp>

#include "core/stores.h"
#include "kit/transitions.h"
#include "social/friend_list.h"
#include "social_app.h"

namespace {

// Drives the choose-friends screen from its loader to the invitation it sends, with a fake social
// network giving the answers. The helpers open the screen on a scripted list, wait the frames its
// rows need, and tap rows and the bottom bar by display position. A tick shows in three places
// that the tests compare: the row's own Selezionato, the globals ListaAmiciSelezionati and
// ListaAmiciDaInvitare, and the stored list file. The invitation's `to` must equal
// ListaAmiciDaInvitare. Frame counts matter, since requests, rows and the invitation come a set
// number of frames after their cause.
std::string friendsJson(int n, int from = 1) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = from; i < from + n; ++i) list.push_back({{"name", "Friend " + std::to_string(i)}, {"id", std::to_string(i)}});
  return list.dump();
}

int friendRequests(TestApp& t) {
  int n = 0;
  for (const auto& g : t.fakes().social->graphs) n += g.path == "me/friends" && g.method == "GET";
  return n;
}

// Opens the choose-friends screen with a session; the list answers `friends` at once.
void openFriends(TestApp& t, const std::string& friends) {
  loggedIn(t);
  t.fakes().social->script("me/friends", SocialAnswer{{"data", friends}});
  t.rt().gotoRoom(ROOM_SCEGLI_AMICI);
  t.frames(1 + 15 + 2);
  t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;  // as when it was opened from the hub
}

// The same, and waits for the rows of a list that restarts the screen at its height.
void openLongFriends(TestApp& t, const std::string& friends) {
  openFriends(t, friends);
  t.frames(16);
}

// Rows come in the order of the runtime's instance list, and the tests count on that being list
// order: rows(t)[2] is the third friend.
std::vector<OBJ_PULSANTE_SCELGO*> rows(TestApp& t) { return all<OBJ_PULSANTE_SCELGO>(t); }

// Taps a row where it shows on screen.
void tapRow(TestApp& t, const OBJ_PULSANTE_SCELGO* row) {
  // A row's y is a room position and a tap is a display position, so the camera is taken off: the
  // last of 25 rows, at 1926, is tapped at 845 when the camera is at 1081.
  t.tap(row->x, row->y - t.rt().camera().y);
  t.frames(1);
}

// Presses INVITE or CLOSE and holds it for one frame before the release. INVITE acts five frames
// after the press, so callers run six more frames before they look for a dialog or a message.
void pressBar(TestApp& t, bool invite) {
  t.press(invite ? 430 : 140, 990);
  t.frames(1);
  t.release(invite ? 430 : 140, 990);
}

// Reads the file and not the globals, so a tick held only in memory fails the test.
std::vector<std::string> savedTicks(TestApp& t) { return loadListFile(t.app(), "ListaAmiciSelezionati_1.ini"); }

}  // namespace

TEST(FriendsLoader, WithoutASessionTheLoginComesFirstThenTheListOneFrameAfterTheReturn) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.fakes().social->script("me", SocialAnswer{{"id", "555"}, {"email", "a@example.org"}});
  t.rt().gotoRoom(ROOM_SCEGLI_AMICI_LOAD);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  // The login goes back to the room kept here, so the loader is entered twice: first without a
  // session, then with one.
  EXPECT_EQ(t.g().RoomRitorno, ROOM_SCEGLI_AMICI_LOAD);
  ASSERT_TRUE(t.runUntilRoom(ROOM_SCEGLI_AMICI_LOAD, 100));
  t.frames(1);
  EXPECT_EQ(t.room(), ROOM_SCEGLI_AMICI);
}

TEST(FriendList, AskedOneFrameAfterTheBuildThenEvery17FramesUntilDataArrives) {
  auto app = startOnHome();
  TestApp& t = *app;
  loggedIn(t);
  t.rt().gotoRoom(ROOM_SCEGLI_AMICI);
  t.frames(1);  // the screen's first frame
  ASSERT_EQ(t.room(), ROOM_SCEGLI_AMICI);
  EXPECT_EQ(friendRequests(t), 1);
  // The first request goes out on frame 1, frames 2 to 17 add none, and frame 18 asks again; the
  // next comes on frame 35.
  t.frames(16);
  EXPECT_EQ(friendRequests(t), 1);
  t.frames(1);
  EXPECT_EQ(friendRequests(t), 2);
  t.frames(17);
  EXPECT_EQ(friendRequests(t), 3);
  // Only the third request is answered; the first two stay open, and the list still comes in.
  t.fakes().social->answer(t.fakes().social->graphs.back().id, SocialAnswer{{"data", friendsJson(3)}});
  t.frames(15);
  ASSERT_EQ(rows(t).size(), 3u);
  // Twenty frames are more than the 17 between two requests, so a repeat still running would show.
  t.frames(20);
  EXPECT_EQ(friendRequests(t), 3) << "no more requests once the list is in";
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows(t)[i]->y, 510 + 59 * i);
    EXPECT_EQ(rows(t)[i]->x, t.g().Larghezza / 2);
    EXPECT_EQ(rows(t)[i]->AmicoCliccato, std::to_string(i + 1));
    EXPECT_EQ(rows(t)[i]->NomeAmicoCliccato, "Friend " + std::to_string(i + 1));
  }
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 0) << "three rows fit";
  EXPECT_TRUE(t.hasText("Friend 2"));
}

TEST(FriendList, ALongListRestartsTheScreenOnceAndItsLastRowScrollsClearOfTheBar) {
  auto app = startOnHome();
  TestApp& t = *app;
  openFriends(t, friendsJson(25));
  // 510 + 1475 + 120 makes 2105, more than the 1024 of the display, which is why this list needs
  // the restart and a scroller.
  EXPECT_EQ(t.rt().roomHeight(ROOM_SCEGLI_AMICI), 510 + 59 * 25 + 120);
  EXPECT_EQ(friendRequests(t), 2) << "the restart asks again";
  t.frames(16);
  ASSERT_EQ(rows(t).size(), 25u);
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Long enough for three more requests at 17 frames apart, or for another restart.
  t.frames(60);
  EXPECT_EQ(friendRequests(t), 2) << "one restart only";

  // Four drags of 750 go far past the 2105 - 1024 = 1081 there is to scroll, so the camera has to
  // stop at the end by itself.
  for (int i = 0; i < 4; ++i) t.drag(288, 900, 288, 150, 8);
  t.frames(60);
  const float camY = t.rt().camera().y;
  EXPECT_EQ(camY, t.rt().roomHeight() - 1024);
  const OBJ_PULSANTE_SCELGO* last = rows(t).back();
  // The last row is at 510 + 59 * 24 = 1926; its lower edge shows at 1926 + 28 - 1081 = 873, above
  // the bar's top at 944.
  EXPECT_LT(last->y + 28 - camY, 1024 - 80) << "the whole row above the bottom bar";
  tapRow(t, last);
  EXPECT_EQ(t.g().ListaAmiciSelezionati, std::vector<std::string>{"25"});
}

// A long list draws only the rows in view; the others come as they scroll in.
TEST(FriendList, RowsOutOfViewAreDrawnWhenScrolledIn) {
  auto app = startOnHome();
  TestApp& t = *app;
  openLongFriends(t, friendsJson(25));
  ASSERT_EQ(rows(t).size(), 25u);
  t.frames(1);
  // Friend 3 is at 628 and Friend 25 at 1926, below the display; with the camera at 1081 they show
  // at -453 and 845, so the two checks swap.
  EXPECT_TRUE(t.hasText("Friend 3"));
  EXPECT_FALSE(t.hasText("Friend 25"));
  for (int i = 0; i < 4; ++i) t.drag(288, 900, 288, 150, 8);
  t.frames(60);
  EXPECT_TRUE(t.hasText("Friend 25"));
  EXPECT_FALSE(t.hasText("Friend 3"));
}

TEST(FriendList, TicksAreSavedAtOnceInTickOrderKeptAcrossARestartAndASecondTickRemoves) {
  // The process id keeps runs at the same time out of each other's folder, and the removal clears
  // what an earlier run left.
  std::filesystem::path save = std::filesystem::temp_directory_path() / ("vivakor-ticks-" + std::to_string(::getpid()));
  std::filesystem::remove_all(save);
  TestOptions o;
  o.saveDir = save;
  {
    auto app = startOnHome(o);
    TestApp& t = *app;
    openFriends(t, friendsJson(4));
    auto r = rows(t);
    ASSERT_EQ(r.size(), 4u);
    tapRow(t, r[2]);
    EXPECT_EQ(savedTicks(t), std::vector<std::string>{"3"});
    tapRow(t, r[0]);
    tapRow(t, r[3]);
    EXPECT_EQ(savedTicks(t), (std::vector<std::string>{"3", "1", "4"}));
    EXPECT_EQ(r[0]->Selezionato, 1);
    // The string follows the order of the ticks, not of the rows, and has a comma after the last
    // id too.
    EXPECT_EQ(t.g().ListaAmiciDaInvitare, "3,1,4,");
    tapRow(t, r[0]);
    EXPECT_EQ(savedTicks(t), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(r[0]->Selezionato, 0);
  }
  {
    // The first app is gone by now, so the ticks this one knows can only come from the save
    // folder.
    auto app = startOnHome(o);
    TestApp& t = *app;
    EXPECT_EQ(t.g().ListaAmiciSelezionati, (std::vector<std::string>{"3", "4"}));
    openFriends(t, friendsJson(4));
    EXPECT_EQ(rows(t)[2]->Selezionato, 1);
    EXPECT_EQ(rows(t)[1]->Selezionato, 0);
  }
  std::filesystem::remove_all(save);
}

TEST(FriendList, ARowDoesNotTickUnderTheBarsOrAtTheEndOfADrag) {
  auto app = startOnHome();
  TestApp& t = *app;
  openLongFriends(t, friendsJson(12));
  ASSERT_EQ(rows(t).size(), 12u);
  t.drag(288, 700, 288, 600, 6);
  t.frames(5);
  EXPECT_TRUE(t.g().ListaAmiciSelezionati.empty()) << "a drag is no tick";
  // The row under the bottom bar: the release falls in the bar, which closes the screen.
  t.rt().camera().y = 0;
  const OBJ_PULSANTE_SCELGO* hidden = rows(t)[8];  // y 918 .. 1046
  // This row's centre is at 510 + 59 * 8 = 982 and the bar starts at 944, so a tap at 1000 falls
  // on both.
  t.tap(hidden->x - 100, 1000);
  t.frames(1);
  EXPECT_TRUE(t.g().ListaAmiciSelezionati.empty());
}

TEST(Invite, InviteSendsOneVuoiRequestToTheTickedFriendsFiveFramesAfterThePress) {
  auto app = startOnHome();
  TestApp& t = *app;
  openFriends(t, friendsJson(4));
  for (int i : {1, 0, 2}) tapRow(t, rows(t)[i]);
  t.press(430, 990);  // this frame
  t.frames(4);
  EXPECT_TRUE(t.fakes().social->dialogs.empty());
  t.frames(1);
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u) << "five frames after the press";
  // The release comes after the dialog has opened: the press alone starts the five frames.
  t.release(430, 990);
  const auto& d = t.fakes().social->dialogs[0];
  EXPECT_EQ(d.kind, "apprequests");
  EXPECT_EQ(d.params, (SocialParams{{"to", "2,1,3,"},
                                    {"data", "vuoi"},
                                    {"message", "Help me get in shape, becomes my RorodeRoziz!"},
                                    {"frictionless", "1"}}));
  t.frames(10);
  EXPECT_EQ(t.room(), ROOM_SCEGLI_AMICI);
  EXPECT_EQ(t.g().ListaAmiciSelezionati.size(), 3u);
  EXPECT_TRUE(t.fakes().messages->shown.empty());
}

TEST(Invite, NothingTickedSaysSoAndCloseGoesBackToTheHubWithThePinkMenuCircle) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.g().GlobalLingua = "it";
  openFriends(t, friendsJson(2));
  pressBar(t, true);
  t.frames(6);
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"Non hai selezionato nessun amico!"});
  EXPECT_TRUE(t.fakes().social->dialogs.empty());

  // With 1 here the hub would go on to the first-visit page.
  t.g().PrimoSocialFit = 0;
  pressBar(t, false);
  auto* circle = t.rt().find<OBJ_ANIMA_MENU>();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->Stanza, ROOM_MAIN_SOCIAL);
  EXPECT_EQ(circle->ColoreCerchio, (Color{221, 86, 130}));
  ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 20));
}

TEST(Invite, WithoutASessionInviteDoesNothing) {
  auto app = startOnHome();
  TestApp& t = *app;
  openFriends(t, friendsJson(2));
  // With a friend ticked, the missing session is the only thing left that can stop the request.
  tapRow(t, rows(t)[0]);
  t.g().Auth = 0;
  pressBar(t, true);
  t.frames(6);
  EXPECT_TRUE(t.fakes().social->dialogs.empty());
  EXPECT_TRUE(t.fakes().messages->shown.empty());
}

TEST(FriendIds, AnIdThatCouldAddRecipientsOrChangeAPathMakesNoRowAndNeverReachesATo) {
  auto app = startOnHome(TestOptions{}, [](TestApp& t) {
    // A list file edited by hand, or written by an older build.
    ASSERT_TRUE(saveListFile(t.app(), "ListaAmiciSelezionati_1.ini", {"1,2", "7", "../x"}));
  });
  TestApp& t = *app;
  openFriends(t, R"([{"name":"Comma","id":"1,2"},{"name":"Path","id":"../x"},{"name":"Ok","id":"7"},)"
                 R"({"name":"Long","id":")" + std::string(65, '9') + R"("},{"name":"Number","id":8}])");
  auto r = rows(t);
  // Five entries leave two rows: the ids with a comma, with a path and with 65 digits drop out,
  // and the number 8 is read as the text "8". The rows left close up, with no gap for the dropped
  // ones.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]->AmicoCliccato, "7");
  EXPECT_EQ(r[1]->AmicoCliccato, "8");
  EXPECT_EQ(r[0]->y, 510);
  EXPECT_EQ(r[1]->y, 569);
  // Of the three stored ticks only 7 is kept, so the comma in "1,2" cannot turn one entry into two
  // recipients.
  EXPECT_EQ(t.g().ListaAmiciDaInvitare, "7,");
  pressBar(t, true);
  t.frames(6);
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u);
  EXPECT_EQ(t.fakes().social->dialogs[0].params.at("to"), "7,");
}

TEST(FriendIds, AFriendListedTwiceGetsOneRowAndIsSentOnce) {
  auto app = startOnHome(TestOptions{}, [](TestApp& t) {
    ASSERT_TRUE(saveListFile(t.app(), "ListaAmiciSelezionati_1.ini", {"9", "9", "none"}));  // an older build's list
  });
  TestApp& t = *app;
  openFriends(t, R"([{"name":"Ada","id":"7"},{"name":"Ada again","id":"7"},{"name":"Bo","id":"9"},)"
                 R"({"name":"Nobody","id":"none"}])");
  auto r = rows(t);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]->AmicoCliccato, "7");
  // The first entry with an id wins; the later one with the same id changes nothing.
  EXPECT_EQ(r[0]->NomeAmicoCliccato, "Ada");
  EXPECT_EQ(r[1]->AmicoCliccato, "9");
  tapRow(t, r[0]);
  // The stored 9, 9 and none shrink to a single 9, which stays ahead of the 7 ticked now.
  EXPECT_EQ(t.g().ListaAmiciDaInvitare, "9,7,");
  pressBar(t, true);
  t.frames(6);
  ASSERT_EQ(t.fakes().social->dialogs.size(), 1u);
  EXPECT_EQ(t.fakes().social->dialogs[0].params.at("to"), "9,7,");
}
