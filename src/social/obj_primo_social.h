#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/prompt_card.h"

struct TxtPrimoSocial {
  std::string TestoSopra, TestoMedio, PulsanteOK, PulsanteNO;
};
TxtPrimoSocial SCR_TXT_PRIMO_SOCIAL(std::string_view lingua);

// Screen 28, the first visit of the social hub, shown once per install: invite friends as
// coaches now, or go to the hub.
class OBJ_PRIMO_SOCIAL final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_PRIMO_SOCIAL";

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  const PromptCard& cardLayout() const { return card_; }

 private:
  TxtPrimoSocial txt_;
  PromptCard card_;
};
