#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/prompt_card.h"

// The texts of an after-workout offer: title, body, first (green) and second (pink) button.
struct TxtOffer {
  std::string ScrittaSopra, ScrittaCentro, Ripeto, Basta;
};

// Base of the repeat and cool-down offers: a two-choice card on the overlay frame. Every
// release anywhere is tested against the two buttons, whatever the input gates say; the first
// choice that acts is the only one (the card stays up until its transition changes screen).
class OfferCard : public Controller {
 public:
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  const PromptCard& cardLayout() const { return card_; }
  const TxtOffer& texts() const { return txt_; }
  bool chosen() const { return chosen_; }

 protected:
  // The view setter and the overlay frame, then the card's geometry.
  void buildCard(const TxtOffer& txt, const PromptCard::Look& look);
  // Each returns whether the choice acted.
  virtual bool firstButton() = 0;
  virtual bool secondButton() = 0;
  // A way out that is not a button (the cool-down offer's back key).
  void choose() { chosen_ = true; }

 private:
  TxtOffer txt_;
  PromptCard card_;
  bool chosen_ = false;
};
