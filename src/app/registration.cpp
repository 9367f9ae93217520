#include "app/registration.h"

#include "core/register_core.h"
#include "home/register_home.h"
#include "player/register_player.h"
#include "programs/register_programs.h"
#include "settings/register_settings.h"
#include "social/register_social.h"

void registerAll(App& app) {
  register_core(app);
  register_programs(app);
  register_player(app);
  register_home(app);
  register_social(app);
  register_settings(app);
}
