// The exit screen's invite row: the social hub's label in each language, and the invitation
// dialog it opens.
#include "settings/obj_uscita.h"
#include "settings_support.h"

using namespace settings_test;

// Opens the exit screen from home in a fresh app for each language and taps the invite row,
// expecting one dialog while the room stays the same.
TEST(ExitInvite, TheRowShowsTheHubsLabelAndOpensTheInvitationDialog) {
  for (auto [lingua, label] :
       {std::pair{"en", "Invite Friends"}, {"it", "Invita Amici"}, {"es", "Invita Amigos"}}) {
    SCOPED_TRACE(lingua);
    TestApp t(on(PlatformKind::Desktop, lingua));
    ASSERT_TRUE(t.startUp());
    t.rt().gotoRoom(ROOM_MAIN_HOME);
    t.frames(3);
    t.rt().gotoRoom(ROOM_USCITA);
    t.frames(3);
    OBJ_ITEM_SOCIAL* invite = nullptr;
    for (Instance* i : t.rt().instances("OBJ_ITEM_SOCIAL")) {
      auto* r = static_cast<OBJ_ITEM_SOCIAL*>(i);
      // Found by kind and not by label, so a wrong translation fails the text comparison below
      // instead of looking like a missing row.
      if (r->TipoItem == "SCRIPT") invite = r;
    }
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->TestoItem, label);
    EXPECT_TRUE(t.hasText(label));
    // Turns the row's room position into a screen position.
    t.tap(200, invite->y + 50 - t.rt().camera().y);
    t.frames(4);
    const auto& dialogs = t.fakes().social->dialogs;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, "invite");
    EXPECT_TRUE(t.fakes().messages->shown.empty()) << "no message after";
    EXPECT_EQ(t.room(), ROOM_USCITA);
  }
}
