#pragma once
#include <string_view>

#include "core/app_object.h"
#include "engine/runtime.h"
#include "platform/color.h"

// ---- the back rule ----

// Where back navigation leads from the current screen: StanzaPrecedente, or home when that is
// the screen itself (back never re-enters the screen it is on).
ScreenId backTarget(App& app);
// Stops every sound and goes to `target`, unless another back navigation already went this
// frame (one back navigation per frame). Returns whether it went.
bool goBack(App& app, ScreenId target);

// Records this screen in StanzaPrecedente when the screen ends (left or restarted), so a screen
// opened from it returns here. Created by the screens others return to.
class OBJ_STANZA_PRECEDENTE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_STANZA_PRECEDENTE";
  void roomEnd() override;
};

// Back key: to StanzaPrecedente, or home when that is this screen.
class OBJ_BACK final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_BACK";
  void step() override;
};

// Back key of the social screens that always lead to the social hub.
class OBJ_BACK_SOCIAL final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_BACK_SOCIAL";
  void step() override;
};

// Back key of the prompts that always lead home.
class OBJ_BACK_HOME final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_BACK_HOME";
  void step() override;
};

// The close button of overlay screens, at the card's top right. Created by the overlay screen's
// controller before it moves the camera; it captures StanzaPrecedente as its return screen.
class OBJ_CHIUDI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_CHIUDI";

  void create() override;
  void timer(int n) override;
  void step() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  float centreX() const { return cx_; }
  float centreY() const { return cy_; }  // content y at creation (camera y included)
  float scale() const { return scale_; }
  float flash() const { return flash_; }
  bool armed() const { return armed_; }
  ScreenId returnScreen() const { return return_; }

 private:
  float cx_ = 0, cy_ = 0;
  float scale_ = 0;
  float flash_ = 0;
  bool flashRising_ = false;
  bool armed_ = false;
  ScreenId return_ = 1;
};

// Header back arrow: acts on a release (x, y in content coordinates) inside the arrow zone,
// x from camera x to camera x + 90 and y from camera y + 79 to camera y + 79 + HeaderH (open
// bounds): stops all sounds and starts the back slide to backTarget(). Returns whether it acted.
bool SCR_PREMI_FRECCIA_BACK(App& app, float x, float y, Color colour, std::string_view title);
// The same for a full-width header: the wide back slide.
bool SCR_PREMI_FRECCIA_BACK_BIG(App& app, float x, float y, Color colour, std::string_view title);

// A bottom close bar: a release in x camera x + 10 .. camera x + AreaSinistra - 10 and y
// camera y + camera height - 70 .. - 10 starts the pink menu transition home.
bool SCR_PREMI_CHIUDI(App& app, float x, float y);

// ---- navigation routines (run by number; see routine_table.h) ----
void SCR_ROOM_GOTO(App& app, Instance* caller);
void SCR_URL_OPEN(App& app, Instance* caller);
void SCR_GO_ROOM(App& app, Instance* caller);
void SCR_GO_ROOM_LINGUA_EN(App& app, Instance* caller);
void SCR_GO_ROOM_LINGUA_ES(App& app, Instance* caller);
void SCR_GO_ROOM_LINGUA_IT(App& app, Instance* caller);
void SCR_GOTO_PROSSIMO_LIVELLO(App& app, Instance* caller);
void SCR_MENU_DIETA(App& app, Instance* caller);
// Found by name only: no row, entry or bar of this configuration runs it.
void SCR_MENU_CHALLENGE(App& app, Instance* caller);

// Holds what navigation needs across screens: alive for the whole run (created at registration).
// At every screen end it opens both input gates, so no screen starts with taps locked by a
// dialog or drag of the screen before; it also remembers the frame of the last back navigation.
class NavigationKeeper final : public AppObject {
 public:
  static constexpr const char* kName = "NavigationKeeper";
  void create() override;
  void roomEnd() override;
  long lastBackFrame = -1;
};
