#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "engine/runtime.h"
#include "kit/style.h"
#include "platform/color.h"

// Animated screen changes. Each is created at its origin in screen-space coordinates, its
// fields set right after; a member that changes screen does so exactly once (Passato), survives
// the change and finishes over the new screen, then removes itself.

// Every member draws in front of everything of the old and the new screen for its whole life.
// The runtime gives an object its creation depth after construction, so the depth is taken in
// create(); members do their own creation work in began().
class Transition : public AppObject {
 public:
  static constexpr int kDepth = -100000;
  void create() final;
  // True until a member that changes screen has done so.
  virtual bool changePending() const { return false; }

 protected:
  virtual void began() {}
  // Goes to `target` the first time only (passato 0 -> 1) and survives the change.
  void changeOnce(int& passato, ScreenId target);
};

// ---- circles ----

// A filled circle growing by 111 a frame from radius 1 at the object's position.
class CircleTransition : public Transition {
 public:
  ScreenId Stanza = ROOM_MAIN_HOME;
  Color ColoreCerchio = kBlack;
  float Raggio = 1;
  float AlfaCerchio = 1;
  int Passato = 0;

  void step() override;
  void drawGui(Renderer& r) override;
  bool changePending() const override { return style_.changesScreen && !Passato; }

 protected:
  struct Style {
    float fade = 0.2f;          // opacity lost a frame once the radius reached 1100
    bool changesScreen = true;  // goes to Stanza at radius 1100
    bool paintsSide = false;    // paints the side-menu area white (confined to the left column)
  };
  explicit CircleTransition(Style s);
  // At radius 1100, the first time (after any screen change).
  virtual void covered() {}
  Style style_;
};

class OBJ_ANIMA_MENU final : public CircleTransition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_MENU";
  OBJ_ANIMA_MENU();
};

class OBJ_ANIMA_RIPPLE_SINISTRA final : public CircleTransition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_RIPPLE_SINISTRA";
  OBJ_ANIMA_RIPPLE_SINISTRA();
};

class OBJ_ANIMA_RIPPLE_START final : public CircleTransition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_RIPPLE_START";
  OBJ_ANIMA_RIPPLE_START();
};

// Runs routine `Script` instead of changing screen: one frame after creation ("SUBITO") or when
// the radius first reaches 1100 ("POI").
class OBJ_ANIMA_RIPPLE_SCRIPT final : public CircleTransition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_RIPPLE_SCRIPT";
  int Script = -1;
  std::string QuandoScripto = "SUBITO";
  OBJ_ANIMA_RIPPLE_SCRIPT();
  void timer(int n) override;

 private:
  void began() override;
  void covered() override;
};

// A teal circle that fades from its creation and ends when its radius reaches 1100.
class OBJ_ANIMAZIONE_CHALLANGE final : public Transition {
 public:
  static constexpr const char* kName = "OBJ_ANIMAZIONE_CHALLANGE";
  float Raggio = 1;
  float AlfaCerchio = 1;
  void step() override;
  void drawGui(Renderer& r) override;
};

// A white circle confined to the left column that opens the exercise preview through an
// overlay transition once its radius passes 900; it stays until its screen ends.
class OBJ_ANIMA_RIPPLE_OVERLAY final : public Transition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_RIPPLE_OVERLAY";
  Color ColoreCerchio = kWhite;
  float Raggio = 1;
  float AlfaCerchio = 1;
  void step() override;
  void drawGui(Renderer& r) override;

 private:
  bool launched_ = false;
};

// ---- overlay ----

// Tints the screen and grows a white card to the overlay screen's card, then opens `Stanza`.
class OBJ_ANIMA_OVERLAY final : public Transition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_OVERLAY";
  ScreenId Stanza = ROOM_MAIN_HOME;
  Color ColoreOverlay = kit::kTealOverlay;
  int Passato = 0;

  void step() override;
  void drawGui(Renderer& r) override;
  bool changePending() const override { return !Passato; }

  float tintAlpha() const { return tint_; }
  float cardAlpha() const { return card_; }
  float insetX() const { return insetX_; }
  float insetY() const { return insetY_; }

 private:
  float tint_ = 0, card_ = 0;
  float insetX_ = 300, insetY_ = 600;
  float speedX_ = 100, speedY_ = 200;
  bool leaving_ = false;
};

// ---- back slides ----

// The left column turns into a page of the header colour, the screen changes, and the page
// slides off to the right.
class OBJ_ANIMA_BACK : public Transition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_BACK";
  ScreenId Stanza = ROOM_MAIN_HOME;
  Color ColoreRettangolo = kBlack;
  std::string TestoHeader = "TestoHeader";
  int Passato = 0;

  void step() override;
  void drawGui(Renderer& r) override;
  bool changePending() const override { return !Passato; }

  float panelX() const { return panelX_; }
  float panelAlpha() const { return panelAlpha_; }

 protected:
  void began() override;
  virtual bool wide() const { return false; }
  float width() const;

 private:
  float panelX_ = 0, panelAlpha_ = 0;
  const char* arrow_ = "";
};

