/*
 * Runs a two-choice card: a release is matched to a button, the derived class acts on it, and its
 * result decides whether later releases still count.
 */
#include "player/offer_card.h"

void OfferCard::buildCard(const TxtOffer& txt, const PromptCard::Look& look) {
  txt_ = txt;
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().createByName("OBJ_OVERLAY_NEW");
  card_.layout(app(), look);
}

void OfferCard::globalRelease(float x, float y) {
  if (chosen_) return;
  // The card's geometry is in screen space, so the camera offset comes off first.
  const Camera& cam = runtime().camera();
  switch (card_.hit(x - cam.x, y - cam.y)) {
    case PromptCard::kFirst: chosen_ = firstButton(); break;
    case PromptCard::kSecond: chosen_ = secondButton(); break;
    case PromptCard::kNone: break;
  }
}

void OfferCard::drawGui(Renderer& r) { card_.draw(r, app(), txt_.ScrittaSopra, txt_.ScrittaCentro, txt_.Ripeto, txt_.Basta); }
