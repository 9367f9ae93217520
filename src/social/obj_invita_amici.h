#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "social/social_services.h"

struct TxtInvitaAmici {
  std::string TxtInvitaAmici, TxtChiudi, TxtInvitiInviati;
};
TxtInvitaAmici SCR_TXT_INVITA_AMICI(std::string_view lingua);

// Screen 102: opens the app invitation as soon as it opens, reports the invited friends, says so
// and returns to the hub. Two plates: invite again, or close.
class OBJ_INVITA_AMICI final : public Controller, public InviteAnswerHolder {
 public:
  static constexpr const char* kName = "OBJ_INVITA_AMICI";
  static constexpr int kInviteTimer = 0;

  void create() override;
  void timer(int n) override;
  void step() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  // Plate tops and height (screen space).
  float plateA() const { return 89; }
  float plateB() const { return 89 + plateH() + 10; }
  float plateH() const;
  float highlightA() const { return lightA_; }
  float highlightB() const { return lightB_; }

 private:
  int plateAt(float sy) const;  // 1 = A, 2 = B, 0 = none
  TxtInvitaAmici txt_;
  float lightA_ = 0, lightB_ = 0;
};
