/*
 * Builds a post from the current language's share data and one sentence, and passes it to the
 * social client's feed dialog. The app share and the phrase share take the same path and differ
 * just in the sentence. Registration publishes both under their names, so it has to run before a
 * routine is started by name.
 */
#include "services/feed_sharing.h"

#include "core/app.h"
#include "core/config.h"

SocialParams SharePost::params() const {
  return SocialParams{{"picture", picture}, {"link", link}, {"name", name}, {"caption", caption},
                      {"description", description}};
}

SharePost makeSharePost(App& app, std::string_view description) {
  const DatiCondivisione d = SCR_DATI_CONDIVISIONE(app);
  return SharePost{.picture = std::string(d.TxtPictureAppCondividi),
                   .link = std::string(d.TxtLinkSitoAppCondividi),
                   .name = std::string(d.TxtNomeApp),
                   .caption = std::string(d.TxtCaption),
                   .description = std::string(description)};
}

void openFeedDialog(App& app, const SharePost& post) {
  // The dialog is the network's: whether it is published, cancelled or refused never comes back.
  app.social().feedDialog(post.params());
}

void SCR_CONDIVIDI_APP_SU_FACEBOOK(App& app) {
  const DatiCondivisione d = SCR_DATI_CONDIVISIONE(app);
  openFeedDialog(app, makeSharePost(app, d.FraseViraleAppicazione));
}

void SCR_CONDIVIDI_FRASE_SU_FACEBOOK(App& app, std::string_view fraseSorteggiata) {
  openFeedDialog(app, makeSharePost(app, fraseSorteggiata));
}

void registerFeedSharing(App& app) {
  app.routines().addNamed("SCR_CONDIVIDI_APP_SU_FACEBOOK",
                          [](App& a, Instance*) { SCR_CONDIVIDI_APP_SU_FACEBOOK(a); });
  // The phrase belongs to the calling instance. The cast gives null for a null caller or one of
  // another type, and the dialog then opens with an empty sentence.
  app.routines().addNamed("SCR_CONDIVIDI_FRASE_SU_FACEBOOK", [](App& a, Instance* caller) {
    const auto* page = dynamic_cast<const PhraseShareCaller*>(caller);
    SCR_CONDIVIDI_FRASE_SU_FACEBOOK(a, page ? page->fraseSorteggiata() : std::string_view{});
  });
}
