#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/calendar.h"

class App;
struct AppGlobals;

// Local reminders to train: six notifications tagged "daily_workout" at one hour of the day,
// 1, 2, 7, 11, 17 and 33 days ahead, offered once by the reminders prompt, renewed at the
// first home visit of each run and cancelled by the settings switch.

inline constexpr std::string_view kReminderTag = "daily_workout";

struct TxtPushNotification {
  std::string TxtPossoInviare;
  std::string TxtSiAlle8, TxtSiAlle10, TxtSiAlle13, TxtSiAlle17, TxtNo;
  std::string TxtTitoloNotificaGiornoA, TxtTestoNotificaGiornoA;
  std::string TxtTitoloNotificaGiornoB, TxtTestoNotificaGiornoB;
  std::string TxtTitoloNotificaManchi, TxtTestoNotificaManchi;
};
TxtPushNotification SCR_TXT_PUSH_NOTIFICATION(std::string_view lingua);

// The kind of the reminder two days ahead: GiornoB right after the user answered the prompt,
// GiornoA when home renews the series.
enum class GiornoDue { A, B };

// SCR_SETTA_NOTIFICHE: schedules the series at `hour`:00:00 counted from `today`; cancels nothing.
void SCR_SETTA_NOTIFICHE(App& app, const TxtPushNotification& txt, const DateTime& today, int hour, GiornoDue due);
// SCR_CANCELLA_NOTIFICHE: cancels every pending "daily_workout" notification; others stay.
void SCR_CANCELLA_NOTIFICHE(App& app);
// The renewal: cancels the app's reminders and schedules a new series from today at the stored
// InfoBase/OrarioNotifiche (0 when never stored), GiornoA on day two.
void renewReminders(App& app);

// The prompt is offered while a workout has been finished and the user was never asked.
bool remindersPromptDue(const AppGlobals& g);
// The prompt screen settings registers; the service creates it by this name.
inline constexpr std::string_view kRemindersPromptClass = "OBJ_PUSH_NOTIFICATION";
// Clears GlobalResetNotifiche and puts the prompt over the current screen.
void openRemindersPrompt(App& app);
