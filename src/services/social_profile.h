#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "platform/social_network_client.h"

class App;

// The twelve fields of the social profile, in the order of the request, the store and the upload.
inline constexpr std::array<std::string_view, 12> kProfileFields{
    "email", "id", "first_name", "last_name", "age_range", "link",
    "gender", "locale", "picture", "timezone", "updated_time", "verified"};

// The profile request: Graph path "me", method "GET", the twelve fields. The client fills
// `answer` when the network answers; the caller keeps the map alive and looks at it.
int sendProfileRequest(App& app, std::weak_ptr<SocialAnswer> answer);

// SCR_GET_DATI_USER: stores the profile of `answer` under InfoBase / FACEBOOK_<field> with
// DatiUserLocal = 1, in one opening of the settings store, and sets FACEBOOK_email, FACEBOOK_id
// and DatiUserLocal in AppGlobals. A field the answer lacks is stored as "none". An answer
// without an id is not a profile: nothing is stored and it returns false.
bool SCR_GET_DATI_USER(App& app, const SocialAnswer& answer);
