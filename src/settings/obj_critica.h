#pragma once
#include <string_view>

#include "settings/prompt_screen.h"

TxtPrompt SCR_TXT_CRITICA(std::string_view lingua);

// Screen 56, the feedback prompt: opens the maker's feedback form, or goes home.
class OBJ_CRITICA final : public PromptScreen {
 public:
  static constexpr const char* kName = "OBJ_CRITICA";
  static constexpr int kFormFrames = 60;

  void create() override;

 private:
  void firstButton() override;
  void secondButton() override;
};
