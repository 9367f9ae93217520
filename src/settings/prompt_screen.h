#pragma once
#include <string>

#include "kit/overlay_screen.h"
#include "kit/prompt_card.h"

// The texts of one opinion prompt: title, body, first (green) and second (pink) button.
struct TxtPrompt {
  std::string TestoSopra, TestoMedio, PulsanteOK, PulsanteNO;
};

// The overlay transition to `screen` in the overlay frame's teal, from the last touch point.
void overlayTransition(App& app, ScreenId screen);

// Base of the rating, feedback and recommend prompts: an overlay card in the two-choice layout
// with the back key home and the close button. Releases anywhere count for a button, whatever
// the input gates say; every way out ends on the home screen.
class PromptScreen : public OverlayScreen {
 public:
  void globalRelease(float x, float y) override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;

  const PromptCard& cardLayout() const { return card_; }
  const TxtPrompt& texts() const { return txt_; }
  int Loading = 0;

 protected:
  // The frame objects: view setter, back key home, close button, frame.
  void buildFrame();
  // Lays the card out for txt_, which must be set by then.
  void layOut(const PromptCard::Look& look) {
    card_.layout(app(), look);
    card_.fitBody(app().renderer(), txt_.TestoMedio);
  }
  // Goes home `frames` frames from now.
  void homeIn(int frames) { setTimer(kHomeTimer, frames); }
  void overlayTo(ScreenId screen) { overlayTransition(app(), screen); }

  virtual void firstButton() = 0;
  virtual void secondButton() = 0;

  TxtPrompt txt_;
  PromptCard card_;

 private:
  static constexpr int kHomeTimer = 0;
};

// The rating prompt's cover while the store page opens: the app's green over the whole display
// with "loading...".
class PromptLoadingCover final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROMPT_LOADING";
  void create() override;
  void drawGui(Renderer& r) override;
};
