#include "social/obj_connetti_facebook.h"

#include "kit/loading_page.h"
#include "core/screen_table.h"
#include "kit/style.h"
#include "social/obj_connessione_facebook.h"

void OBJ_CONNETTI_FACEBOOK::create() {
  // The social network's blue: the white text reads on it and the pink close button stands out.
  runtime().setRoomBackground(ROOM_CONNETTI_FACEBOOK, kit::kBluSocial);
  runtime().createByName("OBJ_SCRIPT_VIEW_CENTRATA");
  runtime().createByName("OBJ_CHIUDI");
  runtime().create<OBJ_CONNESSIONE_FACEBOOK>();
}

void OBJ_CONNETTI_FACEBOOK::step() {
  if (g().Auth == 1 && g().FACEBOOK_id != "none") runtime().gotoRoom(g().RoomRitorno);
}

void OBJ_CONNETTI_FACEBOOK::drawGui(Renderer& r) { drawStartupText(*this, r, "Loading..."); }
