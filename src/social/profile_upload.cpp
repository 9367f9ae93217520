/*
 * Posts the stored profile to the registration script and registers three named routines for
 * asking for the social profile, storing the answer and uploading. The routines get their caller
 * as a plain Instance and cast it to the interface they need, so any other caller, or none, has no
 * effect.
 */
#include "social/profile_upload.h"

#include "core/app.h"
#include "home/home_services.h"
#include "social/social_profile.h"

FormFields profileUploadFields(App& app, const std::array<std::string, 12>& storedProfile) {
  FormFields fields;
  fields.reserve(kProfileFields.size() + 1);
  // Name and value are paired by index: storedProfile must keep the order of kProfileFields, which
  // may not hold more than the array's 12 entries.
  for (std::size_t i = 0; i < kProfileFields.size(); ++i)
    fields.emplace_back("FACEBOOK_" + std::string(kProfileFields[i]), storedProfile[i]);
  fields.emplace_back("passa", app.settings().registrationPassword.reveal());
  return fields;
}

std::string profileUploadUrl(App& app) {
  const std::string& script = app.settings().registrationUrl;  // empty unless https (or this machine)
  if (script.empty()) return {};
  // Encoded so that a character such as & or a space in the id cannot break up the query.
  return script + "?CodiceAppID=" + percentEncode(app.globals().CodiceAppID);
}

int sendProfileUpload(App& app, const std::array<std::string, 12>& storedProfile) {
  const std::string url = profileUploadUrl(app);
  if (url.empty()) {
    app.diag().line("Registrazione non configurata");
    // 0 stands for nothing sent; the upload routine then leaves the caller's request id untouched.
    return 0;
  }
  app.diag().line("CodiceAppID " + app.globals().CodiceAppID);
  return app.http().postForm(url, profileUploadFields(app, storedProfile));
}

void registerProfileServices(App& app) {
  RoutineTable& routines = app.routines();
  routines.addNamed(std::string(home_service::kProfileRequest), [](App& a, Instance* caller) {
    if (const auto* home = dynamic_cast<const SocialProfileHolder*>(caller))
      sendProfileRequest(a, home->socialProfileAnswer());
  });
  routines.addNamed(std::string(home_service::kProfileStore), [](App& a, Instance* caller) {
    const auto* home = dynamic_cast<const SocialProfileHolder*>(caller);
    if (!home) return;
    // The answer may still be absent, so it is tested before it is dereferenced.
    if (const auto answer = home->socialProfileAnswer()) SCR_GET_DATI_USER(a, *answer);
  });
  routines.addNamed(std::string(home_service::kProfileUpload), [](App& a, Instance* caller) {
    auto* home = dynamic_cast<ProfileUploadCaller*>(caller);
    if (!home) return;
    if (const int id = sendProfileUpload(a, home->storedProfile()); id != 0) home->setUploadRequest(id);
  });
}
