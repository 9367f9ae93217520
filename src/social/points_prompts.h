#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/prompt_card.h"

// The two prompts of the points collection: its first time (29) and no coach yet (36).

struct TxtPrimaRaccoltaPunti {
  std::string TxtRaccolta, TxtSeiPronto, TxtOttimaIdea, TxtNonOra;
};
TxtPrimaRaccoltaPunti SCR_TXT_PRIMA_RACCOLTA_PUNTI(std::string_view lingua);
struct TxtNessunCoach {
  std::string TxtNessunCoach, TxtInvitaAmico, TxtBuonaIdea, TxtNonOra;
};
TxtNessunCoach SCR_TXT_NESSUN_COACH(std::string_view lingua);

// A prompt card screen: the card's buttons answer a release anywhere.
class PointsPrompt : public Controller {
 public:
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;
  const PromptCard& cardLayout() const { return card_; }

 protected:
  void build(const PromptCard::Look& look, const char* backObject);
  virtual void first() = 0;
  virtual void second() = 0;
  std::string title_, body_, firstLabel_, secondLabel_;
  PromptCard card_;
};

// Screen 29: the first collection of UP points, shown once.
class OBJ_PRIMA_RACCOLTA_PUNTI final : public PointsPrompt {
 public:
  static constexpr const char* kName = "OBJ_PRIMA_RACCOLTA_PUNTI";
  void create() override;

 protected:
  void first() override;
  void second() override;
};

// Screen 36: no coach yet; invite friends to become coaches.
class OBJ_NESSUN_COACH final : public PointsPrompt {
 public:
  static constexpr const char* kName = "OBJ_NESSUN_COACH";
  void create() override;

 protected:
  void first() override;
  void second() override;
};
