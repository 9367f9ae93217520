#include "social/obj_get_userdata.h"

#include "services/social_profile.h"

void OBJ_GET_USERDATA::create() {
  mFacebookUserdata = std::make_shared<SocialAnswer>();
  if (g().Auth != 1) return;  // idle: nothing to ask without a session
  sendProfileRequest(app(), mFacebookUserdata);
  setTimer(0, kCheckFrames);
}

void OBJ_GET_USERDATA::timer(int n) {
  if (n != 0) return;
  if (g().Auth == 1 && !mFacebookUserdata->empty()) {
    // An answer without an id is not stored; it will not change, so the fetcher ends either way.
    if (SCR_GET_DATI_USER(app(), *mFacebookUserdata)) app().diag().line("Ok tutto fatto distruggo...");
    destroy();
    return;
  }
  setTimer(0, kCheckFrames);
}
