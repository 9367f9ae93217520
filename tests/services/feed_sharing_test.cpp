// Posts to the user's feed: the app share in the user's language and the phrase share.
#include <gtest/gtest.h>

#include "core/app_object.h"
#include "services/feed_sharing.h"
#include "services_support.h"

namespace {

// Plays the tip page for the phrase share: the test fills phrase, and the share routine gets it
// through fraseSorteggiata. The returned view points into this object's string, so the page must
// outlive the share.
class TipPage final : public AppObject, public PhraseShareCaller {
 public:
  std::string phrase;
  std::string_view fraseSorteggiata() const override { return phrase; }
};

// Needs at least one dialog to have been opened. The result refers to the fake's own record, so
// read it before sharing again.
const SocialParams& lastFeed(TestApp& t) {
  EXPECT_FALSE(t.fakes().social->dialogs.empty());
  EXPECT_EQ(t.fakes().social->dialogs.back().kind, "feed");
  return t.fakes().social->dialogs.back().params;
}

TEST(FeedSharing, TheAppShareInSpanishSendsTheSpanishSentencePagePictureAndPortal) {
  TestApp t(servicesOptions("es"));
  ASSERT_TRUE(t.startUp());
  ASSERT_EQ(t.g().Auth, 0);  // not logged in: the same dialog opens
  ASSERT_TRUE(t.app().routines().run("SCR_CONDIVIDI_APP_SU_FACEBOOK", t.app(), nullptr));
  // The whole map is compared, so an extra or missing key fails as well as a wrong value.
  EXPECT_EQ(lastFeed(t), (SocialParams{{"picture", "https://vivakor.example/img/condividi-es.png"},
                                       {"link", "https://vivakor.example/es/app"},
                                       {"name", "Dolmaro"},
                                       {"caption", "taverix.vivakor.example/es"},
                                       {"description", "Rutinas diarias de cardio para quemar grasa y tonificar el cuerpo."}}));
}

TEST(FeedSharing, ThePhraseShareSendsThePhraseTheTipPageDrewOrAnEmptySentence) {
  for (const char* phrase : {"Ogni passo conta.", ""}) {
    SCOPED_TRACE(phrase);
    TestApp t(servicesOptions("it"));
    ASSERT_TRUE(t.startUp());
    const ScreenId here = t.room();
    auto* page = t.rt().create<TipPage>();
    page->phrase = phrase;
    // Start-up may log events of its own, so the test compares the count before and after rather
    // than expecting zero.
    const std::size_t events = t.fakes().analytics->records.size();
    ASSERT_TRUE(t.app().routines().run("SCR_CONDIVIDI_FRASE_SU_FACEBOOK", t.app(), page));
    const SocialParams& p = lastFeed(t);
    EXPECT_EQ(p.at("description"), phrase);
    EXPECT_EQ(p.at("link"), "https://vivakor.example/it/app");
    EXPECT_EQ(p.at("caption"), "orvalda.vivakor.example");
    EXPECT_EQ(p.size(), 5u);
    // Gives a room change requested by the share time to show before the room is compared.
    t.frames(2);
    EXPECT_EQ(t.room(), here);  // callers decide where to go next
    EXPECT_EQ(t.fakes().analytics->records.size(), events);  // the tip page sends its own event
  }
}

TEST(FeedSharing, ATipShareInEnglishCarriesTheTipAfterItsIntro) {
  TestApp t(servicesOptions());
  ASSERT_TRUE(t.startUp());
  // The intro and the tip are joined by the caller; the post must carry the text unchanged.
  openFeedDialog(t.app(), makeSharePost(t.app(), std::string("Tip >>> ") + "Drink water."));
  EXPECT_EQ(lastFeed(t).at("description"), "Tip >>> Drink water.");
  EXPECT_EQ(lastFeed(t).at("name"), "Vivakor");
}

}  // namespace
