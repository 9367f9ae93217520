#include "social/register_social.h"

#include "core/app.h"

void register_social(App& app) { (void)app; }
