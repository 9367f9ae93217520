// The requests loader, the inbox and the answer rows, as a user meets them.
#include "core/stores.h"
#include "coaches_app.h"
#include "social/obj_conta_richieste.h"
#include "social/obj_main_social.h"
#include "social/profile_picture.h"
#include "social/request_cards.h"

using nlohmann::json;

namespace {

// The inbox screen with the network answering `entries` at once; cards filled, rows not yet.
void openInbox(TestApp& t, const json& entries) {
  // The answer is scripted before the room opens because the inbox asks by itself, five frames
  // after its build; scripted later, the request would meet no answer.
  loggedIn(t);
  t.fakes().social->script("me/apprequests", SocialAnswer{{"data", entries.dump()}});
  t.rt().gotoRoom(ROOM_RICHIESTE);
  t.frames(1);
  // Set once the room has been entered, so that CLOSE and back have a known place to return to:
  // CloseAndBackLeaveForThePreviousScreen expects exactly this room.
  t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;  // as when opened from the hub
  // With the frame above this makes 20: the request goes out in the fifth and the cards are filled
  // 15 later. The rows need 30 more, which openActiveInbox adds.
  t.frames(4 + 15);
}

// The same with the pictures and the action rows in place.
void openActiveInbox(TestApp& t, const json& entries) {
  openInbox(t, entries);
  t.frames(30);
}

// Collects the rows afresh on each call, so an index counts only the rows still alive: once row 0
// has been answered and removed, index 0 is the next one. Past the end it gives nullptr, which the
// tests use to check that a row is gone; tapRowAt reads the row, so it must not be handed that
// nullptr.
template <class Row>
Row* rowOf(TestApp& t, std::size_t i = 0) {
  auto rows = all<Row>(t);
  return i < rows.size() ? rows[i] : nullptr;
}

// Releases on a row at content x, where the row shows on screen.
void tapRowAt(TestApp& t, const Instance* row, float x) {
  // A row's y is a room coordinate while a tap is on the screen, hence the camera's y is taken
  // off; x is passed on as a screen position. The 30 lands a little below the row's top edge.
  t.tap(x, row->y + 30 - t.rt().camera().y);
}

}  // namespace

// ---- the loader ----

// The inbox's top bar keeps the social section's colour whichever screen came before it.
TEST(Inbox, TopBarIsTheSocialSectionsWhateverScreenCameBefore) {
  // Two different screens come first, so a bar colour carried over from either one would show in
  // the comparison.
  for (ScreenId before : {ROOM_MAIN_SOCIAL, ROOM_COACH_INCASSA_PUNTI}) {
    auto app = startOnHome();
    TestApp& t = *app;
    loggedIn(t);
    t.rt().gotoRoom(before);
    t.frames(5);
    openInbox(t, json::array({request("r1", "11", "Ann", "vuoi")}));
    ASSERT_EQ(t.room(), ROOM_RICHIESTE) << before;
    const DrawCall* bar = nullptr;
    // The bar is recognised by its geometry alone: the first rectangle drawn from the top left
    // corner down to y 79, which is also where the first card begins.
    for (const DrawCall& d : t.renderer().lastFrame())
      if (!bar && d.kind == DrawCall::Kind::Rect && d.screenX == 0 && d.screenY == 0 && d.y2 == 79) bar = &d;
    ASSERT_NE(bar, nullptr) << before;
    EXPECT_EQ(bar->color, (Color{46, 46, 46})) << "after screen " << before;
  }
}

TEST(RequestsLoader, WithoutASessionTheLoginComesFirstAndReturnsHere) {
  auto app = startOnHome();
  TestApp& t = *app;
  // No loggedIn here, so the loader has no session to ask with. RoomRitorno must then name the
  // loader itself, for the login to lead back to it.
  t.rt().gotoRoom(ROOM_RICHIESTE_LOAD);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_EQ(t.g().RoomRitorno, ROOM_RICHIESTE_LOAD);
}

