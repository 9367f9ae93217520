// What a touch means: a finger that moved is a drag, not a tap, and a touch that outlives its
// screen presses nothing on the next one.
#include <functional>

#include "core/stores.h"
#include "kit/overlay_screen.h"
#include "settings/obj_setting.h"
#include "social/friend_list.h"
#include "social/request_cards.h"
#include "social_coaches/coaches_app.h"

namespace {

using nlohmann::json;

struct Point {
  float x, y;  // screen space
};

// A control on a screen: `open` builds the screen and says where the control shows, `acted`
// tells whether a release on it did what a tap does.
struct Target {
  const char* name;
  std::function<Point(TestApp&)> open;
  std::function<bool(TestApp&)> acted;
};

std::string friendsJson(int n) {
  json list = json::array();
  for (int i = 1; i <= n; ++i) list.push_back({{"name", "Friend " + std::to_string(i)}, {"id", std::to_string(i)}});
  return list.dump();
}

Point openFriends(TestApp& t, int friends, std::size_t row) {
  loggedIn(t);
  t.fakes().social->script("me/friends", SocialAnswer{{"data", friendsJson(friends)}});
  t.rt().gotoRoom(ROOM_SCEGLI_AMICI);
  t.frames(1 + 15 + 2 + 16);
  t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;
  const auto rows = all<OBJ_PULSANTE_SCELGO>(t);
  if (row >= rows.size()) return {0, 0};
  return {static_cast<float>(rows[row]->x), static_cast<float>(rows[row]->y - t.rt().camera().y)};
}

Point openInbox(TestApp& t) {
  loggedIn(t);
  t.fakes().social->script("me/apprequests",
                           SocialAnswer{{"data", json::array({request("r1", "11", "Ada", "accettato")}).dump()}});
  t.rt().gotoRoom(ROOM_RICHIESTE);
  t.frames(1);
  t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;
  t.frames(4 + 15 + 30);
  const auto rows = all<OBJ_ACCETTATO>(t);
  if (rows.empty()) return {0, 0};
  return {100, static_cast<float>(rows[0]->y + 30 - t.rt().camera().y)};
}

Point openSettings(TestApp& t) {
  t.g().StanzaPrecedente = ROOM_MAIN_HOME;
  t.rt().gotoRoom(ROOM_SETTING);
  t.frames(10);
  return {0, 0};
}

bool ticked(TestApp& t) { return !t.g().ListaAmiciSelezionati.empty(); }
bool settingsLeft(TestApp& t) { return t.room() != ROOM_SETTING; }

const Target kTargets[] = {
    {"friend row, list that fits", [](TestApp& t) { return openFriends(t, 3, 1); }, ticked},
    {"friend row, list that scrolls", [](TestApp& t) { return openFriends(t, 25, 3); }, ticked},
    {"inbox confirm row", openInbox, [](TestApp& t) { return !t.g().ListaCoach.empty(); }},
    {"settings bottom button",
     [](TestApp& t) {
       openSettings(t);
       const auto* s = t.rt().find<OBJ_SETTING>();
       return Point{static_cast<float>(t.g().Larghezza / 2), (s->buttonTop() + s->buttonBottom()) / 2};
     },
     settingsLeft},
    {"settings close circle",
     [](TestApp& t) {
       openSettings(t);
       return Point{static_cast<float>(t.g().Larghezza - 55), 45};
     },
     settingsLeft},
};

struct Gesture {
  const char* name;
  float dy;    // how far the finger goes towards the screen's middle (and comes back)
  int frames;  // each way
  bool tap;    // still counts as a tap
};

const Gesture kGestures[] = {
    {"still finger", 0, 1, true},
    {"a tremble of 8 units", 8, 4, true},
    {"slow scroll that comes back", 60, 30, false},
    {"fast flick that comes back", 240, 3, false},
};

}  // namespace

TEST(Touch, AFingerThatMovedPressesNothingWhereItLifts) {
  for (const Target& target : kTargets) {
    for (const Gesture& g : kGestures) {
      SCOPED_TRACE(std::string(target.name) + ", " + g.name);
      auto app = startOnHome();
      TestApp& t = *app;
      const Point p = target.open(t);
      ASSERT_GT(p.y, 0) << "the control is on screen";
      ASSERT_FALSE(target.acted(t));
      t.dragAndBack(p.x, p.y, 0, p.y > 512 ? -g.dy : g.dy, g.frames);
      t.frames(30);
      EXPECT_EQ(target.acted(t), g.tap);
    }
  }
}

// CLOSE on choose-friends acts on the press; the finger still down when home shows opens nothing.
TEST(Touch, APressThatChangesTheScreenHandsItsReleaseToNobody) {
  for (int held : {2, 13, 30}) {
    SCOPED_TRACE(held);
    auto app = startOnHome();
    TestApp& t = *app;
    openFriends(t, 3, 0);
    t.g().StanzaPrecedente = ROOM_MAIN_HOME;  // opened from home
    t.press(140, 990);
    t.frames(held);
    t.release(140, 990);
    t.frames(40);
    EXPECT_EQ(t.room(), ROOM_MAIN_HOME) << "no workout day opened under the finger";
  }
}

// Two quick taps on the header's back arrow go back one screen, whether the second lands before
// or after the slide has changed the screen.
TEST(Touch, TwoQuickTapsOnTheBackArrowRunOneBackSlide) {
  for (int gap : {0, 2, 5, 8}) {
    SCOPED_TRACE(gap);
    auto app = startOnHome();
    TestApp& t = *app;
    t.g().PrimoSocialFit = 0;
    t.rt().gotoRoom(ROOM_MAIN_SOCIAL);
    t.frames(3);
    openFriends(t, 3, 0);
    t.tap(45, 114);
    t.frames(gap);
    t.tap(45, 114);
    t.frames(40);
    EXPECT_EQ(t.room(), ROOM_MAIN_SOCIAL);
  }
}
