#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/http_client.h"

class App;

// ProfileUpload: the one-time registration of the stored social profile with the maker's web
// service. A form POST of the twelve FACEBOOK_<field> texts in the profile's field order, then
// the configured password `passa`, to the registration script with the query CodiceAppID.

// The settings keys (section InfoBase) of the stored social profile, in the order of the
// registration form.
inline constexpr std::array<std::string_view, 12> kProfileKeys{
    "FACEBOOK_email",  "FACEBOOK_id",     "FACEBOOK_first_name", "FACEBOOK_last_name",
    "FACEBOOK_age_range", "FACEBOOK_link", "FACEBOOK_gender",     "FACEBOOK_locale",
    "FACEBOOK_picture", "FACEBOOK_timezone", "FACEBOOK_updated_time", "FACEBOOK_verified"};

// The form body's fields, in the order they are sent. Holds the password: never log it.
FormFields profileUploadFields(App& app, const std::array<std::string, 12>& storedProfile);
// The registration address with the app code; empty when the build has no (https) endpoint.
std::string profileUploadUrl(App& app);
// Sends the registration; the request id, or 0 when nothing was sent. The body and the
// password never reach the diagnostics.
int sendProfileUpload(App& app, const std::array<std::string, 12>& storedProfile);
