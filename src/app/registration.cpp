/*
 * Calls each module's registration function once, in a fixed order, to fill the app with its
 * screens, objects and routines. The screen table and the kit come first because the modules after
 * them build on them; a new module adds its call here.
 */
#include "app/registration.h"

#include "body/register_body.h"
#include "core/app.h"
#include "core/screen_table.h"
#include "debug/register_debug.h"
#include "kit/register_kit.h"
#include "home/register_home.h"
#include "player/register_player.h"
#include "programs/register_programs.h"
#include "settings/register_settings.h"
#include "social/register_social.h"
#include "startup/register_startup.h"
#include "tracking_diet/register_charts.h"
#include "tracking_diet/register_diet.h"

void registerAll(App& app) {
  registerScreenTable(app);
  registerKit(app);  // the kit objects every screen builds on, and the placeholder pages
  registerStartup(app);
  register_programs(app);
  register_player(app);
  register_home(app);
  register_body(app);
  register_social(app);
  register_settings(app);
  register_charts(app);
  register_diet(app);
  register_debug(app);
}
