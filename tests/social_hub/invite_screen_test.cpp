// The invite screen and the app invitation (routine 175).
#include <nlohmann/json.hpp>

#include "core/routine_table.h"
#include "social/obj_invita_amici.h"
#include "social_app.h"

namespace {

// Checks the invite screen and the app invitation by what they leave behind: analytics records,
// social dialogs, messages and the current room. openInvite sets a session and enters the screen,
// whose first frame opens the dialog; a test then answers that dialog by its id, or leaves by the
// plate or the back key. An answer is counted and thanked on the invite screen, but passes in
// silence when the plus button of the friends screen opened the dialog.
int events(TestApp& t, std::string_view action) {
  int n = 0;
  for (const auto& r : t.fakes().analytics->records) n += r.kind == "event" && r.action == action;
  return n;
}

// Keeps only the invite dialogs, as copies in the order they were opened, so the last one is the
// newest.
std::vector<FakeSocialNetworkClient::Dialog> invites(TestApp& t) {
  std::vector<FakeSocialNetworkClient::Dialog> out;
  for (const auto& d : t.fakes().social->dialogs)
    if (d.kind == "invite") out.push_back(d);
  return out;
}

// One frame is enough for the first dialog to be open when this returns, so callers can answer it
// straight away.
void openInvite(TestApp& t) {
  loggedIn(t);
  t.rt().gotoRoom(ROOM_INVITA_AMICI);
  t.frames(1);
  ASSERT_EQ(t.room(), ROOM_INVITA_AMICI);
}

}  // namespace

TEST(InviteScreen, EachBuildReportsInvitaAndOpensTheDialogOneFrameLater) {
  auto app = startOnHome();
  TestApp& t = *app;
  openInvite(t);  // the build, and the screen's first frame
  EXPECT_EQ(events(t, "INVITA"), 1);
  ASSERT_EQ(invites(t).size(), 1u);
  EXPECT_EQ(invites(t)[0].params, (SocialParams{{"title", "Vivakor"},
                                                {"message", "Help me get in shape, becomes my RorodeRoziz!"},
                                                {"picture", "https://vivakor.example/img/condividi-en.png"}}));
  t.frames(30);
  EXPECT_EQ(t.room(), ROOM_INVITA_AMICI) << "no answer: the screen stays";
  // Plate A: the screen again, "INVITA" again and a new dialog.
  auto* s = t.rt().find<OBJ_INVITA_AMICI>();
  t.press(288, s->plateA() + 50);
  t.frames(1);
  EXPECT_GT(t.rt().find<OBJ_INVITA_AMICI>()->highlightA(), 0);
  t.release(288, s->plateA() + 50);
  t.frames(3);
  EXPECT_EQ(events(t, "INVITA"), 2);
  EXPECT_EQ(invites(t).size(), 2u);
}

TEST(InviteScreen, InvitedFriendsAreCountedOnceThankedOnceAndTheHubOpens) {
  struct Case {
    const char* to;
    int counted;
  } cases[] = {{R"(["1","2","3","4"])", 4}, {"[]", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    auto app = startOnHome();
    TestApp& t = *app;
    // Keeps the hub from going on to the first-visit page, which would fail the room check below.
    t.g().PrimoSocialFit = 0;
    openInvite(t);
    ASSERT_EQ(invites(t).size(), 1u);
    // The answer's `to` is a JSON array written as text.
    t.fakes().social->answer(invites(t)[0].id, SocialAnswer{{"to", c.to}});
    t.frames(3);
    EXPECT_EQ(t.room(), ROOM_MAIN_SOCIAL);
    int amici = 0;
    for (const auto& r : t.fakes().analytics->records)
      if (r.action == "Amici_Invitati") {
        ++amici;
        // Four friends make one event with the value 4, not four events; an empty list makes no
        // event and no message, yet still leads to the hub.
        EXPECT_EQ(r.value, c.counted);
      }
    EXPECT_EQ(amici, c.counted ? 1 : 0);
    EXPECT_EQ(t.fakes().messages->shown,
              c.counted ? std::vector<std::string>{"Invitations sent!"} : std::vector<std::string>{});
  }
}

TEST(InviteScreen, PlateBAndTheBackKeyLeadToTheHub) {
  for (bool viaBack : {false, true}) {
    auto app = startOnHome();
    TestApp& t = *app;
    t.g().PrimoSocialFit = 0;
    openInvite(t);
    t.frames(2);
    if (viaBack) {
      t.back();
    } else {
      auto* s = t.rt().find<OBJ_INVITA_AMICI>();
      t.tap(288, s->plateB() + 50);
    }
    ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 5)) << viaBack;
  }
}

TEST(InviteScreen, WithoutASessionTheLoginComesFirstAndReturnsHere) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.rt().gotoRoom(ROOM_INVITA_AMICI);
  t.frames(2);
  EXPECT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_EQ(t.g().RoomRitorno, ROOM_INVITA_AMICI);
  // No dialog may open before there is a session.
  EXPECT_TRUE(invites(t).empty());
}

TEST(InviteRoutine, ThePlusButtonOpensTheDialogAndShowsNothingAfterwards) {
  auto app = startOnHome();
  TestApp& t = *app;
  loggedIn(t);
  t.fakes().social->script("me/friends", SocialAnswer{{"data", "[]"}});
  t.rt().gotoRoom(ROOM_SCEGLI_AMICI);
  t.frames(5);
  t.tap(t.g().Larghezza - 44, 340);
  t.frames(2);
  ASSERT_EQ(invites(t).size(), 1u);
  // Two friends are named, so an empty answer cannot be the reason for the missing event and
  // message.
  t.fakes().social->answer(invites(t)[0].id, SocialAnswer{{"to", R"(["1","2"])"}});
  t.frames(5);
  EXPECT_TRUE(t.fakes().messages->shown.empty());
  EXPECT_EQ(events(t, "Amici_Invitati"), 0);
  EXPECT_EQ(t.room(), ROOM_SCEGLI_AMICI);
  // The exit screen's row runs the same routine by number.
  EXPECT_EQ(t.app().routines().name(routine::SCR_SEND_INVITE), "SCR_SEND_INVITE");
}
