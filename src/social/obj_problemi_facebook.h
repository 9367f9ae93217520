#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/prompt_card.h"

struct TxtProblemiFacebook {
  std::string TxtProblemiFacebook, TxtPerAccedere, TxtRiprova, TxtNo;
};
TxtProblemiFacebook SCR_TXT_PROBLEMI_FACEBOOK(std::string_view lingua);

// Screen 37, where a failed social login lands: try the login again, or go to the social hub.
class OBJ_PROBLEMI_FACEBOOK final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROBLEMI_FACEBOOK";

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  const PromptCard& cardLayout() const { return card_; }

 private:
  TxtProblemiFacebook txt_;
  PromptCard card_;
};
