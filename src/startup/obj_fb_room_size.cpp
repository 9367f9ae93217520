/*
 * Sizes the start-up and home screens on anything but a phone, then leaves for ROOM_INI when a
 * short timer ends.
 */
#include "startup/obj_fb_room_size.h"

#include "kit/loading_page.h"
#include "core/screen_table.h"
#include "kit/style.h"

namespace {
constexpr ScreenId kSizedScreens[] = {ROOM_FB_ROOM_SIZE, ROOM_INI, ROOM_INI_FACEBOOK, ROOM_MAIN_HOME};
constexpr int kDesktopWidth = 600, kDesktopHeight = 650;
}  // namespace

void SCR_FB_ROOM_SIZE(App& app) {
  for (ScreenId s : kSizedScreens) app.runtime().setRoomSize(s, kDesktopWidth, kDesktopHeight);
}

void OBJ_FB_ROOM_SIZE::create() {
  runtime().setRoomBackground(ROOM_FB_ROOM_SIZE, kit::kFucsia);
  // Done before the timer leaves, so ROOM_INI and the later screens are entered at the new size.
  if (!app().isPhone()) SCR_FB_ROOM_SIZE(app());
  setTimer(kTimerNext, kFramesToNext);
}

void OBJ_FB_ROOM_SIZE::timer(int n) {
  if (n == kTimerNext) runtime().gotoRoom(ROOM_INI);
}
