/*
 * Asks the social network for the user's profile and, once an answer is there, files it in the
 * globals and the settings store. Both halves walk kProfileFields, so the fields requested and the
 * fields stored stay one list.
 */
#include "services/social_profile.h"

#include <string>

#include "core/app.h"
#include "core/stores.h"

int sendProfileRequest(App& app, std::weak_ptr<SocialAnswer> answer) {
  std::string fields;
  for (std::string_view f : kProfileFields) {
    // The separator goes before each field but the first, giving "email, id, first_name" and so
    // on.
    if (!fields.empty()) fields += ", ";
    fields += f;
  }
  return app.social().graphRequest("me", "GET", SocialParams{{"fields", fields}}, std::move(answer));
}

bool SCR_GET_DATI_USER(App& app, const SocialAnswer& answer) {
  AppGlobals& g = app.globals();
  auto value = [&](std::string_view field) -> std::string {
    auto it = answer.find(std::string(field));
    return it == answer.end() ? "none" : it->second;
  };
  std::string id = value("id");
  // A missing id comes back from value() as "none", so this turns away both an absent and an empty
  // one before anything is changed.
  if (id.empty() || id == "none") {
    app.diag().line("Profilo senza id, non archiviato");
    return false;
  }
  app.diag().line("Trovati ed archiviati dati...");  // the id itself stays out of the log
  g.FACEBOOK_email = value("email");
  g.FACEBOOK_id = id;
  SettingsFile store(app);
  for (std::string_view f : kProfileFields)
    store.writeText(SettingsFile::kInfoBase, "FACEBOOK_" + std::string(f), value(f));
  store.writeNumber(SettingsFile::kInfoBase, "DatiUserLocal", 1);
  // The FACEBOOK_ globals are already set here; on a failed close only DatiUserLocal keeps its old
  // value.
  if (!store.close()) return false;  // asked again at the next login
  g.DatiUserLocal = 1;
  app.diag().line("Ok tutto fatto...");
  return true;
}
