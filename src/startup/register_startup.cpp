#include "startup/register_startup.h"

#include "core/app.h"
#include "startup/obj_fb_room_size.h"
#include "startup/obj_ini.h"
#include "startup/obj_ini_facebook.h"
#include "startup/obj_main_sinistra_generico.h"
#include "startup/obj_nessuna_connessione.h"

void registerStartup(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_FB_ROOM_SIZE>(OBJ_FB_ROOM_SIZE::kName);
  rt.registerClass<OBJ_INI>(OBJ_INI::kName);
  rt.registerClass<OBJ_INI_FACEBOOK>(OBJ_INI_FACEBOOK::kName);
  rt.registerClass<OBJ_INI_MESSAGGI>(OBJ_INI_MESSAGGI::kName);
  rt.registerClasses<OBJ_NESSUNA_CONNESSIONE, OBJ_MAIN_SINISTRA_GENERICO>();
}
