// Answers no network should send: nested a hundred thousand levels deep, or of the wrong shape.
// Each screen that reads a list treats them as a failed answer and keeps running.
#include "coaches_app.h"
#include "social/friend_list.h"
#include "social/leaderboard.h"
#include "social/request_cards.h"

namespace {

// A list of `depth` nested lists (about 200 KB at 100,000).
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct Screen {
  const char* name;
  ScreenId room;
  const char* path;  // the Graph path whose answer is scripted ("" = the invite dialog's answer)
  const char* key;
  int frames;
  std::function<std::size_t(TestApp&)> rows;
};

const Screen kScreens[] = {
    {"friends", ROOM_SCEGLI_AMICI, "me/friends", "data", 20,
     [](TestApp& t) { return all<OBJ_PULSANTE_SCELGO>(t).size(); }},
    {"requests loader", ROOM_RICHIESTE_LOAD, "me/apprequests", "data", 40,
     [](TestApp& t) { return static_cast<std::size_t>(t.room() == ROOM_RICHIESTE); }},
    {"inbox", ROOM_RICHIESTE, "me/apprequests", "data", 60,
     [](TestApp& t) { return all<OBJ_POP_RICHIESTA>(t).size(); }},
    {"board", ROOM_CONTA_CLASSIFICATI, "000000000000000/scores", "data", 40,
     [](TestApp& t) { return all<OBJ_PULSANTE_CLASSIFICATO>(t).size(); }},
    {"invite", ROOM_INVITA_AMICI, "", "to", 10,
     [](TestApp& t) { return t.fakes().messages->shown.size(); }},
};

void answerInvite(TestApp& t, const std::string& value) {
  for (const auto& d : t.fakes().social->dialogs)
    if (d.kind == "invite") t.fakes().social->answer(d.id, SocialAnswer{{"to", value}});
}

}  // namespace

TEST(HostileAnswers, ADeepOrMisshapenListIsAFailedAnswerOnEveryScreen) {
  const std::string deep = nested(100000);
  const std::string shapes[] = {deep, "[" + nested(64) + "]", R"({"data":[1,2]})", "12", "\"text\"", "[{\"id\":"};
  for (const Screen& s : kScreens) {
    for (const std::string& value : shapes) {
      SCOPED_TRACE(std::string(s.name) + " " + value.substr(0, 20));
      auto app = startOnHome();
      TestApp& t = *app;
      loggedIn(t);
      if (*s.path) t.fakes().social->script(s.path, SocialAnswer{{s.key, value}});
      t.rt().gotoRoom(s.room);
      t.frames(2);
      if (!*s.path) answerInvite(t, value);
      t.frames(s.frames);
      EXPECT_FALSE(t.app().ended());
      EXPECT_EQ(s.rows(t), 0u);
      t.back();
      t.frames(3);
      EXPECT_NE(t.renderer().lastFrame().size(), 0u) << "still drawing";
    }
  }
}
