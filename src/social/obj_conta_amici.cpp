/*
 * Acts as a gate in front of the choose-friends screen, with create() choosing between a one-frame
 * timer and a detour through login.
 */
#include "social/obj_conta_amici.h"

#include "core/screen_table.h"
#include "kit/loading_page.h"
#include "kit/style.h"

void OBJ_CONTA_AMICI::create() {
  runtime().setRoomBackground(ROOM_SCEGLI_AMICI_LOAD, kit::kFucsia);  // the white text must read
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  if (g().Auth == 1) {
    setTimer(0, 1);
    return;
  }
  // Set before leaving, since the login screen reads RoomRitorno to decide where to go.
  g().RoomRitorno = ROOM_SCEGLI_AMICI_LOAD;
  runtime().gotoRoom(ROOM_CONNETTI_FACEBOOK);
}

void OBJ_CONTA_AMICI::timer(int n) {
  if (n == 0) runtime().gotoRoom(ROOM_SCEGLI_AMICI);
}

void OBJ_CONTA_AMICI::drawGui(Renderer& r) { drawStartupText(*this, r, "Loading..."); }
