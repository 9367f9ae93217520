#pragma once
#include "settings/legal_page.h"

// ROOM_PRIVACY: the first page of the privacy policy (TXT_PRIVACY_A_<lang>.txt): what the app keeps
// on the device and why.
class OBJ_PRIVACY final : public PrivacyPage {
 public:
  static constexpr const char* kName = "OBJ_PRIVACY";
  void create() override;
};
