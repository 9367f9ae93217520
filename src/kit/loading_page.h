#pragma once
#include <string_view>

#include "core/app_object.h"

// The loading page: start-up and the social loaders show only a white text on the app's colour (kFucsia).

// Its only drawing: white OpenSans18, centred on x = Larghezza / 2, its top at
// y = Altezza / 2 of the layer it is drawn in.
void drawStartupText(AppObject& o, Renderer& r, std::string_view text);
