/*
 * Sends the stored social profile as one form POST. The address is worked out first, and without
 * one the form is not built.
 */
#include "services/profile_upload.h"

#include "core/app.h"
#include "services/social_profile.h"

FormFields profileUploadFields(App& app, const std::array<std::string, 12>& storedProfile) {
  FormFields fields;
  fields.reserve(kProfileFields.size() + 1);
  // Names and values are paired by index alone, so storedProfile must follow the field order or
  // values go out under the wrong names.
  for (std::size_t i = 0; i < kProfileFields.size(); ++i)
    fields.emplace_back("FACEBOOK_" + std::string(kProfileFields[i]), storedProfile[i]);
  fields.emplace_back("passa", app.settings().registrationPassword.reveal());
  return fields;
}

std::string profileUploadUrl(App& app) {
  const std::string& script = app.settings().registrationUrl;  // empty unless https (or this machine)
  if (script.empty()) return {};
  // Encoding keeps characters such as & in the code from ending the query value.
  return script + "?CodiceAppID=" + percentEncode(app.globals().CodiceAppID);
}

int sendProfileUpload(App& app, const std::array<std::string, 12>& storedProfile) {
  const std::string url = profileUploadUrl(app);
  if (url.empty()) {
    app.diag().line("Registrazione non configurata");
    return 0;
  }
  app.diag().line("CodiceAppID " + app.globals().CodiceAppID);
  return app.http().postForm(url, profileUploadFields(app, storedProfile));
}
