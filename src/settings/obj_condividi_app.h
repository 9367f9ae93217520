#pragma once
#include <string_view>

#include "settings/prompt_screen.h"

TxtPrompt SCR_TXT_CONDIVIDI_APP(std::string_view lingua);

// Screen 57, the recommend prompt: marks itself shown as it opens; "recommend" opens the feed
// dialog with the app share and goes home, "must improve" leads to the feedback prompt.
class OBJ_CONDIVIDI_APP final : public PromptScreen {
 public:
  static constexpr const char* kName = "OBJ_CONDIVIDI_APP";
  static constexpr int kShareFrames = 60;

  void create() override;

 private:
  void firstButton() override;
  void secondButton() override;
};
