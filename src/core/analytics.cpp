/*
 * Starts the analytics tracker and passes it screen views and events. Starting and screen views
 * stop at once unless the platform is iOS or Android, while events go out everywhere. The tracking
 * id comes from the global data, and building that data also writes a few globals, so asking for
 * the id is more than a read.
 */
#include "core/analytics.h"

#include <string>

#include "core/app.h"
#include "core/config.h"

AnalyticsTrackId SCR_ANALYTICS_TRACK_ID(App& app) {
  GlobalData d = SCR_MOD_GLOBAL_DATA(app);
  AnalyticsTrackId t;
  switch (app.device().platform()) {
    case PlatformKind::Android: t.GATrackingID = d.TXT_ANDROID_TRACK_ID; break;
    case PlatformKind::Ios: t.GATrackingID = d.TXT_IOS_TRACK_ID; break;
    default: break;
  }
  return t;
}

void SCR_ANALYTICS_INI(App& app) {
  if (!app.isPhone()) return;
  AnalyticsTrackId t = SCR_ANALYTICS_TRACK_ID(app);
  app.analytics().start(std::string(t.GATrackingID));
  app.diag().line("Analytics INI");
}

void SCR_ANALYTICS_SCREEN_VIEW(App& app) {
  if (!app.isPhone()) return;
  Runtime& rt = app.runtime();
  std::string name = rt.currentRoomName();
  // An unnamed room 7 is sent as "ROOM_7".
  if (name.empty()) name = "ROOM_" + std::to_string(rt.currentRoom());  // a screen the table leaves unnamed
  app.analytics().screenView(name);
  app.diag().line("Send Analytics - " + std::to_string(rt.currentRoom()));
}

void analyticsEvent(App& app, std::string_view action, double value) {
  app.analytics().event(std::string(kAnalyticsCategory), std::string(action), app.globals().GlobalInfoTra, value);
}
