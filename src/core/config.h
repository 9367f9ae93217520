#pragma once
#include <string>

#include "platform/color.h"

class App;

// The top-bar look set by SCR_INTERFACCIA_APP (which first runs SCR_MOD_GLOBAL_DATA). The top bar
// runs it in every frame of its drawing, so it reads only values held in memory.
struct InterfacciaApp {
  std::string TitoloAPP;              // the app's title by language
  std::string LogoSopra = "SPR_LOGO";  // the logo picture
  std::string SpriteBarra = "SPR_PIXEL_BIANCO";  // a plain fill
  Color ColoreLogo{255, 255, 255};
  Color ColoreTitoloApp{255, 255, 255};
  Color Pink500{233, 30, 99};  // for the home screen's content plan
};

InterfacciaApp SCR_INTERFACCIA_APP(App& app);