TEST(RequestsLoader, AsksOneFrameAfterTheBuildThenEvery17FramesUntilTheInboxAnswers) {
  auto app = startOnHome();
  TestApp& t = *app;
  loggedIn(t);
  t.rt().gotoRoom(ROOM_RICHIESTE_LOAD);
  // Nothing is scripted, so no answer comes and the loader keeps asking: in frame 1, in frame 18
  // (1 + 17) and in frame 35 (18 + 17). The check after 16 more frames shows that the second
  // request isn't early.
  t.frames(1);
  ASSERT_EQ(t.room(), ROOM_RICHIESTE_LOAD);
  EXPECT_EQ(graphsFor(t, "me/apprequests").size(), 1u);
  EXPECT_TRUE(t.hasText("Checking for new messages..."));
  t.frames(16);
  EXPECT_EQ(graphsFor(t, "me/apprequests").size(), 1u);
  t.frames(1);
  EXPECT_EQ(graphsFor(t, "me/apprequests").size(), 2u);
  t.frames(17);
  EXPECT_EQ(graphsFor(t, "me/apprequests").size(), 3u);
}

TEST(RequestsLoader, AnEmptyInboxSaysSoAndAReleaseAnywhereOrSkipGoesBack) {
  // Way 0 releases at an arbitrary point, way 1 on Skip at the bottom centre. Each needs its own
  // app because the first one already leaves the room.
  for (int way : {0, 1}) {
    auto app = startOnHome();
    TestApp& t = *app;
    loggedIn(t);
    // An empty list is an answer, unlike silence: it ends the checking, which is what makes a
    // release anywhere count.
    t.fakes().social->script("me/apprequests", SocialAnswer{{"data", "[]"}});
    t.rt().gotoRoom(ROOM_RICHIESTE_LOAD);
    t.frames(1);
    t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;
    t.g().PrimoSocialFit = 0;
    t.frames(20);
    EXPECT_EQ(t.room(), ROOM_RICHIESTE_LOAD);
    EXPECT_TRUE(t.rt().find<OBJ_MAIL>()->none());
    EXPECT_TRUE(t.hasText("No Messages!"));
    t.frames(30);
    EXPECT_EQ(t.room(), ROOM_RICHIESTE_LOAD) << "it stays";
    if (way == 0) t.tap(100, 300);
    else t.tap(t.g().Larghezza / 2.0f, t.g().Altezza - 50.0f);
    ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 3)) << way;
  }
}

TEST(RequestsLoader, SkipGoesBackWhileStillChecking) {
  auto app = startOnHome();
  TestApp& t = *app;
  loggedIn(t);
  t.rt().gotoRoom(ROOM_RICHIESTE_LOAD);
  t.frames(1);
  t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;
  t.g().PrimoSocialFit = 0;
  // The same point that leaves the room once the inbox is known to be empty; here no answer has
  // come, so only Skip may react.
  t.tap(100, 300);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_RICHIESTE_LOAD) << "a release elsewhere does nothing while checking";
  auto* skip = t.rt().find<OBJ_SKIP_MESSAGGI>();
  t.tap(skip->left() + 5, t.g().Altezza - 10.0f);
  ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 3));
}

