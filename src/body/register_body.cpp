#include "body/register_body.h"

#include "core/app.h"

void register_body(App& app) { (void)app; }
