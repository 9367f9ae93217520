#include "home/register_home.h"

#include "core/app.h"

void register_home(App& app) { (void)app; }