TEST(RequestsLoader, RequestsOpenTheInboxAtItsHeightWhichAFewerLaterKeeps) {
  auto app = startOnHome();
  TestApp& t = *app;
  loggedIn(t);
  // One pass through the loader with n requests waiting. It is still in its room after 16 frames
  // and has moved to the inbox by the 18th. The three calls share one app, so whatever height a
  // visit sets is still there for the next.
  auto visit = [&](int n) {
    json entries = json::array();
    for (int i = 0; i < n; ++i) entries.push_back(request("r" + std::to_string(i), "7", "Ada", "vuoi"));
    t.fakes().social->script("me/apprequests", SocialAnswer{{"data", entries.dump()}});
    t.rt().gotoRoom(ROOM_RICHIESTE_LOAD);
    t.frames(1 + 15);
    EXPECT_EQ(t.room(), ROOM_RICHIESTE_LOAD);
    t.frames(2);
    EXPECT_EQ(t.room(), ROOM_RICHIESTE) << n;
  };
  visit(2);
  // Two cards need 229 * 2 + 300 = 758, less than the 1024 the room already has, so the height is
  // left alone.
  EXPECT_EQ(t.rt().roomHeight(ROOM_RICHIESTE), 1024) << "758 fits the display";
  visit(5);
  // Five cards need 1445, more than 1024, so the room grows.
  EXPECT_EQ(t.rt().roomHeight(ROOM_RICHIESTE), 229 * 5 + 300);
  // Scrolling needs one controller; a second one in the room would act on the same camera.
  EXPECT_EQ(t.rt().instanceCount("OBJ_SCROLL_MAIN"), 1);
  // Again 758 is needed, but the room keeps the 1445 of the visit before: the height isn't reset
  // when fewer requests arrive.
  visit(2);
  EXPECT_EQ(t.rt().roomHeight(ROOM_RICHIESTE), 229 * 5 + 300) << "a height that fits is never set";
}

// ---- the inbox ----

TEST(Inbox, AsksFiveFramesAfterItsBuildAndLaysTheCardsOut) {
  auto app = startOnHome();
  TestApp& t = *app;
  loggedIn(t);
  // One request for each data word that has its own row, one with an unknown word (saluta) and one
  // with neither name, message nor data, which must still get a card.
  const json entries = json::array({request("r1", "11", "Ada", "vuoi", "Help me"), request("r2", "12", "Bo", "accettato"),
                                    request("r3", "13", "Cy", "valuta"), request("r4", "14", "Di", "due"),
                                    request("r5", "15", "Ed", "saluta"), json{{"id", "r6"}, {"from", {{"id", "16"}}}}});
  t.fakes().social->script("me/apprequests", SocialAnswer{{"data", entries.dump()}});
  t.rt().gotoRoom(ROOM_RICHIESTE);
  t.frames(4);
  EXPECT_TRUE(graphsFor(t, "me/apprequests").empty());
  t.frames(1);
  EXPECT_EQ(graphsFor(t, "me/apprequests").size(), 1u);
  t.frames(15);
  auto cards = all<OBJ_POP_RICHIESTA>(t);
  ASSERT_EQ(cards.size(), 6u);
  // Cards are stacked from the bar's lower edge, 229 apart: 79, 308, 537, 766 and so on.
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->y, 79 + 229 * i);
  EXPECT_EQ(cards[0]->NomeAmico, "Ada");
  EXPECT_EQ(cards[0]->IdMittente, "11");
  EXPECT_EQ(cards[0]->MessageAmico, "Help me");
  EXPECT_EQ(cards[0]->RichiestaId, "r1");
  EXPECT_EQ(cards[5]->Data, "ZZZ") << "no data word";
  // The texts are drawn one frame after the cards are filled. This frame, the 28 below and the
  // last one make up the 30 before pictures and rows appear.
  t.frames(1);
  EXPECT_TRUE(t.hasText("Ada says:"));
  t.frames(28);
  EXPECT_TRUE(all<OBJ_FOTO_PROFILO>(t).empty());
  EXPECT_TRUE(all<RequestAction>(t).empty());
  t.frames(1);  // 30 frames after the cards were filled
  ASSERT_EQ(all<OBJ_FOTO_PROFILO>(t).size(), 6u);
  EXPECT_EQ(all<OBJ_FOTO_PROFILO>(t)[0]->x, 28);
  EXPECT_EQ(all<OBJ_FOTO_PROFILO>(t)[0]->y, 79 + 30);
  EXPECT_EQ(all<OBJ_FOTO_PROFILO>(t)[1]->friendID, "12");
  // RequestAction collects all four kinds of row: three OBJ_VUOI and one each of the others make
  // six, so no card is left without a row.
  ASSERT_EQ(all<RequestAction>(t).size(), 6u);
  EXPECT_EQ(all<OBJ_VUOI>(t).size(), 3u) << "vuoi, an unknown word and none";
  EXPECT_EQ(all<OBJ_ACCETTATO>(t).size(), 1u);
  EXPECT_EQ(all<OBJ_VALUTA>(t).size(), 1u);
  ASSERT_EQ(all<OBJ_PUNTI>(t).size(), 1u);
  // The word carries the amount: "due" is worth 2.
  EXPECT_EQ(all<OBJ_PUNTI>(t)[0]->Punti, 2);
  EXPECT_EQ(all<OBJ_PUNTI>(t)[0]->IdMittente, "") << "an award carries no sender";
  EXPECT_EQ(all<RequestAction>(t)[0]->y, 79 + 170);
}

