// The body, diet, social, settings and debug screens on phones taller than 16:9, as a user meets
// them: the bottom bars stand at the foot of the display and act there, the lists scroll to a
// last row that shows whole above those bars and answers a tap, and the keypads type where their
// keys are drawn. 16:9 runs alongside, as the layout every screen was first made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "body_profile.h"
#include "core/routine_table.h"
#include "debug/obj_testa_suoni.h"
#include "services/body_services.h"
#include "settings/legal_page.h"
#include "social_coaches/coaches_app.h"

namespace {

using nlohmann::json;

struct Phone {
  const char* name;
  int h;
};
constexpr Phone kPhones[] = {{"1080x1920", 1920}, {"1080x2340", 2340}, {"1080x2520", 2520}};

constexpr int kFriends = 30, kRequests = 8;

// A returning English user on an Android phone 1080 wide, in pounds: past the welcome screen,
// logged in to the social network, whose friends and inbox are longer than any screen.
std::unique_ptr<TestApp> phoneApp(const Phone& p) {
  TestOptions o;
  o.platform = PlatformKind::Android;
  o.displayWidth = 1080;
  o.displayHeight = p.h;
  auto t = startOnHome(o);
  loggedIn(*t);
  t->g().QualeUnita = "LbFtIn";
  json friends = json::array(), inbox = json::array();
  for (int i = 1; i <= kFriends; ++i)
    friends.push_back({{"name", "Friend " + std::to_string(i)}, {"id", std::to_string(1000 + i)}});
  for (int i = 1; i <= kRequests; ++i)
    inbox.push_back(request("r" + std::to_string(i), std::to_string(2000 + i), "Sender " + std::to_string(i),
                            "vuoi", "Message " + std::to_string(i)));
  t->fakes().social->script("me/friends", SocialAnswer{{"data", friends.dump()}});
  t->fakes().social->script("me/apprequests", SocialAnswer{{"data", inbox.dump()}});
  return t;
}

// Opens a screen as if from home, which its close and back controls return to.
void openFrom(TestApp& t, ScreenId room, int settle = 10) {
  t.g().StanzaPrecedente = ROOM_MAIN_HOME;
  t.rt().gotoRoom(room);
  t.frames(settle);
}

// The inbox as the hub opens it: its loader sizes the page for the requests, then hands over.
void openInbox(TestApp& t) {
  openFrom(t, ROOM_RICHIESTE_LOAD);
  ASSERT_TRUE(t.runUntilRoom(ROOM_RICHIESTE, 120));
  t.frames(40);
}

const DrawCall* exactText(TestApp& t, std::string_view s) {
  for (const DrawCall* d : t.renderer().texts())
    if (d->name == s) return d;
  return nullptr;
}

float altezza(TestApp& t) {
  return static_cast<float>(t.g().Altezza);
}

// Drags the page up until it stops: the end of the list.
void scrollToEnd(TestApp& t) {
  const float a = altezza(t);
  for (int i = 0; i < 40; ++i) {
    const float before = t.rt().camera().y;
    t.drag(200, a * 0.75f, 200, a * 0.25f, 10);
    t.frames(40);
    if (t.rt().camera().y == before) return;
  }
}

void tapCentre(TestApp& t, const TextBox& b) {
  t.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

}  // namespace

// ---- bottom bars ----

struct BottomControl {
  const char* what;
  std::function<void(TestApp&)> open;
  const char* label;
  ScreenId after;
};

const BottomControl kBottomControls[] = {
    {"language", [](TestApp& t) { openFrom(t, ROOM_CAMBIA_LINGUA); }, "CLOSE", ROOM_MAIN_HOME},
    {"units", [](TestApp& t) { openFrom(t, ROOM_CAMBIA_UNITA); }, "CLOSE", ROOM_MAIN_HOME},
    {"welcome", [](TestApp& t) { openFrom(t, ROOM_BENVENUTO); }, "AGREE AND CONTINUE", ROOM_MAIN_HOME},
    {"exit", [](TestApp& t) { openFrom(t, ROOM_USCITA); }, "DON'T CLOSE", ROOM_MAIN_HOME},
    {"privacy, first page", [](TestApp& t) { openFrom(t, ROOM_PRIVACY); }, "PAGINA 2", ROOM_PRIVACY_B},
    {"terms", [](TestApp& t) { openFrom(t, ROOM_SCRIPT_AVVERTENZE); }, "CLOSE", ROOM_MAIN_HOME},
    {"diet information", [](TestApp& t) { openFrom(t, ROOM_DIETA_INFO); }, "CLOSE", ROOM_MAIN_HOME},
    {"login required", [](TestApp& t) { openFrom(t, ROOM_RICHIEDE_FACEBOOK_LOGIN); }, "CLOSE",
     ROOM_MAIN_HOME},
    {"choose friends", [](TestApp& t) { openFrom(t, ROOM_SCEGLI_AMICI, 60); }, "CLOSE", ROOM_MAIN_HOME},
    {"inbox", openInbox, "CLOSE", ROOM_MAIN_HOME},
    {"coaches",
     [](TestApp& t) {
       t.g().ListaCoach = {"2001"};
       t.g().PrimaRaccoltaPunti = 0;
       openFrom(t, ROOM_COACH_INCASSA_PUNTI);
     },
     "CLOSE", ROOM_MAIN_HOME},
    {"debug links", [](TestApp& t) { openFrom(t, ROOM_DEBUG_PULSANTI); }, "CLOSE", ROOM_MAIN_HOME},
};

TEST(TallScreens, BottomBarsStandAtTheFootOfTheDisplayAndActThere) {
  for (const Phone& p : kPhones) {
    for (const BottomControl& c : kBottomControls) {
      SCOPED_TRACE(std::string(p.name) + " " + c.what);
      auto app = phoneApp(p);
      TestApp& t = *app;
      c.open(t);
      const DrawCall* label = exactText(t, c.label);
      ASSERT_NE(label, nullptr) << "on " << t.roomName();
      const TextBox b = t.renderer().box(*label);
      EXPECT_LE(b.bottom, altezza(t)) << "inside the display";
      EXPECT_GT(b.top, altezza(t) - 150) << "in the band at its foot";
      tapCentre(t, b);
      EXPECT_TRUE(t.runUntilRoom(c.after, 60)) << "still on " << t.roomName();
    }
  }
}

// ---- lists to their last row ----

struct ListEnd {
  const char* what;
  std::function<void(TestApp&)> open;
  std::function<std::string(TestApp&)> lastRow;  // the text of the page's last row
  float foot;  // the fixed band at the bottom of the display the row must show above
  std::function<void(TestApp&)> tapped;  // what a tap on that row did, checked; none when empty
  bool pageOfText = false;               // the "row" is the page's one long text, whose last line must show
};

std::function<std::string(TestApp&)> text(std::string s) {
  return [s](TestApp&) { return s; };
}

void storeProfile(TestApp& t) {
  ASSERT_TRUE(body::changeProfile(t.app(), completeProfile()));
}

void openBodyPage(TestApp& t, ScreenId room) {
  storeProfile(t);
  t.g().fabbisogno_yview = 0;
  openFrom(t, room);
}

// The plan opens the weekly diet as every diet entry does, at 1030 but never shorter than the display.
void expectHighCaloriePlan(TestApp& t) {
  EXPECT_EQ(t.rt().roomHeight(ROOM_DIETA_PERSONALIZZATA_SETTIMANA),
            std::max(1030, static_cast<int>(t.g().Altezza)));
  EXPECT_TRUE(t.runUntilRoom(ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 60)) << "on " << t.roomName();
  EXPECT_EQ(body::readProfile(t.app()).TipoDieta, "IperCalorica");
}

const ListEnd kListEnds[] = {
    {"calculator", [](TestApp& t) { openBodyPage(t, ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO); },
     text("High-calorie Diet"), 0, expectHighCaloriePlan},
    {"profile", [](TestApp& t) { openBodyPage(t, ROOM_PROFILO); }, text("High-calorie Diet"), 0,
     expectHighCaloriePlan},
    {"weekly diet",
     [](TestApp& t) {
       storeProfile(t);
       t.app().routines().run(routine::SCR_MENU_DIETA, t.app(), nullptr);
       ASSERT_TRUE(t.runUntilRoom(ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 60));
       t.frames(30);
     },
     text("Sunday"), 0,
     [](TestApp& t) {
       EXPECT_TRUE(t.runUntilRoom(ROOM_DIETA_PERSONALIZZATA_GIORNO, 60)) << "on " << t.roomName();
       EXPECT_EQ(t.g().GlobalGiornoDieta, "7");
     }},
    {"settings with the debug rows",
     [](TestApp& t) {
       t.g().GlobalDebug = 1;
       openFrom(t, ROOM_SETTING);
     },
     text("ROOM_FINALE"),
     140,
     {}},
    {"choose friends", [](TestApp& t) { openFrom(t, ROOM_SCEGLI_AMICI, 60); },
     text("Friend " + std::to_string(kFriends)), 80,
     [](TestApp& t) {
       t.frames(5);
       EXPECT_NE(t.g().ListaAmiciDaInvitare.find(std::to_string(1000 + kFriends) + ","), std::string::npos)
           << "ticked: " << t.g().ListaAmiciDaInvitare;
     }},
    {"inbox", openInbox, text("Message " + std::to_string(kRequests)), 100, {}},
    {"privacy",
     [](TestApp& t) { openFrom(t, ROOM_PRIVACY); },
     [](TestApp& t) { return t.rt().find<LegalPage>() ? t.rt().find<LegalPage>()->text : std::string(); },
     100,
     {},
     true},
    {"debug links", [](TestApp& t) { openFrom(t, ROOM_DEBUG_PULSANTI); }, text("LinkPrivacy - en"), 140, {}},
    {"sound test",
     [](TestApp& t) { openFrom(t, ROOM_TESTA_SUONI); },
     [](TestApp& t) {
       const Instance* last = nullptr;
       for (Instance* i : t.rt().instances("OBJ_PULSANTE_TEST_SOUND"))
         if (!last || i->y > last->y) last = i;
       return last ? static_cast<const OBJ_PULSANTE_TEST_SOUND*>(last)->Testo : std::string();
     },
     0,
     {}},
};

TEST(TallScreens, ListsScrollToALastRowThatShowsWholeAboveTheBars) {
  for (const Phone& p : kPhones) {
    for (const ListEnd& l : kListEnds) {
      SCOPED_TRACE(std::string(p.name) + " " + l.what);
      auto app = phoneApp(p);
      TestApp& t = *app;
      l.open(t);
      const std::string last = l.lastRow(t);
      ASSERT_FALSE(last.empty());
      scrollToEnd(t);
      const DrawCall* row = exactText(t, last);
      ASSERT_NE(row, nullptr) << "\"" << last << "\" not drawn on " << t.roomName();
      const TextBox b = t.renderer().box(*row);
      EXPECT_GT(l.pageOfText ? b.bottom - LegalPage::kLineSep : b.top, 79) << "below the top bar";
      EXPECT_LE(b.bottom, altezza(t) - l.foot) << "above the bottom band";
      if (!l.tapped) continue;
      tapCentre(t, b);
      l.tapped(t);
    }
  }
}

// ---- keypads ----

struct KeypadEntry {
  const char* what;
  std::function<void(TestApp&)> open;
};

const KeypadEntry kKeypads[] = {
    {"calculator",
     [](TestApp& t) {
       openBodyPage(t, ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
       const DrawCall* weight = t.text("WEIGHT: ");
       ASSERT_NE(weight, nullptr);
       tapCentre(t, t.renderer().box(*weight));
       t.frames(3);
     }},
    {"edit weight", [](TestApp& t) { openBodyPage(t, ROOM_AGGIORNA_PESO); }},
    {"weight chart, full width",
     [](TestApp& t) {
       storeProfile(t);
       openFrom(t, ROOM_MAIN_TRACK_PESO);
       t.app().routines().run(routine::SCR_CREA_TASTIERINO_BIG, t.app(), nullptr);
       t.frames(3);
     }},
};

// The keys stand inside the display and type where they are drawn; OK records the weight.
TEST(TallScreens, KeypadsTypeWhereTheirKeysAreDrawn) {
  for (const Phone& p : kPhones) {
    for (const KeypadEntry& k : kKeypads) {
      SCOPED_TRACE(std::string(p.name) + " " + k.what);
      auto app = phoneApp(p);
      TestApp& t = *app;
      k.open(t);
      ASSERT_TRUE(t.hasText("Weight (Lb):")) << "on " << t.roomName();
      const DrawCall* zero = exactText(t, "0");
      ASSERT_NE(zero, nullptr);
      EXPECT_LE(t.renderer().box(*zero).bottom, altezza(t)) << "the lowest key shows whole";
      for (const char* key : {"1", "8", "0"}) {
        const DrawCall* d = exactText(t, key);
        ASSERT_NE(d, nullptr) << key;
        tapCentre(t, t.renderer().box(*d));
        t.frames(2);
      }
      ASSERT_NE(exactText(t, "180"), nullptr) << "typed";
      tapCentre(t, t.renderer().box(*exactText(t, "OK")));
      t.frames(10);
      EXPECT_EQ(body::readProfile(t.app()).PesoInLb, 180);
    }
  }
}
