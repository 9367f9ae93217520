#include "settings/register_settings.h"

#include "core/app.h"

void register_settings(App& app) { (void)app; }