TEST(Inbox, AcceptConsumesAtOnceRepliesToTheBareIdTenFramesLaterAndShowsTheReadPlate) {
  auto app = startOnHome();
  TestApp& t = *app;
  openActiveInbox(t, json::array({request("r1", "11", "Ada", "vuoi")}));
  auto* row = rowOf<OBJ_VUOI>(t);
  ASSERT_NE(row, nullptr);
  tapRowAt(t, row, 100);
  // The request is deleted at the release, not together with the reply, so it is consumed even if
  // the reply is never sent.
  ASSERT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u);
  t.frames(9);
  EXPECT_TRUE(appRequests(t).empty());
  t.frames(1);  // ten frames after the release
  ASSERT_EQ(appRequests(t).size(), 1u);
  EXPECT_EQ(appRequests(t)[0].params, (SocialParams{{"to", "11"},
                                                    {"data", "accettato"},
                                                    {"message", "I gladly accept to be your RorodeRoziz!"},
                                                    {"frictionless", "1"}}));
  EXPECT_EQ(rowOf<OBJ_VUOI>(t), nullptr);
  ASSERT_EQ(all<OBJ_LETTO>(t).size(), 1u);
  // The read plate sits 17 below the top of its card, which is at 79, and takes the place of the
  // row.
  EXPECT_EQ(all<OBJ_LETTO>(t)[0]->y, 79 + 17);
  t.frames(1);
  EXPECT_TRUE(t.hasText("The message has been read!"));
}

TEST(Inbox, LeavingWithinTenFramesOfAcceptOrARatingSendsNothing) {
  for (const char* word : {"vuoi", "valuta"}) {
    auto app = startOnHome();
    TestApp& t = *app;
    openActiveInbox(t, json::array({request("r1", "11", "Ada", word)}));
    // x 30 serves both kinds of row: it is on the accept side of an invitation and inside the
    // first rating button, which starts at 15.
    tapRowAt(t, all<RequestAction>(t)[0], 30);
    EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u) << word;
    // Leaves while the ten-frame wait is still running. The reply is lost with the room, although
    // its request has already been deleted.
    t.frames(3);
    t.tap(100, t.g().Altezza - 50.0f);  // CLOSE
    t.frames(20);
    EXPECT_NE(t.room(), ROOM_RICHIESTE);
    EXPECT_TRUE(appRequests(t).empty()) << word;
  }
}