// The full-width slide, for full-width headers.
class OBJ_ANIMA_BACK_BIG final : public OBJ_ANIMA_BACK {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_BACK_BIG";

 protected:
  bool wide() const override { return true; }
};

// ---- card expansions ----

// A home card growing into the new screen's column: created at (25, the lower edge of the card's
// coloured top on screen); its colour becomes the header, its body the page.
class OBJ_ANIMA_AREA_SINISTRA : public Transition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_AREA_SINISTRA";
  ScreenId Stanza = ROOM_MAIN_HOME;
  Color ColoreRettangoloA = kBlack;
  std::string TestoPrincipale;
  std::string SottoTesto;
  std::string SpriteProgramma;  // "" = none
  int Passato = 0;

  void step() override;
  void drawGui(Renderer& r) override;
  bool changePending() const override { return !Passato; }

  // Geometry in screen space: coloured part top..bottom (bottom = its lower edge), body top..bottom.
  float left() const { return left_; }
  float right() const { return right_; }
  float colourTop() const { return colourTop_; }
  float colourBottom() const { return colourBottom_; }
  float bodyTop() const { return bodyTop_; }
  float bodyBottom() const { return bodyBottom_; }
  float whiteAlpha() const { return white_; }
  float pictureAlpha() const { return picture_; }
  bool headerRecoloured() const { return recoloured_; }

 protected:
  void began() override;
  virtual bool small() const { return false; }

 private:
  float left_ = 25, right_ = 425;
  float colourTop_ = 0, colourBottom_ = 0, bodyTop_ = 0, bodyBottom_ = 0;
  float line_ = 150, speed_ = 0;
  float white_ = 1, picture_ = 1, colourFade_ = 0;
  bool mayRecolour_ = false, recoloured_ = false;
  bool lineReached_ = false, bottomReached_ = false;
};

// The small home card: the coloured part fades in over white; no picture or texts.
class OBJ_ANIMA_AREA_SINISTRA_SMALL final : public OBJ_ANIMA_AREA_SINISTRA {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_AREA_SINISTRA_SMALL";

 protected:
  bool small() const override { return true; }
};

// ---- wipes (change no screen) ----

// Its picture stretched over the screen, moving right by 119 a frame until past the right edge.
class POPOUT final : public Transition {
 public:
  static constexpr const char* kName = "POPOUT";
  void step() override;
  void drawGui(Renderer& r) override;
};

// A green band from the left edge, full height, growing by 71 a frame; ends with its screen.
class OBJ_QUINTAX final : public Transition {
 public:
  static constexpr const char* kName = "OBJ_QUINTAX";
  float Larghezza = 0;
  void step() override;
  void drawGui(Renderer& r) override;
};

// A transition on this screen is still on its way to a screen change.
bool screenChangePending(const Runtime& rt);

// ---- launchers ----
// Each creates one transition and sets its fields. "Touch point" is the last touch in screen
// space (touch x and touch y - camera y).

// Menu circle at the touch point; resets GlobalYview first.
OBJ_ANIMA_MENU* SCR_MENU_TOUCH(App& app, ScreenId screen, Color colour);
// The same circle with GlobalYview left as it is (the diet and challenge entries start it directly).
OBJ_ANIMA_MENU* startMenuCircle(App& app, ScreenId screen, Color colour);
// Back slides; reset GlobalYview first.
OBJ_ANIMA_BACK* SCR_ANIMA_BACK(App& app, ScreenId screen, Color colour, std::string_view title);
OBJ_ANIMA_BACK_BIG* SCR_ANIMA_BACK_BIG(App& app, ScreenId screen, Color colour, std::string_view title);
// Start ripple at the touch point (also routine 188).
OBJ_ANIMA_RIPPLE_START* SCR_RIPPLE_TOUCH_START(App& app, ScreenId screen, Color colour);
// Start ripple from the screen centre.
OBJ_ANIMA_RIPPLE_START* SCR_RIPPLE_TOUCH_ALLENAMENTO(App& app, ScreenId screen, Color colour);
// Left-column ripple at the touch point.
OBJ_ANIMA_RIPPLE_SINISTRA* SCR_RIPPLE_TOUCH_SINISTRA(App& app, ScreenId screen, Color colour);
// Script ripple at the touch point, running `routineNumber` one frame later; depth has no effect.
OBJ_ANIMA_RIPPLE_SCRIPT* SCR_TRANS_RIPPLE_SCRIPT(App& app, int routineNumber, Color colour, int depth = 0);
// Overlay transition at the touch point.
OBJ_ANIMA_OVERLAY* SCR_OVERLAY_TOUCH(App& app, ScreenId screen, Color colour);
