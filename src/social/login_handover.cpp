/*
 * Stores the return screen in RoomRitorno before starting the teal overlay transition to the
 * login-request screen.
 */
#include "social/login_handover.h"

#include "core/app.h"
#include "core/kit_style.h"
#include "core/screen_table.h"
#include "core/transitions.h"

void handOverToLogin(App& app, ScreenId returnTo) {
  app.globals().RoomRitorno = returnTo;
  SCR_OVERLAY_TOUCH(app, ROOM_RICHIEDE_FACEBOOK_LOGIN, kit::kTealOverlay);
}
