/*
 * Hands the kit's widget classes to the runtime in one registerClasses call; nothing is created or
 * drawn here. The headers above supply the class definitions that the template needs, so a further
 * widget takes both an include and an entry in the list. register_core runs this after the screen
 * table is in place.
 */
#include "core/kit_widgets.h"

#include "core/app.h"
#include "core/circle_button.h"
#include "core/header.h"
#include "core/list_rows.h"
#include "core/loaders.h"
#include "core/obj_main_sinistra_generico.h"
#include "core/obj_nessuna_connessione.h"
#include "core/obj_tippo.h"
#include "core/overlay_frame.h"
#include "core/side_menu.h"
#include "core/start_bar.h"
#include "core/top_bar.h"

void registerKitWidgets(App& app) {
  app.runtime()
      .registerClasses<OBJ_HEADER, OBJ_OVERLAY_NEW, OBJ_BARRA_START, OBJ_BARRA_START_BIG,
                       OBJ_CERCHIO_BUTTON_ROOM, OBJ_CERCHIO_BUTTON_SCRIPT, OBJ_LOADER_LINE,
                       OBJ_LOADER_SPINNER, OBJ_LOADER_SPINNER_GUI, OBJ_ITEM_TITOLO_SOCIAL, OBJ_ITEM_SETTING,
                       OBJ_ITEM_SOCIAL, OBJ_ICONA_SETTING, OBJ_SOLO_MENU_SETTING, OBJ_BARRA_LATO,
                       OBJ_BARRA_SU, OBJ_BARRA_SOPRA_LOGO, OBJ_NESSUNA_CONNESSIONE,
                       OBJ_MAIN_SINISTRA_GENERICO, OBJ_TIPPO>();
}
