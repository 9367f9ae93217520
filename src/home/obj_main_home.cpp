/*
 * Builds the home screen in create, then starts the jobs that depend on the user's state: prompts,
 * reminders, profile fetch and profile upload. The column is filled first, because the room height
 * comes from where QuiY ends. Two jobs finish later: the fetch is polled by a timer through
 * mFacebookUserdata, and the upload ends in httpAnswer. DatiUserLocal chooses between them, since
 * the fetch needs 0 and the upload needs 1, so one build does not start both unless the value
 * changes in between.
 */
#include "home/obj_main_home.h"

#include "core/analytics.h"
#include "core/config.h"
#include "kit/style.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "core/stores.h"
#include "kit/transitions.h"
#include "home/home_plan.h"
#include "services/app_prompts.h"
#include "services/local_reminders.h"
#include "services/profile_upload.h"
#include "services/social_profile.h"

namespace {

constexpr float kBandH = 300;
constexpr float kColumnTop = 379;
constexpr int kBehindCards = 100;  // draws under the cards
constexpr int kPollFrames = 30;
constexpr const char* kSprScritta = "SPR_SCRITTA_HOME";
constexpr const char* kSprTrainer = "SPR_TRAINER_BIG_BIG";

bool bothDebug(const AppGlobals& g) { return g.GlobalDebug == 1 && g.VisualDebug == 1; }

}  // namespace

void OBJ_MAIN_HOME::create() {
  App& a = app();
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  depth = kBehindCards;

  // Texts and the interface configuration (which also gives the app code and main colour).
  const InterfacciaApp ui = SCR_INTERFACCIA_APP(a);

  // Frame: home handles the back key itself and has no header.
  ScreenFrame::Parts parts;
  parts.back = false;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);

  // Returns to the scroll position kept in GlobalYview, where the articles and resources screens
  // set it to 0.
  rt.camera().y = static_cast<float>(gl.GlobalYview);
  gl.fabbisogno_yview = 0;
  a.device().keepScreenOn(false);
  gl.Disattivato = 0;

  startPrompts();

  // create sets the start itself because QuiY is a running value: what it holds after the column
  // is filled becomes AltezzaRoom.
  QuiY = 249;
  SCR_MOD_MAIN_HOME(*this);

  // A restart after a resize runs this handler again in full; the rebuilt screen's jobs are the
  // ones whose answers count.
  AltezzaRoom = QuiY;
  applyTallScreenRule(*this, AltezzaRoom);

  SCR_ANALYTICS_SCREEN_VIEW(a);
  reminders();
  rt.setPerformanceOverlay(bothDebug(gl));
  gl.ColoreHeader = ui.ColorePrincipaleApp;
  profileFetch();
  profileUpload();
}

// Half of what remains after 75 is taken off: an AreaSinistra of 450 gives 187.5.
double OBJ_MAIN_HOME::placcaPiccolaW() const { return (g().AreaSinistra - 75) / 2; }

// The rating question is due from the first workout counted in NumeroAllenamenti and the sharing
// one from the fifth, while their flags are 0. When both are due openAppPrompt is still called
// once, and it is not told which one applies.
void OBJ_MAIN_HOME::startPrompts() {
  const AppGlobals& gl = g();
  const bool rating = gl.ChiediVoto == 0 && gl.NumeroAllenamenti > 0;
  const bool share = gl.ChiediCondividi == 0 && gl.NumeroAllenamenti > 4;
  if (rating || share) openAppPrompt(app());
}

// The two branches exclude each other through GlobalStatoNotifiche. State 2 asks through the
// timer, and only with at least one workout; state 1 renews when a reset is pending. Both clear
// the reset flag, so the next build does not renew again.
void OBJ_MAIN_HOME::reminders() {
  AppGlobals& gl = g();
  if (gl.NumeroAllenamenti >= 1 && gl.GlobalStatoNotifiche == 2) {
    gl.GlobalResetNotifiche = 0;
    setTimer(kTimerReminders, 1);
  } else if (gl.GlobalStatoNotifiche == 1 && gl.GlobalResetNotifiche == 1) {
    renewReminders(app());
    gl.GlobalResetNotifiche = 0;
  }
}

void OBJ_MAIN_HOME::profileFetch() {
  const AppGlobals& gl = g();
  if (gl.DatiUserLocal != 0 || gl.Auth != 1 || !app().device().connected()) return;
  mFacebookUserdata = std::make_shared<SocialAnswer>();
  sendProfileRequest(app(), mFacebookUserdata);
  setTimer(kTimerProfile, kPollFrames);
}