TEST(Inbox, AnUnusableSenderGetsMissingRecipientAndTheInvitationRowStays) {
  // Values that can't stand as one recipient: empty, a comma that would make two, a path, and the
  // word none.
  for (const char* sender : {"", "1,2", "../me", "none"}) {
    SCOPED_TRACE(sender);
    auto app = startOnHome();
    TestApp& t = *app;
    // The second request has the opposite problem, a good sender and a bad request id. It supplies
    // the one picture expected below and the row for the last check.
    openActiveInbox(t, json::array({request("r1", sender, "Ada", "vuoi"), request("r/2", "12", "Bo", "vuoi")}));
    tapRowAt(t, rowOf<OBJ_VUOI>(t, 0), 100);
    t.frames(12);
    EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"Missing Recipient!"});
    EXPECT_TRUE(appRequests(t).empty());
    EXPECT_NE(rowOf<OBJ_VUOI>(t, 0), nullptr) << "the row stays";
    t.frames(10);
    for (const auto& url : t.fakes().images->requested)
      EXPECT_EQ(url, "https://graph.vivakor.example/12/picture") << "only the usable sender's picture";
    EXPECT_EQ(t.fakes().images->requested.size(), 1u);
    // A request id that would change the path is never deleted.
    tapRowAt(t, rowOf<OBJ_VUOI>(t, 1), 100);
    EXPECT_TRUE(graphsFor(t, "r/2", "DELETE").empty());
  }
}

TEST(Inbox, RejectConsumesAndSendsNothing) {
  auto app = startOnHome();
  TestApp& t = *app;
  openActiveInbox(t, json::array({request("r1", "11", "Ada", "vuoi")}));
  auto* row = rowOf<OBJ_VUOI>(t);
  // Near the right edge, the reject side; the accept tests tap the same row at x 100.
  tapRowAt(t, row, t.g().Larghezza - 100.0f);
  EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u);
  EXPECT_EQ(rowOf<OBJ_VUOI>(t), nullptr);
  EXPECT_EQ(all<OBJ_LETTO>(t).size(), 1u);
  // Twice the ten frames an accepted invitation waits, so a delayed reply would have shown up by
  // now.
  t.frames(20);
  EXPECT_TRUE(appRequests(t).empty());
}

TEST(Inbox, ConfirmingOneCoachTwiceAddsTheIdOnce) {
  auto app = startOnHome();
  TestApp& t = *app;
  openActiveInbox(t, json::array({request("r1", "11", "Ada", "accettato"), request("r2", "11", "Ada", "accettato")}));
  tapRowAt(t, rowOf<OBJ_ACCETTATO>(t, 0), t.g().Larghezza - 50.0f);  // anywhere on the strip
  // Index 0 again, yet another row: the first was removed by the tap above, so this one belongs to
  // r2. Its sender is already in the list, so only the message differs and r2 is consumed as well.
  tapRowAt(t, rowOf<OBJ_ACCETTATO>(t, 0), 100);
  EXPECT_EQ(t.fakes().messages->shown, (std::vector<std::string>{"COACH ADDED", "COACH ALREADY IN THE DATABASE"}));
  EXPECT_EQ(loadListFile(t.app(), "ListaCoach_1.ini"), std::vector<std::string>{"11"});
  EXPECT_EQ(t.g().ListaCoach, std::vector<std::string>{"11"});
  EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u);
  EXPECT_EQ(graphsFor(t, "r2", "DELETE").size(), 1u);
  EXPECT_EQ(all<OBJ_LETTO>(t).size(), 2u);
}

