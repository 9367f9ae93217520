/*
 * Adds up touch time frame by frame until it opens the counters screen.
 */
#include "debug/obj_debug_go_resetta.h"

#include "core/screen_table.h"
#include "debug/debug_routines.h"

void OBJ_DEBUG_GO_RESETTA::create() {
  DurataPressione = SCR_DEBUG(app());
  timer_ = 0;
}

void OBJ_DEBUG_GO_RESETTA::step() {
  if (runtime().touch().held) ++timer_;
  // opened_ limits this to one request, as steps never lower the count.
  if (!opened_ && timer_ > DurataPressione) {
    opened_ = true;
    runtime().gotoRoom(ROOM_DEBUG_RESETTA);
  }
}
