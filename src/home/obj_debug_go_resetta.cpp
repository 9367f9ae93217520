/*
 * Counts held frames step by step; opened_ latches, so one instance requests the room once.
 */
#include "home/obj_debug_go_resetta.h"

#include "core/screen_table.h"

void OBJ_DEBUG_GO_RESETTA::step() {
  if (!runtime().touch().held) {
    held_ = 0;
    return;
  }
  ++held_;
  if (!opened_ && held_ > app().settings().debugHoldFrames) {
    opened_ = true;
    runtime().gotoRoom(ROOM_DEBUG_RESETTA);
  }
}
