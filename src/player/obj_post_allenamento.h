#pragma once
#include <string_view>

#include "player/offer_card.h"

TxtOffer SCR_TXT_POST_ALLENAMENTO(std::string_view lingua);

// The cool-down offer (47), entered with the cool-down program already current: opens day 1
// of it on the one-day program screen, or goes on to the tip-of-the-day page (also the back
// key). The reminders prompt comes over it while the user has never answered it.
class OBJ_POST_ALLENAMENTO final : public OfferCard {
 public:
  static constexpr const char* kName = "OBJ_POST_ALLENAMENTO";

  void create() override;
  void backRelease() override;

 private:
  bool firstButton() override;
  bool secondButton() override;
};
