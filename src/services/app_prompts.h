#pragma once
#include <string_view>

class App;

// The rating and share prompts. Settings registers the launcher, which decides which prompt
// opens; the service creates it by this name.
inline constexpr std::string_view kPromptLauncherClass = "OBJ_CHIEDI";

// Puts the launcher over the current screen. The caller has checked that a prompt is due.
void openAppPrompt(App& app);
