/*
 * Records the return screen before starting the transition, so it is set when the login page
 * opens.
 */
#include "services/login_handover.h"

#include "core/app.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"

void handOverToLogin(App& app, ScreenId returnTo) {
  app.globals().RoomRitorno = returnTo;
  SCR_OVERLAY_TOUCH(app, ROOM_RICHIEDE_FACEBOOK_LOGIN, kit::kTealOverlay);
}