void OBJ_MAIN_HOME::profileUpload() {
  // Cleared before any return, so httpAnswer ignores answers unless this build sent an upload.
  Loop_HTTP_DATI = 0;
  AppGlobals& gl = g();
  if (gl.DatiUserLocal != 1 || gl.DatiUserDatabase != 0) return;
  {
    const SettingsFile store(app());
    for (std::size_t i = 0; i < kProfileKeys.size(); ++i)
      profile_[i] = store.readText(SettingsFile::kInfoBase, kProfileKeys[i], "none");
  }
  // Copied before the connection check because developerIdentity needs the email offline too.
  // Indexes 0 and 1 depend on the order of kProfileKeys.
  gl.FACEBOOK_email = profile_[0];
  gl.FACEBOOK_id = profile_[1];
  if (!app().device().connected()) return;
  app().diag().line(gl.CodiceAppID);
  // An id of 0 means nothing was sent, so Loop_HTTP_DATI stays 0.
  if (const int id = sendProfileUpload(app(), profile_); id != 0) {
    uploadRequest = id;
    Loop_HTTP_DATI = 1;
  }
}

void OBJ_MAIN_HOME::httpAnswer(const HttpEvent& e) {
  if (Loop_HTTP_DATI != 1 || e.id != uploadRequest || e.status != 0) return;
  // Only a success status means the service took the profile.
  if (e.httpCode < 200 || e.httpCode > 299) return;
  // Unsaved, the upload is made again.
  if (writeSetting(app(), SettingsFile::kInfoBase, "DatiUserDatabase", 1)) g().DatiUserDatabase = 1;
}

// The profile timer re-arms itself every 30 frames while the answer is empty. It stops when the
// answer has arrived or when Auth is no longer 1.
void OBJ_MAIN_HOME::timer(int n) {
  if (n == kTimerReminders) {
    openRemindersPrompt(app());
  } else if (n == kTimerProfile) {
    if (g().Auth != 1) return;
    if (mFacebookUserdata && !mFacebookUserdata->empty()) {
      SCR_GET_DATI_USER(app(), *mFacebookUserdata);
      return;
    }
    setTimer(kTimerProfile, kPollFrames);
  }
}

void OBJ_MAIN_HOME::step() {
  if (runtime().touch().backReleased) backKey();
}

void OBJ_MAIN_HOME::backKey() {
  Runtime& rt = runtime();
  app().audio().stopAll();
  const TouchState& t = rt.touch();
  // The touch position is in room coordinates and the overlay wants it relative to the camera: a
  // lastY of 900 with the camera at 300 gives 600.
  auto* o = rt.create<OBJ_ANIMA_OVERLAY>(t.lastX - rt.camera().x, t.lastY - rt.camera().y);
  o->ColoreOverlay = kit::kTealOverlay;
  o->Stanza = ROOM_USCITA;
  if (developerIdentity()) {
    g().GlobalDebug = 1;
    g().VisualDebug = 1;
  }
}

// "none" is the default read for a missing email, so it is refused before the list is searched.
// Empty list entries are skipped, and the comparison is exact, including letter case.
bool OBJ_MAIN_HOME::developerIdentity() const {
  const AppGlobals& gl = g();
  if (gl.DatiUserLocal != 1 || gl.FACEBOOK_email.empty() || gl.FACEBOOK_email == "none") return false;
  for (const std::string& dev : app().settings().developerEmails)
    if (!dev.empty() && dev == gl.FACEBOOK_email) return true;
  return false;
}

void OBJ_MAIN_HOME::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float camY = runtime().camera().y;
  const float w = static_cast<float>(gl.AreaSinistra);

  // The header band scrolls at half speed behind the cards.
  const float band = kit::kTopBar + camY / 2;
  r.drawRect(0, band, w, band + kBandH, gl.ColoreHeader, 0.7f);
  if (app().assets().isSprite(kSprScritta)) r.drawSprite(kSprScritta, 0, 80, 85 + camY / 2, 0.5f, 0.5f);
  if (app().assets().isSprite(kSprTrainer)) r.drawSprite(kSprTrainer, 0, 50, band);

  // Drawn after the band and pictures, so the column's background hides whatever part of them has
  // slid below kColumnTop.
  r.drawRect(0, kColumnTop, w, kColumnTop + static_cast<float>(AltezzaRoom), kit::kGrigioPagina);
  r.drawLine(0, kColumnTop, w, kColumnTop, 1, kBlack, 0.3f);

  if (bothDebug(gl)) {
    const TextStyle s{.font = "OpenSans18", .color = kBlack};
    r.drawText(100, 100, std::to_string(runtime().instanceCount(OBJ_SCROLL_MAIN::kName)), s);
    r.drawText(100, 140, std::to_string(runtime().instanceCount(kName)), s);
  }
}
