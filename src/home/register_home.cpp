/*
 * Registers the main home controller under its name, then the home cards and the home content.
 */
#include "home/register_home.h"

#include "core/app.h"
#include "home/home_cards.h"
#include "home/home_content.h"
#include "home/obj_main_home.h"

void register_home(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_MAIN_HOME>(OBJ_MAIN_HOME::kName);
  registerHomeCards(rt);
  registerHomeContent(app);
}
