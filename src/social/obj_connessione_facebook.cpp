/*
 * Drives a social login as a small state machine on three timers. create() asks for the login,
 * poll() reads the status and picks the next step, and an authorised session moves on to the
 * profile request and its answer. An empty answer leads back to polling. Auth, AskedForLogin and
 * FACEBOOK_id are globals, so other screens can see how far the login got.
 */
#include "social/obj_connessione_facebook.h"

#include "core/screen_table.h"
#include "services/social_profile.h"

void OBJ_CONNESSIONE_FACEBOOK::phase(std::string text) {
  LaFase = std::move(text);
  app().diag().line(LaFase);
}

void OBJ_CONNESSIONE_FACEBOOK::login() { app().social().login(permissions); }

void OBJ_CONNESSIONE_FACEBOOK::toProblems() {
  // The room is recorded before the change, while currentRoom() still names the one being left.
  g().StanzaPrecedente = runtime().currentRoom();
  destroy();
  runtime().gotoRoom(ROOM_PROBLEMI_FACEBOOK);
}

// ---- events ----

void OBJ_CONNESSIONE_FACEBOOK::create() {
  tentativo = 0;
  // With a session already open the driver removes itself before asking for anything.
  if (g().Auth == 1) {
    destroy();
    return;
  }
  phase("Non sei connesso...");
  if (!app().device().connected()) {
    runtime().gotoRoom(ROOM_NESSUNA_CONNESSIONE);
    return;
  }
  g().Auth = 0;
  g().AskedForLogin = 0;
  permissions = {"public_profile", "user_friends", "email"};
  login();
  setTimer(kTimerPoll, 1);
}

void OBJ_CONNESSIONE_FACEBOOK::step() {
  // Only idle polls raise tentativo. The first poll comes at frame 1 and the next ones 30 apart,
  // so seven idle polls in a row take about 181 frames.
  if (tentativo < kMaxTries) return;
  app().messages().show("UFFA");
  toProblems();
}

void OBJ_CONNESSIONE_FACEBOOK::timer(int n) {
  switch (n) {
    case kTimerPoll:
      poll();
      break;
    case kTimerProfile:
      // A re-login keeps the stored profile; only a first login fetches it.
      if (g().FACEBOOK_id != "none") {
        destroy();
        return;
      }
      phase("Chiedo i dati a facebook...");
      mFacebookUserdata = std::make_shared<SocialAnswer>();  // the earlier map is never read again
      sendProfileRequest(app(), mFacebookUserdata);
      setTimer(kTimerAnswer, kAnswerFrames);
      break;
    case kTimerAnswer:
      if (g().Auth != 1) return;
      if (mFacebookUserdata && !mFacebookUserdata->empty()) {
        SCR_GET_DATI_USER(app(), *mFacebookUserdata);  // stays, idle, until its screen closes
      } else {
        // Polling again, still authorised, leads to a new profile request with a new map.
        setTimer(kTimerPoll, kPollFrames);
      }
      break;
    default:
      break;
  }
}

void OBJ_CONNESSIONE_FACEBOOK::poll() {
  std::string status = app().social().status();
  Diagnostics& d = app().diag();
  d.line("Stato: " + status);
  d.line("AskedForLogin: " + std::to_string(g().AskedForLogin));
  d.line("Auth: " + std::to_string(g().Auth));
  d.line("tentativo: " + std::to_string(tentativo));
  d.line(std::string("FACEBOOK_id: ") + (g().FACEBOOK_id == "none" ? "none" : "stored"));  // never the id

  if (status == "AUTHORISED") {
    g().Auth = 1;
    phase("Ok ora sei connesso...");
    setTimer(kTimerProfile, kProfileFrames);
  } else if (status == "IDLE") {
    login();
    g().AskedForLogin = 1;
    ++tentativo;
    setTimer(kTimerPoll, kPollFrames);
  } else if (status == "FAILED") {
    toProblems();
  } else if (status == "DENIED" && g().AskedForLogin == 0) {
    // A first refusal earns one more login. AskedForLogin is also set by the idle branch, so a
    // refusal after an idle retry goes straight to the problems screen.
    login();
    g().AskedForLogin = 1;
    setTimer(kTimerPoll, kPollFrames);
  } else if (status == "DENIED") {
    toProblems();
  } else {
    setTimer(kTimerPoll, kPollFrames);  // a login still under way
  }
}
