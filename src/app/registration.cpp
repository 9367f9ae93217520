#include "app/registration.h"

#include "body/register_body.h"
#include "core/register_core.h"
#include "debug/register_debug.h"
#include "home/register_home.h"
#include "player/register_player.h"
#include "programs/register_programs.h"
#include "settings/register_settings.h"
#include "social/register_social.h"
#include "tracking_diet/register_tracking_diet.h"

void registerAll(App& app) {
  register_core(app);
  register_programs(app);
  register_player(app);
  register_home(app);
  register_body(app);
  register_tracking_diet(app);
  register_social(app);
  register_settings(app);
  register_debug(app);
}
