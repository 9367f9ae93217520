#pragma once

#include "core/app_object.h"
#include "settings/obj_uscita.h"

// The older exit page, which no screen, row or transition opens: a full-screen list of the
// maker's pages and the app share, with CLOSE (ends the app) and DON'T CLOSE (home) at the
// bottom. It has no frame, close button or back-key handling of its own.
class OBJ_ADS_END final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_ADS_END";

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  // The two buttons, in screen space.
  float buttonTop() const;
  float buttonWidth() const;
  float stayLeft() const;

 private:
  void SCR_ROOM_END();
  TxtRoomEnd txt_;
};
