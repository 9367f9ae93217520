#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "engine/hit_rect.h"
#include "engine/runtime.h"

struct TxtRichiedeFacebookLogin {
  std::string TxtNeedLogin, TxtLogin, TxtCliccando, TxtTerms, TxtPrivacy, TxtChiudi;
};
TxtRichiedeFacebookLogin SCR_TXT_RICHIEDE_FACEBOOK_LOGIN(std::string_view lingua);

// Screen 73: the content needs a social login. The login button opens the login screen, which
// returns to RoomRitorno (set by the screen that sent the user here); the close bar returns to
// the screen below (home when that is this page).
class OBJ_RICHIEDE_FACEBOOK_LOGIN final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_RICHIEDE_FACEBOOK_LOGIN";

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  ScreenId RoomDefinita = ROOM_MAIN_HOME;

  // Screen-space boxes of the page's controls.
  HitRect closeButton() const;
  HitRect loginButton() const;
  HitRect privacyButton() const;
  HitRect termsButton() const;

 private:
  TxtRichiedeFacebookLogin txt_;
};
