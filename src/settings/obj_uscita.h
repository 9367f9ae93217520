#pragma once
#include <string>
#include <string_view>

#include "kit/overlay_screen.h"

struct TxtRoomEnd {
  std::string TxtUtile, TxtConsiglia, TxtTitoSeguici;
  std::string TxtYoutube, TxtFacebook, TxtGoogle, TxtTwitter;
  std::string TxtChiudi, TxtRitorna, TxtGrazie;
};
TxtRoomEnd SCR_TXT_ROOM_END(std::string_view lingua);

// Screen 77, the exit screen: before leaving, share the app, invite friends or follow the
// maker's pages; CLOSE ends the app, DON'T CLOSE goes home, the back key ends the app at once.
class OBJ_USCITA final : public OverlayListScreen {
 public:
  static constexpr const char* kName = "OBJ_USCITA";

  void create() override;
  void step() override;
  void drawGui(Renderer& r) override;
  void globalRelease(float x, float y) override;

  // The two buttons, in screen space: top and bottom shared, CLOSE left, DON'T CLOSE right.
  float closeLeft() const;
  float stayLeft() const;
  float buttonWidth() const;

 private:
  void SCR_USCITA();
  TxtRoomEnd txt_;
  std::string invitaAmici_;  // the social hub's wording of the invite row
};
