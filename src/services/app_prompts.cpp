/*
 * Creates the launcher by class name, so its header is not needed here.
 */
#include "services/app_prompts.h"

#include "core/app.h"

void openAppPrompt(App& app) { app.runtime().createByName(kPromptLauncherClass); }
