#include "home/obj_youtube.h"

#include "core/analytics.h"
#include "core/config.h"
#include "kit/navigation.h"
#include "home/content_links.h"
#include "kit/style.h"

// SCR_TXT_YOUTUBE only loads the links; the controller takes the channel's from them.
void OBJ_YOUTUBE::create() {
  App& a = app();
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(a);
  closable = false;
  analyticsEvent(a, "ApertoCanaleYoutube");
  openContentLink(a, links.TxtLinkYoutube);
  setTimer(kTimerClosable, 30);
  setTimer(kTimerReturn, 60);
  runtime().setRoomBackground(runtime().currentRoom(), kit::kMenuVideo);
  SCR_ANALYTICS_SCREEN_VIEW(a);
  runtime().createByName("OBJ_BACK");
}

void OBJ_YOUTUBE::timer(int n) {
  if (n == kTimerClosable) closable = true;
  else if (n == kTimerReturn) leave();
}

void OBJ_YOUTUBE::step() {
  if (closable && runtime().touch().backReleased) leave();
}

void OBJ_YOUTUBE::globalRelease(float, float) {
  if (closable) leave();
}

// The back rule's target: never this screen itself, so the link is not opened again in a loop.
void OBJ_YOUTUBE::leave() { goBack(app(), backTarget(app())); }

void OBJ_YOUTUBE::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  r.drawText(static_cast<float>(gl.Larghezza / 2), static_cast<float>(gl.Altezza / 2), "Loading...",
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
