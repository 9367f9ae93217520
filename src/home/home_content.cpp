/*
 * Makes home's content pages known to the runtime. Articles, tips, resources and the video opener
 * register classes but no room here, while the four pages of content_rooms.h each get a room that
 * leads to them.
 */
#include "home/home_content.h"

#include "core/app.h"
#include "home/content_rooms.h"
#include "home/obj_fan_siono.h"
#include "home/obj_main_articoli.h"
#include "home/obj_main_info.h"
#include "home/obj_main_risorse.h"
#include "home/obj_no_regalo.h"
#include "home/obj_si_regalo.h"
#include "home/obj_tips.h"
#include "home/obj_youtube.h"
#include "home/resource_rows.h"

namespace {

// Registers T and a room naming it by the same T::kName, so the room can't point at a class nobody
// registered.
template <class T>
void page(Runtime& rt, ScreenId number, const char* name) {
  rt.registerClass<T>(T::kName);
  rt.registerRoom(RoomInfo{number, name, T::kName, 0, 0, kWhite});
}

}  // namespace

void registerHomeContent(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_MAIN_ARTICOLI, OBJ_ITEM_ARTICOLO, OBJ_FOTO_ARTICOLO>();

  rt.registerClasses<OBJ_TIPS, OBJ_ITEM_CONSIGLIO>();

  rt.registerClass<OBJ_MAIN_RISORSE>(OBJ_MAIN_RISORSE::kName);
  registerResourceRows(app);
  rt.registerClass<OBJ_YOUTUBE>(OBJ_YOUTUBE::kName);

  // Pages no path of the app opens, reached by name.
  registerInfoPage(app);
  rt.registerRoom(RoomInfo{ROOM_MAIN_INFO, "ROOM_MAIN_INFO", OBJ_MAIN_INFO::kName, 0, 0, kWhite});
  page<OBJ_FAN_SIONO>(rt, ROOM_FAN_SIONO, "ROOM_FAN_SIONO");
  page<OBJ_NO_REGALO>(rt, ROOM_NO_REGALO, "ROOM_NO_REGALO");
  page<OBJ_SI_REGALO>(rt, ROOM_SI_REGALO, "ROOM_SI_REGALO");
}
