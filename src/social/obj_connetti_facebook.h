#pragma once
#include "core/app_object.h"

// Controller of ROOM_CONNETTI_FACEBOOK, the social-login screen: it runs the login driver and,
// once the session is authorised and a profile is stored, opens RoomRitorno.
class OBJ_CONNETTI_FACEBOOK final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_CONNETTI_FACEBOOK";
  void create() override;
  void step() override;
  void drawGui(Renderer& r) override;
};
