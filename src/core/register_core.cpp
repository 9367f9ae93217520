#include "core/register_core.h"

#include "core/app.h"

void register_core(App& app) { (void)app; }