TEST(Inbox, TwoRatingsWithinTenFramesSendOneAwardWithTheLast) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.g().GlobalLingua = "es";
  openActiveInbox(t, json::array({request("r1", "11", "Ada", "valuta")}));
  auto* row = rowOf<OBJ_VALUTA>(t);
  // The same layout as the row's: three buttons from x 15 with gaps of 10. For a width of 630, w
  // is 600 / 3 - 7 = 193, the buttons start at 15, 218 and 421, and centre(1) is 111.5. The tap at
  // 15 + w + 5 = 213 falls in the middle of the first gap.
  const float w = static_cast<float>((t.g().Larghezza - 30) / 3 - 7);
  auto centre = [&](int p) { return 15 + (w + 10) * (p - 1) + w / 2; };
  // Between two buttons: consumed, nothing chosen, the row stays.
  tapRowAt(t, row, 15 + w + 5);
  EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u);
  t.frames(15);
  EXPECT_TRUE(appRequests(t).empty());
  ASSERT_NE(rowOf<OBJ_VALUTA>(t), nullptr);
  tapRowAt(t, row, centre(1));
  t.frames(3);
  // The second rating replaces the first and starts the ten frames again: nothing has gone out
  // nine frames later, though more than ten have passed since the first. One award leaves, with
  // "tre" for button 3.
  tapRowAt(t, row, centre(3));
  t.frames(9);
  EXPECT_TRUE(appRequests(t).empty());
  t.frames(1);
  ASSERT_EQ(appRequests(t).size(), 1u);
  EXPECT_EQ(appRequests(t)[0].params, (SocialParams{{"to", "11"},
                                                    {"data", "tre"},
                                                    {"message", "Enhorabuena has ganado 3 puntos UP, gran trabajo!"},
                                                    {"frictionless", "1"}}));
  EXPECT_EQ(rowOf<OBJ_VALUTA>(t), nullptr);
  // Three releases: the one in the gap, the 1 and the 3. The gap counts too, although it chose
  // nothing.
  EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 3u) << "every counted release consumes";
}

TEST(Inbox, EarnPointsAddsToTheStoredPoints) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.g().PuntiUP = 4;
  // The senders are left empty because an award has no one to reply to; that must not stop it from
  // being paid.
  openActiveInbox(t, json::array({request("r1", "", "", "tre"), request("r2", "", "", "uno")}));
  tapRowAt(t, rowOf<OBJ_PUNTI>(t, 0), 100);
  tapRowAt(t, rowOf<OBJ_PUNTI>(t, 0), 300);
  // 4 stored, plus 3 for "tre" and 1 for "uno", makes 8. The file is checked too, since points
  // held only in memory would be lost at the next start.
  EXPECT_EQ(t.g().PuntiUP, 8);
  EXPECT_EQ(std::stod(t.ini("Data_1.ini", "InfoBase", "PuntiUP").value_or("0")), 8);
  EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u);
  EXPECT_EQ(graphsFor(t, "r2", "DELETE").size(), 1u);
}

TEST(Inbox, AnAwardWhoseRequestCannotBeDeletedPaysNothing) {
  // Never deleted, it would come back and pay again on every visit.
  for (const char* id : {"", "none", "r/2", "r,3"}) {
    SCOPED_TRACE(id);
    auto app = startOnHome();
    TestApp& t = *app;
    t.g().PuntiUP = 4;
    openActiveInbox(t, json::array({request(id, "11", "Ada", "tre")}));
    tapRowAt(t, rowOf<OBJ_PUNTI>(t), 100);
    EXPECT_EQ(t.g().PuntiUP, 4);
    // The key is absent, not just unchanged: an unpaid award doesn't write the points at all.
    EXPECT_FALSE(t.ini("Data_1.ini", "InfoBase", "PuntiUP").has_value());
    EXPECT_TRUE(graphsFor(t, id, "DELETE").empty());
    EXPECT_EQ(rowOf<OBJ_PUNTI>(t), nullptr) << "the card is marked read";
  }
}

TEST(Inbox, NoReplyOrCoachEverGoesToAnUnusableSender) {
  struct Case {
    const char* sender;
    const char* data;
  };
  // Both kinds of row that would use the sender, one to store it as a coach and one to reply to
  // it.
  for (const Case& c : {Case{"none", "accettato"}, Case{"", "accettato"}, Case{"1,2", "accettato"},
                        Case{"none", "valuta"}}) {
    SCOPED_TRACE(std::string(c.sender) + " " + c.data);
    auto app = startOnHome();
    TestApp& t = *app;
    // With "none" already listed, a duplicate check made before the sender check would say that
    // the coach is already there; the message expected below proves the order.
    t.g().ListaCoach = {"none"};  // as an older list file may hold it
    openActiveInbox(t, json::array({request("r1", c.sender, "Ada", c.data)}));
    tapRowAt(t, all<RequestAction>(t)[0], 30);
    t.frames(12);
    EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"Missing Recipient!"});
    EXPECT_TRUE(appRequests(t).empty());
    EXPECT_EQ(t.g().ListaCoach, std::vector<std::string>{"none"});
    EXPECT_TRUE(loadListFile(t.app(), "ListaCoach_1.ini").empty()) << "the list file is not written";
    // Unlike an invitation from such a sender, whose row stays, these requests are deleted and
    // their rows removed.
    EXPECT_EQ(graphsFor(t, "r1", "DELETE").size(), 1u);
    EXPECT_TRUE(all<RequestAction>(t).empty());
  }
}

