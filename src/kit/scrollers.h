#pragma once
#include <string_view>

#include "core/app_object.h"

// Drag scrollers: move the camera with the finger, coast with momentum, stop at the screen's
// edges and close the tap gate PulsantiAttivi while the list moves.
class ScrollerBase : public AppObject {
 public:
  int scroll = 0;      // 0 idle, 1 dragging
  float prevy = 0;     // finger position of the previous frame (the axis the scroller moves)
  int momentum = 0;    // whole units a frame; positive moves the camera towards the content's start
  float Divisore = 1;  // display pixels per logical unit

  void create() override;
  void step() override;

 protected:
  explicit ScrollerBase(bool horizontal) : horizontal_(horizontal) {}
  // Opens the tap gate at the release; the delayed twin does it two frames later.
  virtual void released();

 private:
  float finger() const;  // raw device position on the axis / Divisore
  float position() const;
  void moveBy(float delta);  // camera along the axis by -delta, clamped
  float limit() const;       // largest camera position on the axis
  bool horizontal_;
};

class OBJ_SCROLL_MAIN final : public ScrollerBase {
 public:
  static constexpr const char* kName = "OBJ_SCROLL_MAIN";
  OBJ_SCROLL_MAIN() : ScrollerBase(false) {}
};

// For screens whose buttons act on releases anywhere: taps come back two frames after the lift.
class OBJ_SCROLL_MAIN_DELAY final : public ScrollerBase {
 public:
  static constexpr const char* kName = "OBJ_SCROLL_MAIN_DELAY";
  OBJ_SCROLL_MAIN_DELAY() : ScrollerBase(false) {}
  void timer(int n) override;

 protected:
  void released() override;
};

class OBJ_SCROLL_MAIN_ORIZZONTALE final : public ScrollerBase {
 public:
  static constexpr const char* kName = "OBJ_SCROLL_MAIN_ORIZZONTALE";
  OBJ_SCROLL_MAIN_ORIZZONTALE() : ScrollerBase(true) {}
};

// The tall-screen rule, applied by a controller once its rows gave the content height: when
// `altezzaRoom` exceeds Altezza the screen gets that height (restarting when its height differs;
// the pass that asked is then discarded without its objects' closing handlers) and `scroller`
// is created. Then camera y is clamped to the page (0 when no scroller), so a remembered scroll
// position copied in before never opens the page out of sight. Returns true when the screen is
// about to restart: the controller should start no lasting work in this pass.
bool applyTallScreenRule(AppObject& controller, double altezzaRoom, std::string_view scroller = "OBJ_SCROLL_MAIN");
// The same across: the width rule with OBJ_SCROLL_MAIN_ORIZZONTALE, clamping camera x.
bool applyWideScreenRule(AppObject& controller, double larghezzaRoom);

// Sets the height `target` opens at, as an opener does just before changing to it. A screen is
// never made shorter than the logical screen, which on a tall phone exceeds the heights openers
// ask for (1030, 1071).
void setOpeningHeight(App& app, ScreenId target, double height);

// Puts camera y at `y` clamped to the page: 0 when the screen has no vertical scroller.
void setCameraYClamped(AppObject& controller, double y);
