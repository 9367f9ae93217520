/*
 * Opens the app straight on home in a chosen state and checks the jobs its build starts: resetting
 * shared state, sizing the screen, launching prompts, renewing reminders, fetching and registering
 * the profile, and handling the back key. State goes in through the lambda, which runs before the
 * app starts, because home acts on it while it is being built. Results are read from the globals,
 * the ini file, the log, the fake clients and the counters in HomeApp::calls. The first entry
 * normally builds home twice, since the first build finds the screen too short, so the tests count
 * builds by grid calls and take the last request sent as the live one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/stores.h"
#include "services/profile_upload.h"
#include "kit/transitions.h"
#include "home_app.h"

namespace {

// Gives each key a value derived from its own name, so a swapped or misplaced field shows up in a
// comparison. The email is written last because it has to replace any generated value under the
// same key.
void writeProfile(TestApp& t, const std::string& email) {
  for (std::string_view key : kProfileKeys) t.writeIni("Data_1.ini", "InfoBase", key, std::string(key) + "-value");
  t.writeIni("Data_1.ini", "InfoBase", "FACEBOOK_email", email);
}

// ---- build ----

TEST(HomeBuild, ResetsSharedStateAndSetsTheMainColour) {
  // The seeds all differ from the values expected below, so a check can pass only if the build
  // really wrote the field.
  HomeApp h([](TestApp& t) {
    t.g().fabbisogno_yview = 300;
    t.g().Disattivato = 1;
    t.g().ColoreHeader = kBlack;
    t.device().screenOn = true;
  });
  EXPECT_EQ(h.room(), 6);
  EXPECT_DOUBLE_EQ(h.g().fabbisogno_yview, 0);
  EXPECT_EQ(h.g().Disattivato, 0);
  EXPECT_EQ(h.g().ColoreHeader, (Color{235, 63, 121}));
  EXPECT_FALSE(h.t().device().screenOn);
  EXPECT_EQ(h.rt().instanceCount("OBJ_BARRA_LATO"), 1);
  EXPECT_EQ(h.rt().instanceCount("OBJ_BARRA_SU"), 1);
  EXPECT_EQ(h.rt().instanceCount("OBJ_STANZA_PRECEDENTE"), 1);
  EXPECT_EQ(h.rt().instanceCount("OBJ_BACK"), 0);
  EXPECT_EQ(h.rt().instanceCount("OBJ_HEADER"), 0);
}

TEST(HomeBuild, OpensAtTheRememberedScrollPosition) {
  HomeApp h([](TestApp& t) { t.g().GlobalYview = 800; });
  EXPECT_FLOAT_EQ(h.rt().camera().y, 800);
  h.t().frames(1);
  // The band moves at half the scroll speed.
  const DrawCall* trainer = h.t().renderer().findSprite("SPR_TRAINER_BIG_BIG");
  ASSERT_NE(trainer, nullptr);
  // With the scroll at 800 the band has moved 800 / 2 = 400 from its resting y of 79, which gives
  // 479.
  EXPECT_FLOAT_EQ(trainer->y, 79 + 400);
}

TEST(HomeBuild, TallColumnResizesAndRebuildsOnlyOnTheFirstEntry) {
  HomeApp h([](TestApp& t) { t.g().GlobalDebug = 0; });
  EXPECT_EQ(h.calls.grid, 2);  // the build that found the screen short, then the rebuild
  EXPECT_EQ(h.rt().roomHeight(), 4249);
  h.rt().gotoRoom(19);
  // Two frames cover the room change and a rebuild if one is needed: the debug entry below has
  // both its builds counted after the same wait.
  h.t().frames(2);
  h.rt().gotoRoom(6);
  h.t().frames(2);
  // The room kept its 4249 height, so coming back costs one build: 2 + 1 = 3.
  EXPECT_EQ(h.calls.grid, 3);

  // Debug mode switched on in the run: the debug card makes the column taller, one more rebuild.
  h.g().GlobalDebug = 1;
  h.g().VisualDebug = 1;
  h.rt().gotoRoom(19);
  h.t().frames(2);
  h.rt().gotoRoom(6);
  h.t().frames(2);
  // The entry with the debug card builds at the old height, finds it short and builds again: 3 + 2
  // = 5.
  EXPECT_EQ(h.calls.grid, 5);
  EXPECT_EQ(h.rt().roomHeight(), 4249 + 290);
  EXPECT_TRUE(h.rt().performanceOverlay());
}

TEST(HomeBuild, PerformanceOverlayOnlyWithBothDebugFlags) {
  for (int debug : {0, 1})
    for (int visual : {0, 1}) {
      HomeApp h([&](TestApp& t) {
        t.g().GlobalDebug = debug;
        t.g().VisualDebug = visual;
      });
      EXPECT_EQ(h.rt().performanceOverlay(), debug == 1 && visual == 1) << debug << visual;
    }
}

// ---- the prompt launcher ----

TEST(HomeJobs, PromptLauncherWhenAPromptIsDue) {
  struct Case {
    double workouts, chiediVoto, chiediCondividi;
    bool launched;
  };
  // A ChiediVoto of 0 makes a prompt due from the first workout, and a ChiediCondividi of 0 from
  // the fifth, which is why 4 and 5 workouts sit next to each other here. With both at 1, even
  // nine workouts launch nothing.
  const Case cases[] = {
      {0, 0, 0, false}, {1, 0, 1, true}, {1, 1, 0, false}, {4, 1, 0, false},
      {5, 1, 0, true},  {5, 0, 0, true}, {9, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.workouts << " " << c.chiediVoto << " " << c.chiediCondividi);
    HomeApp h([&](TestApp& t) {
      t.g().NumeroAllenamenti = c.workouts;
      t.g().ChiediVoto = c.chiediVoto;
      t.g().ChiediCondividi = c.chiediCondividi;
      // State 0 means reminders are off, so the reminders job adds no prompt of its own.
      t.g().GlobalStatoNotifiche = 0;
    });
    // One launcher per build; the first entry builds twice (resize).
    EXPECT_EQ(h.calls.prompts, c.launched ? h.calls.grid : 0);
  }
}

// ---- reminders ----

TEST(HomeJobs, RemindersPromptOneFrameAfterTheBuild) {
  HomeApp h([](TestApp& t) {
    t.g().NumeroAllenamenti = 1;
    t.g().GlobalStatoNotifiche = 2;
  });
  // The build clears the run flag at once, although the prompt itself waits for the next frame.
  EXPECT_EQ(h.g().GlobalResetNotifiche, 0);
  EXPECT_EQ(h.calls.remindersPrompt, 0);
  const long built = h.rt().frameCount();
  h.t().frames(1);
  EXPECT_EQ(h.calls.remindersPrompt, 1);
  EXPECT_EQ(h.calls.remindersPromptFrame, built + 1);
  // The extra frames show that the delayed prompt fires once and does not repeat. Both builds are
  // over by now, and still just one prompt has opened.
  h.t().frames(5);
  EXPECT_EQ(h.calls.remindersPrompt, 1);
  EXPECT_EQ(h.renewals(), 0);
}

TEST(HomeJobs, RemindersConditions) {
  struct Case {
    double workouts, stato;
    int reset;
    int prompt, renew;
  };
  // State 2 leads to the prompt once there is a workout, state 1 renews if the run flag is still
  // 1, and state 0 does nothing.
  const Case cases[] = {
      {0, 2, 1, 0, 0},  // never asked, no workout yet
      {3, 2, 0, 1, 0},  // never asked: the prompt whatever the run flag
      {0, 1, 1, 0, 1},  // on: renewed once in the run
      {5, 1, 0, 0, 0},  // already renewed in this run
      {5, 0, 1, 0, 0},  // off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.workouts << " " << c.stato << " " << c.reset);
    HomeApp h([&](TestApp& t) {
      t.g().NumeroAllenamenti = c.workouts;
      t.g().GlobalStatoNotifiche = c.stato;
      t.g().GlobalResetNotifiche = c.reset;
    });
    h.t().frames(2);
    EXPECT_EQ(h.calls.remindersPrompt, c.prompt);
    EXPECT_EQ(h.renewals(), c.renew);
    // The flag is checked just where the job acted; the idle rows make no claim about what happens
    // to it.
    if (c.prompt + c.renew > 0) {
      EXPECT_EQ(h.g().GlobalResetNotifiche, 0);
    }
  }
}

TEST(HomeJobs, RenewalOncePerRunAcrossEntries) {
  // The run flag is not seeded, so this test depends on its starting value allowing a renewal.
  HomeApp h([](TestApp& t) { t.g().GlobalStatoNotifiche = 1; });
  EXPECT_EQ(h.renewals(), 1);  // not again in the rebuild after the resize
  for (int i = 0; i < 2; ++i) {
    h.rt().gotoRoom(19);
    h.t().frames(2);
    h.rt().gotoRoom(6);
    h.t().frames(2);
  }
  EXPECT_EQ(h.renewals(), 1);
}

// ---- social profile fetch ----

TEST(HomeJobs, ProfileFetchOnlyLoggedInOnlineAndNotStored) {
  struct Case {
    double local;
    int auth;
    bool online;
    bool sent;
  };
  const Case cases[] = {{0, 1, true, true}, {0, 0, true, false}, {0, 1, false, false}, {1, 1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.local << " " << c.auth << " " << c.online);
    TestOptions o;
    o.online = c.online;
    HomeApp h(
        [&](TestApp& t) {
          t.g().DatiUserLocal = c.local;
          // Marks the profile as already registered, so the row with a stored profile does not
          // start an upload as well.
          t.g().DatiUserDatabase = 1;
          t.g().Auth = c.auth;
        },
        o);
    EXPECT_EQ(!h.profileRequests().empty(), c.sent);
    if (c.sent) {
      ASSERT_NE(h.home()->mFacebookUserdata, nullptr);
      // The request holds its answer map weakly and the screen owns it. Comparing the last request
      // with the live home object proves that the answer will land in the map this screen polls,
      // not in that of the discarded build.
      EXPECT_EQ(h.profileRequests().back()->answer.lock(), h.home()->mFacebookUserdata);
    }
  }
}

TEST(HomeJobs, ProfileStoredOnceTheAnswerArrives) {
  HomeApp h([](TestApp& t) { t.g().Auth = 1; });
  ASSERT_FALSE(h.profileRequests().empty());
  // The test plays the network's part by writing into this map. The lock yields a pointer only
  // while some owner still keeps the map alive.
  const auto answer = h.profileRequests().back()->answer.lock();
  ASSERT_NE(answer, nullptr);
  h.t().frames(65);  // two polls find the map empty
  EXPECT_EQ(h.g().DatiUserLocal, 0);
  (*answer)["id"] = "12345";
  // Polls come about every 30 frames: those near 30 and 60 found nothing, and the one near 90
  // falls within these 65 + 30 = 95 frames.
  h.t().frames(30);
  EXPECT_EQ(h.g().DatiUserLocal, 1);
  EXPECT_EQ(h.t().ini("Data_1.ini", "InfoBase", "FACEBOOK_id"), "12345");
  (*answer)["id"] = "67890";
  // Ninety frames would hold about three more polls, enough to pick up the changed id if polling
  // went on.
  h.t().frames(90);  // and then it stops polling
  EXPECT_EQ(h.g().FACEBOOK_id, "12345");
  EXPECT_EQ(h.t().ini("Data_1.ini", "InfoBase", "FACEBOOK_id"), "12345");
}

TEST(HomeJobs, ProfilePollingStopsWhenTheSessionEnds) {
  HomeApp h([](TestApp& t) { t.g().Auth = 1; });
  ASSERT_FALSE(h.profileRequests().empty());
  const auto answer = h.profileRequests().back()->answer.lock();
  ASSERT_NE(answer, nullptr);
  h.t().frames(20);
  // The session ends at frame 20, before the first poll near 30, and the next 15 frames carry the
  // run past that poll. Logging in again afterwards must not revive it, even with an answer
  // waiting.
  h.g().Auth = 0;
  h.t().frames(15);
  (*answer)["id"] = "12345";
  h.g().Auth = 1;
  h.t().frames(90);
  EXPECT_EQ(h.g().DatiUserLocal, 0);
  EXPECT_FALSE(h.t().ini("Data_1.ini", "InfoBase", "FACEBOOK_id").has_value());
}

// ---- registration ----

TEST(HomeJobs, UploadSendsTheStoredProfileInOrder) {
  HomeApp h([](TestApp& t) {
    t.g().DatiUserLocal = 1;
    writeProfile(t, "someone@example.org");
  });
  ASSERT_FALSE(h.uploads().empty());
  const FormFields& uploaded = h.uploads().back()->fields;
  // One field follows the profile keys; just its presence is counted here. The email is checked
  // apart from the loop because its value does not follow the "-value" pattern.
  ASSERT_EQ(uploaded.size(), kProfileKeys.size() + 1);
  EXPECT_EQ(uploaded[0].second, "someone@example.org");
  for (std::size_t i = 1; i < kProfileKeys.size(); ++i) EXPECT_EQ(uploaded[i].second, std::string(kProfileKeys[i]) + "-value");
  // The test wrote the profile to the ini file alone, so these globals can only have been filled
  // by loading it.
  EXPECT_EQ(h.g().FACEBOOK_email, "someone@example.org");
  EXPECT_EQ(h.g().FACEBOOK_id, "FACEBOOK_id-value");
  EXPECT_EQ(h.home()->Loop_HTTP_DATI, 1);
  EXPECT_TRUE(h.t().diag().contains(h.g().CodiceAppID));
  // The address may be posted but must not appear in the log.
  for (const std::string& line : h.t().diag().lines) EXPECT_EQ(line.find("someone@example.org"), std::string::npos);
}

TEST(HomeJobs, UploadConditions) {
  struct Case {
    double local, database;
    bool online;
    bool sent;
  };
  // A registration goes out when the profile is stored locally, is not yet registered and the
  // device is online. Each later row breaks one of these conditions.
  const Case cases[] = {{1, 0, true, true}, {1, 0, false, false}, {1, 1, true, false}, {0, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.local << " " << c.database << " " << c.online);
    TestOptions o;
    o.online = c.online;
    HomeApp h(
        [&](TestApp& t) {
          t.g().DatiUserLocal = c.local;
          t.g().DatiUserDatabase = c.database;
          writeProfile(t, "someone@example.org");
        },
        o);
    EXPECT_EQ(!h.uploads().empty(), c.sent);
    EXPECT_EQ(h.home()->Loop_HTTP_DATI, c.sent ? 1 : 0);
    // The stored profile is reloaded even when nothing is sent.
    if (c.local == 1 && c.database == 0) {
      EXPECT_EQ(h.g().FACEBOOK_email, "someone@example.org");
    }
  }
}

TEST(HomeJobs, OnlyASuccessAnswerToTheRebuiltScreensRequestRegisters) {
  struct Case {
    const char* what;
    int idOffset;  // from the last registration sent; -1: the one before it
    int status, httpCode;
    bool registered;
  };
  // Success needs three things together: the id of the live request, status 0 and an HTTP code in
  // the 200 range. A code of 200 does not help when the id belongs to another request.
  const Case cases[] = {
      {"ok", 0, 0, 200, true},
      {"created", 0, 0, 201, true},
      {"edge of the range", 0, 0, 299, true},
      {"the discarded build's request", -1, 0, 200, false},
      {"another request", 7, 0, 200, false},
      {"network failure", 0, -1, 0, false},
      {"server error", 0, 0, 500, false},
      {"redirect", 0, 0, 302, false},
      {"not found", 0, 0, 404, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HomeApp h([](TestApp& t) {
      t.g().DatiUserLocal = 1;
      writeProfile(t, "someone@example.org");
    });
    const auto uploads = h.uploads();
    ASSERT_EQ(uploads.size(), 2u);  // first build and the rebuild each sent one
    // Offset -1 picks the first build's request, whose screen is gone; 0 keeps the live id and 7
    // moves away from it.
    const int id = c.idOffset == -1 ? uploads[0]->id : uploads[1]->id + c.idOffset;
    h.rt().broadcastHttp(HttpEvent{id, c.status, c.httpCode, "body"});
    h.t().frames(1);
    EXPECT_EQ(h.g().DatiUserDatabase, c.registered ? 1 : 0);
    // A missing key and a stored "0" both count as not registered, so the check does not depend on
    // how the true value is written.
    EXPECT_EQ(h.t().ini("Data_1.ini", "InfoBase", "DatiUserDatabase").value_or("0") != "0", c.registered);
  }
}

// ---- back key ----

TEST(HomeBack, OpensTheExitScreenThroughTheOverlay) {
  HomeApp h([](TestApp& t) { t.g().GlobalDebug = 0; });
  h.t().frames(1);
  h.t().back();
  auto* o = h.rt().find<OBJ_ANIMA_OVERLAY>();
  ASSERT_NE(o, nullptr);
  // Home does not change room itself: the overlay carries the target and makes the change later,
  // hence the wait for room 77 below.
  EXPECT_EQ(o->Stanza, 77);
  EXPECT_EQ(o->ColoreOverlay, (Color{88, 193, 182}));
  bool stopped = false;
  for (const AudioCall& a : h.t().audio().history()) stopped = stopped || a.op == "stopAll";
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(h.t().runUntilRoom(77));
  EXPECT_EQ(h.g().StanzaPrecedente, 6);
}

TEST(HomeBack, DeveloperIdentitySwitchesDebugOn) {
  struct Case {
    double local;
    std::string email;
    bool debug;
  };
  const Case cases[] = {
      {1, "developer.one@vivakor.example", true},
      {1, "developer.two@vivakor.example", true},
      {1, "Developer.One@vivakor.example", false},  // compared exactly
      {1, "developer.one@vivakor.example ", false},
      {1, "someone@example.org", false},
      {0, "developer.one@vivakor.example", false},  // no stored profile
      {1, "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    HomeApp h([&](TestApp& t) {
      t.g().GlobalDebug = 0;
      t.g().VisualDebug = 0;
      t.g().DatiUserLocal = c.local;
      // With 0 here the build would reload the profile from the ini file, which this test never
      // fills, and the seeded address could be lost.
      t.g().DatiUserDatabase = 1;
      t.g().FACEBOOK_email = c.email;
    });
    h.t().frames(1);
    // Building home is not enough to switch debug on; the identity is compared when back is
    // pressed.
    EXPECT_EQ(h.g().GlobalDebug, 0);
    h.t().back();
    EXPECT_EQ(h.g().GlobalDebug, c.debug ? 1 : 0);
    EXPECT_EQ(h.g().VisualDebug, c.debug ? 1 : 0);
    EXPECT_TRUE(h.t().runUntilRoom(77));  // the exit screen opens either way
    // The search is for the row's own text, so a log line containing the word "none" would fail
    // the last row.
    for (const std::string& line : h.t().diag().lines) EXPECT_EQ(line.find(c.email), std::string::npos) << line;
    if (c.debug) {
      // Back on home: the debug card leads the column.
      h.rt().gotoRoom(6);
      h.t().frames(2);
      ASSERT_FALSE(h.cards().empty());
      EXPECT_EQ(h.cards()[0]->IdProgramma, "ProgrammaDebug");
      EXPECT_TRUE(h.rt().performanceOverlay());
    }
  }
}

}  // namespace
