#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/app.h"
#include "engine/instance.h"
#include "platform/social_network_client.h"

// What home asks of its neighbours. Each service is a named routine that the subsystem owning it
// registers in its register_<sub>() with
//     app.routines().addNamed(std::string(home_service::kX), fn);
// Home runs it on its own behalf (caller = the home controller); a routine that needs something
// of home reads it through the small caller interface named beside it (dynamic_cast on caller).
// Home has already checked every condition of its jobs (due prompts, once per run, online,
// logged in) before it runs a service, so a service just does its work. A service nobody has
// registered does nothing but leave the line "home: <name> not installed".
namespace home_service {

// The rating and share prompt launcher: creates one OBJ_CHIEDI, which decides which prompt opens.
// Run when a rating or a share prompt is due. Reads nothing of the caller.
inline constexpr std::string_view kPromptLauncher = "HOME_PROMPT_LAUNCHER";

// The reminders prompt: creates OBJ_PUSH_NOTIFICATION over the current screen. Home has set
// GlobalResetNotifiche to 0 already. Reads nothing of the caller.
inline constexpr std::string_view kRemindersPrompt = "HOME_REMINDERS_PROMPT";

// The reminders renewal: cancels every pending "daily_workout" notification ("Cancello: <id>"),
// then schedules six "daily_workout" ones at InfoBase/OrarioNotifiche (default 0):00:00 local
// time, 1 and 2 days after today with the GiornoA texts of SCR_TXT_PUSH_NOTIFICATION, and 7, 11,
// 17 and 33 days after today with the Manchi texts. Home clears GlobalResetNotifiche afterwards.
// Reads nothing of the caller.
inline constexpr std::string_view kRenewReminders = "HOME_RENEW_REMINDERS";

// The social profile fetch: sends the Graph request "me" / "GET" for the twelve profile fields,
// its answer going into caller's SocialProfileHolder::socialProfileAnswer(). Home polls the map.
inline constexpr std::string_view kProfileRequest = "HOME_PROFILE_REQUEST";

// SCR_GET_DATI_USER on behalf of home: stores the profile in caller's
// SocialProfileHolder::socialProfileAnswer() (the twelve FACEBOOK_<field> keys, DatiUserLocal = 1,
// and the globals FACEBOOK_email, FACEBOOK_id, DatiUserLocal). Run once the map holds a key.
inline constexpr std::string_view kProfileStore = "HOME_PROFILE_STORE";

// The profile registration with the maker's web service: a form POST over https of caller's
// ProfileUploadCaller::storedProfile() (field order and names as the profile fields, then the
// configured password), handing the request id back through setUploadRequest() (left alone
// when nothing was sent). Neither the body nor the password is ever written to the diagnostics.
// Home reads the stored profile, checks the connection, and takes the answer itself: only the
// answer with that id, finished, with an HTTP status 200-299, marks the profile registered.
inline constexpr std::string_view kProfileUpload = "HOME_PROFILE_UPLOAD";

// SCR_ELENCO_APPLICAZIONI_HOME: the grid of the maker's other apps at the end of the column, its
// first row at caller's HomeColumn::columnY(), cards HomeColumn::placcaPiccolaW() wide. The grid
// always takes 4 rows of 325; home moves its running y on by 1300 itself.
inline constexpr std::string_view kAppGrid = "SCR_ELENCO_APPLICAZIONI_HOME";

// The exit screen is reached by number through the overlay transition: no routine.
inline constexpr int kExitScreen = 77;

}  // namespace home_service

// Home's side of the profile fetch and store.
class SocialProfileHolder {
 public:
  virtual ~SocialProfileHolder() = default;
  // The map the social client fills with the answer; the holder keeps it alive.
  virtual std::shared_ptr<SocialAnswer> socialProfileAnswer() const = 0;
};

// The settings keys (section InfoBase) of the stored social profile, in the order of the
// registration form.
inline constexpr std::array<std::string_view, 12> kProfileKeys{
    "FACEBOOK_email",  "FACEBOOK_id",     "FACEBOOK_first_name", "FACEBOOK_last_name",
    "FACEBOOK_age_range", "FACEBOOK_link", "FACEBOOK_gender",     "FACEBOOK_locale",
    "FACEBOOK_picture", "FACEBOOK_timezone", "FACEBOOK_updated_time", "FACEBOOK_verified"};

// Home's side of the registration.
class ProfileUploadCaller {
 public:
  virtual ~ProfileUploadCaller() = default;
  // The stored texts of the twelve profile keys, in the order of kProfileKeys.
  virtual const std::array<std::string, 12>& storedProfile() const = 0;
  // The id of the HTTP request the routine sent.
  virtual void setUploadRequest(int requestId) = 0;
};

// The running column of the screen a builder routine adds to.
class HomeColumn {
 public:
  virtual ~HomeColumn() = default;
  virtual double columnY() const = 0;         // QuiY: where the next row starts
  virtual double placcaPiccolaW() const = 0;  // (AreaSinistra - 75) / 2
};

// Runs home service `name` on behalf of `caller`; false (and one diagnostic line) when no
// subsystem has registered it.
inline bool runHomeService(App& app, std::string_view name, Instance& caller) {
  if (app.routines().run(name, app, &caller)) return true;
  app.diag().line("home: " + std::string(name) + " not installed");
  return false;
}
