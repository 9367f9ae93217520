#pragma once
#include "settings/legal_page.h"

// ROOM_PRIVACY_B: the second page of the privacy policy (TXT_PRIVACY_B_<lang>.txt): reminders,
// the outside services, keeping and deleting data, contact.
class OBJ_PRIVACY_B final : public PrivacyPage {
 public:
  static constexpr const char* kName = "OBJ_PRIVACY_B";
  void create() override;
};
