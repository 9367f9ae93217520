#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "platform/social_network_client.h"

// A control that reads the answer of the invitation it opened (the invite screen).
class InviteAnswerHolder {
 public:
  virtual ~InviteAnswerHolder() = default;
  std::shared_ptr<SocialAnswer> map;  // "to": the invited ids, once the user sent invitations
  int InvitiInviati = 0;              // 1 once the dialog has been opened
};

// SCR_SEND_INVITE (routine 175): opens the network's app-invitation dialog with the app's title,
// the invitation message and the share picture. A caller that is an InviteAnswerHolder gets a
// fresh answer map and InvitiInviati = 1; for any other caller the answer is not kept.
void SCR_SEND_INVITE(App& app, Instance* caller);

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
