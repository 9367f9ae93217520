/*
 * Creates the shared objects of a main screen by class name, on behalf of the controller that is
 * building it, and passes the height rule on to the scroller code.
 */
#include "kit/screen_frame.h"

#include "kit/header.h"
#include "kit/scrollers.h"

void ScreenFrame::build(AppObject& controller, const Parts& parts) {
  Runtime& rt = controller.runtime();
  if (parts.view) rt.createByName("OBJ_SCRIPT_VIEW_SX");
  if (parts.topBar) rt.createByName("OBJ_BARRA_SU");
  if (parts.side == Side::Menu) rt.createByName("OBJ_BARRA_LATO");
  if (parts.side == Side::SettingsOnly) rt.createByName("OBJ_SOLO_MENU_SETTING");
  if (parts.back) rt.createByName("OBJ_BACK");
  if (parts.recordPrevious) rt.createByName("OBJ_STANZA_PRECEDENTE");
}

OBJ_HEADER* ScreenFrame::header(AppObject& controller, Color accent, std::string_view title, double width) {
  // Set before the header is created, so the colour is already in place when the header starts up.
  controller.g().ColoreHeader = accent;
  auto* h = controller.runtime().create<OBJ_HEADER>(0, 0);
  h->TitoloHeader = std::string(title);
  // Zero or a negative width leaves the header's own width untouched.
  if (width > 0) h->LarghezzaHeader = width;
  return h;
}

bool ScreenFrame::contentHeight(AppObject& controller, double altezzaRoom, std::string_view scroller) {
  return applyTallScreenRule(controller, altezzaRoom, scroller);
}
