#pragma once
#include <string>
#include <string_view>

#include "core/app.h"

// The shape every switch of the settings-style lists shares: one InfoBase key written at once
// and copied into its AppGlobals field, the list's scroll kept in GlobalYviewSetting, the screen
// rebuilt so its labels and ticks follow the new value.
void keepScrollAndRebuild(App& app);
void switchSetting(App& app, double AppGlobals::*field, std::string_view key, double value);
void switchSettingText(App& app, std::string AppGlobals::*field, std::string_view key,
                       std::string_view value);

// Registers the music, breathing, voice, language and units switches (124-130, 142, 143, 209, 210).
void registerSettingsSwitches(App& app);
