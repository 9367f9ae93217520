/*
 * Hands the chart classes and the two concrete range menus to the runtime in one call; their base
 * RangeMenu is abstract and cannot be created.
 */
#include "tracking_diet/register_charts.h"

#include "core/app.h"
#include "tracking_diet/obj_main_track_calorie.h"
#include "tracking_diet/obj_main_track_calorie_old.h"
#include "tracking_diet/obj_main_track_peso.h"
#include "tracking_diet/obj_menu_range.h"

void register_charts(App& app) {
  app.runtime().registerClasses<OBJ_MAIN_TRACK_PESO, OBJ_MAIN_TRACK_CALORIE, OBJ_MAIN_TRACK_CALORIE_old,
                                OBJ_MENU_RANGE_PESO, OBJ_MENU_RANGE_CALORIE>();
}
