#pragma once
#include <string_view>

class App;

// Analytics: one category, the install tag as every event's label, screen views on phones only.
inline constexpr std::string_view kAnalyticsCategory = "STRATEGICI";

// SCR_ANALYTICS_TRACK_ID: the tracking id of this platform (empty on desktop builds).
struct AnalyticsTrackId {
  std::string_view GATrackingID;
  int bDryRun = 0;
};
AnalyticsTrackId SCR_ANALYTICS_TRACK_ID(App& app);

// SCR_ANALYTICS_INI: starts the tracker on iOS and Android; nothing on a desktop build.
void SCR_ANALYTICS_INI(App& app);

// SCR_ANALYTICS_SCREEN_VIEW: a screen view named after the current screen, on iOS and Android.
void SCR_ANALYTICS_SCREEN_VIEW(App& app);

// An app event: category "STRATEGICI", label GlobalInfoTra. Sent on every platform.
void analyticsEvent(App& app, std::string_view action, double value = 1);
