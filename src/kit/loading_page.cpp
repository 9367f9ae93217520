/*
 * Draws the start-up text through the caller's renderer and keeps nothing between calls.
 */
#include "kit/loading_page.h"

void drawStartupText(AppObject& o, Renderer& r, std::string_view text) {
  TextStyle s;
  s.font = "OpenSans18";
  s.color = kWhite;
  s.halign = HAlign::Center;
  r.drawText(static_cast<float>(o.g().Larghezza / 2), static_cast<float>(o.g().Altezza / 2), text, s);
}
