#include "player/register_player.h"

#include "core/app.h"

void register_player(App& app) { (void)app; }
