#pragma once
#include "core/app_object.h"

// Controller of ROOM_INI_FACEBOOK: a returning social user is logged back in before the first
// visible screen; without a stored id it moves on at once.
class OBJ_INI_FACEBOOK final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_INI_FACEBOOK";
  void create() override;
  void step() override;
  void drawGui(Renderer& r) override;
};

// A start-up controller that no path reaches: it opens the loader of received requests.
class OBJ_INI_MESSAGGI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_INI_MESSAGGI";
  void create() override;
  void draw(Renderer& r) override;
};
