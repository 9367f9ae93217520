/*
 * Takes the app and registers nothing; the void cast only marks the parameter as used.
 */
#include "tracking_diet/register_tracking_diet.h"

#include "core/app.h"

void register_tracking_diet(App& app) { (void)app; }
