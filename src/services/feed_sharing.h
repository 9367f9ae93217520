#pragma once
#include <string>
#include <string_view>

#include "platform/social_network_client.h"

class App;
class Instance;

// One post to the user's own feed: the app's picture, page, title and portal for the current
// language, and a sentence. The social network's feed dialog takes it; no result comes back.
struct SharePost {
  std::string picture, link, name, caption, description;
  // The dialog's five parameters "picture", "link", "name", "caption", "description".
  SocialParams params() const;
};

// The share data of the current language (SCR_DATI_CONDIVISIONE) with `description` as sentence.
SharePost makeSharePost(App& app, std::string_view description);
// Opens the feed dialog with `post`. Nothing else changes; callers decide where to go next.
void openFeedDialog(App& app, const SharePost& post);

// The app share, with the app's share sentence FraseViraleAppicazione. Also the named routine
// "SCR_CONDIVIDI_APP_SU_FACEBOOK" that the SHARE rows run.
void SCR_CONDIVIDI_APP_SU_FACEBOOK(App& app);
// The phrase share of the after-workout tip page, with the phrase it drew (empty: an empty
// sentence). Also the named routine "SCR_CONDIVIDI_FRASE_SU_FACEBOOK", which reads the phrase
// from a caller that is a PhraseShareCaller.
void SCR_CONDIVIDI_FRASE_SU_FACEBOOK(App& app, std::string_view fraseSorteggiata);

class PhraseShareCaller {
 public:
  virtual ~PhraseShareCaller() = default;
  virtual std::string_view fraseSorteggiata() const = 0;
};

// Registers the two named routines.
void registerFeedSharing(App& app);