TEST(Inbox, RowsDoNotAnswerUnderTheCloseBar) {
  auto app = startOnHome();
  TestApp& t = *app;
  json entries = json::array();
  for (int i = 0; i < 4; ++i) entries.push_back(request("r" + std::to_string(i), "1" + std::to_string(i), "A", "vuoi"));
  openActiveInbox(t, entries);
  // The fourth card starts at 79 + 229 * 3 = 766 and its row 170 lower, at 936. The row exists and
  // lies under the tap; only the bar over it keeps it from answering.
  const auto* row = rowOf<OBJ_VUOI>(t, 3);  // y 936: under the CLOSE bar
  ASSERT_NE(row, nullptr);
  t.tap(100, row->y + 10);
  EXPECT_TRUE(graphsFor(t, "r3", "DELETE").empty());
}

TEST(Inbox, PastAThousandSendersTheCardsKeepTheirDefaultsAndGetNoRow) {
  auto app = startOnHome();
  TestApp& t = *app;
  json entries = json::array();
  for (int i = 0; i < 1003; ++i) entries.push_back(request("r" + std::to_string(i), std::to_string(i + 1), "N", "vuoi"));
  // The loader normally sets this height before the inbox opens. The test goes straight to the
  // inbox, so it makes room for all 1003 cards itself.
  t.rt().setRoomSize(ROOM_RICHIESTE, t.rt().roomWidth(ROOM_RICHIESTE), 229 * 1003 + 300);
  openActiveInbox(t, entries);
  auto cards = all<OBJ_POP_RICHIESTA>(t);
  ASSERT_EQ(cards.size(), 1003u);
  EXPECT_EQ(cards[999]->RichiestaId, "r999");
  // The card at index 1000 is the boundary: its sender is read, so it gets a row, but its message
  // keeps the default.
  EXPECT_EQ(cards[1000]->MessageAmico, "Messaggio") << "the 1001st sender is read, nothing after it";
  for (std::size_t i : {1001u, 1002u}) {
    EXPECT_EQ(cards[i]->NomeAmico, "Nessuno");
    EXPECT_EQ(cards[i]->IdMittente, "0000");
    EXPECT_EQ(cards[i]->MessageAmico, "Messaggio");
  }
  // Indexes 0 to 1000 have a sender, hence 1001 rows; the last two cards have none.
  EXPECT_EQ(all<RequestAction>(t).size(), 1001u);
}

TEST(Inbox, WithoutASessionItSaysSo) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.rt().gotoRoom(ROOM_RICHIESTE);
  // Twice the five frames the inbox waits before asking, so the attempt has certainly come, and
  // the message must appear once only.
  t.frames(10);
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"No Connection"});
  EXPECT_TRUE(graphsFor(t, "me/apprequests").empty());
}

TEST(Inbox, CloseAndBackLeaveForThePreviousScreen) {
  for (bool viaBack : {false, true}) {
    auto app = startOnHome();
    TestApp& t = *app;
    t.g().PrimoSocialFit = 0;
    openInbox(t, json::array({request("r1", "11", "Ada", "vuoi")}));
    if (viaBack) t.back();
    else t.tap(30, t.g().Altezza - 50.0f);
    ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 3)) << viaBack;
  }
}
