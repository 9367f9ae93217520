#pragma once
#include <string_view>

#include "settings/prompt_screen.h"

TxtPrompt SCR_TXT_VOTA_APP(std::string_view lingua);

// Screen 55, the rating prompt: marks itself shown as it opens; five stars goes to the store
// page behind a green cover, "must improve" to the feedback prompt.
class OBJ_VOTA_APP final : public PromptScreen {
 public:
  static constexpr const char* kName = "OBJ_VOTA_APP";
  static constexpr int kStoreFrames = 45;

  void create() override;

 private:
  void firstButton() override;
  void secondButton() override;
};
