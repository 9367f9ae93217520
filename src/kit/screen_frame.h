#pragma once
#include <string_view>

#include "core/app_object.h"

class OBJ_HEADER;

// The standard objects of a main screen, created at (0, 0) by its controller, so screens do not
// repeat that code. Objects are created by class name, in the order listed.
struct ScreenFrame {
  enum class Side { None, Menu, SettingsOnly };

  struct Parts {
    bool view = true;             // OBJ_SCRIPT_VIEW_SX
    bool topBar = true;           // OBJ_BARRA_SU
    Side side = Side::Menu;       // OBJ_BARRA_LATO, OBJ_SOLO_MENU_SETTING or nothing
    bool back = true;             // OBJ_BACK
    bool recordPrevious = false;  // OBJ_STANZA_PRECEDENTE, on the screens others return to
  };

  // Step "frame objects" of building a main screen.
  static void build(AppObject& controller, const Parts& parts);
  static void build(AppObject& controller) { build(controller, Parts{}); }

  // Sets ColoreHeader and creates the header with its title; width 0 = AreaSinistra.
  static OBJ_HEADER* header(AppObject& controller, Color accent, std::string_view title, double width = 0);

  // The tall-screen rule for a content height: when it exceeds Altezza, gives the screen that
  // height (restarting it when its height differs) and creates the scroller OBJ_SCROLL_MAIN.
  // Returns true when the screen is about to restart (the build should start no lasting work).
  static bool contentHeight(AppObject& controller, double altezzaRoom, std::string_view scroller = "OBJ_SCROLL_MAIN");
};
