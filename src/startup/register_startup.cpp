/*
 * Hands the start-up object classes to the app's Runtime in two batches, and creates none of them
 * itself.
 */
#include "startup/register_startup.h"

#include "core/app.h"
#include "startup/obj_fb_room_size.h"
#include "startup/obj_ini.h"
#include "startup/obj_ini_facebook.h"
#include "startup/obj_main_sinistra_generico.h"
#include "startup/obj_nessuna_connessione.h"

void registerStartup(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_FB_ROOM_SIZE, OBJ_INI, OBJ_INI_FACEBOOK, OBJ_INI_MESSAGGI>();
  rt.registerClasses<OBJ_NESSUNA_CONNESSIONE, OBJ_MAIN_SINISTRA_GENERICO>();
}
