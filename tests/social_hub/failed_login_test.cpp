// A login that fails or is refused on a social screen: the back key is never a trap.
#include <algorithm>

#include "social_app.h"

namespace {

struct Opener {
  const char* name;
  ScreenId room;  // asks for the login when there is no session
};

const Opener kOpeners[] = {
    {"choose friends", ROOM_SCEGLI_AMICI_LOAD},
    {"inbox", ROOM_RICHIESTE_LOAD},
    {"coaches", ROOM_COACH_INCASSA_PUNTI},
    {"invitation", ROOM_INVITA_AMICI},
};

}  // namespace

// Back from the problems screen leads home and stays there: the login is not tried again.
TEST(FailedLogin, BackFromTheProblemsScreenLeadsHome) {
  TestOptions o;
  o.platform = PlatformKind::Android;
  for (const char* status : {"FAILED", "DENIED"}) {
    for (const Opener& op : kOpeners) {
      SCOPED_TRACE(std::string(op.name) + " " + status);
      auto app = startOnHome(o, [&](TestApp& t) {
        t.fakes().social->statusOnLogin = "";
        t.fakes().social->statusScript = {status};
      });
      TestApp& t = *app;
      t.rt().gotoRoom(op.room);
      ASSERT_TRUE(t.runUntilRoom(ROOM_PROBLEMI_FACEBOOK, 200));
      t.frames(3);
      t.back();
      EXPECT_TRUE(t.runUntilRoom(ROOM_MAIN_HOME, 30));
      t.frames(120);
      EXPECT_EQ(t.room(), ROOM_MAIN_HOME);
      const auto& rooms = t.rt().find<BuiltRooms>()->rooms;
      const int logins = static_cast<int>(std::count(rooms.begin(), rooms.end(), ROOM_CONNETTI_FACEBOOK));
      EXPECT_EQ(logins, 1) << "the login screen is not opened again";
    }
  }
}
