#include "programs/register_programs.h"

#include "core/app.h"

void register_programs(App& app) { (void)app; }
