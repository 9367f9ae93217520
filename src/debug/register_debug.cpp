#include "debug/register_debug.h"

#include "core/app.h"

void register_debug(App& app) { (void)app; }
