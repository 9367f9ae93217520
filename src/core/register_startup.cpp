/*
 * Registers the start-up classes one at a time, each under the kName it declares, so a class and
 * its registered name stay together.
 */
#include "core/register_startup.h"

#include "core/app.h"
#include "core/obj_fb_room_size.h"
#include "core/obj_ini.h"
#include "core/obj_ini_facebook.h"

void registerStartup(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_FB_ROOM_SIZE>(OBJ_FB_ROOM_SIZE::kName);
  rt.registerClass<OBJ_INI>(OBJ_INI::kName);
  rt.registerClass<OBJ_INI_FACEBOOK>(OBJ_INI_FACEBOOK::kName);
  rt.registerClass<OBJ_INI_MESSAGGI>(OBJ_INI_MESSAGGI::kName);
}
