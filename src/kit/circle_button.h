#pragma once
#include <string>

#include "core/app_object.h"
#include "core/routine_args.h"
#include "core/routines.h"

// A round icon button, by default on the header's lower edge near the column's right side.
// It flashes on the press and acts on the release, inside the square 30 units around its centre.
class OBJ_CERCHIO_BUTTON : public AppObject {
 public:
  double CerchioX = 409, CerchioY = 150;  // AreaSinistra - 41, 79 + HeaderH
  std::string SpriteIcona;
  Color ColoreIcona = kWhite;  // ColoreHeader at creation
  Color ColoreCerchio = kWhite;
  std::string TipoDraw = "GUI";  // "GUI": screen space; "DRAW": content coordinates
  int Appari = 1, Scompari = 0;

  void create() override;
  void step() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  float scale() const { return scale_; }
  float flash() const { return flash_; }

 protected:
  virtual void act(float x, float y) = 0;

 private:
  bool inside(float x, float y) const;  // tap (content coordinates) in the square
  void paint(Renderer& r, float cx, float cy);
  float scale_ = 0;
  float flash_ = 0;
  int flashDir_ = 0;  // +1 rising, -1 falling, 0 idle
};

// Opens a screen with the overlay transition (default: program information).
class OBJ_CERCHIO_BUTTON_ROOM final : public OBJ_CERCHIO_BUTTON {
 public:
  static constexpr const char* kName = "OBJ_CERCHIO_BUTTON_ROOM";
  int Stanza = ROOM_INFO_NEW;

 protected:
  void act(float x, float y) override;
};

// Runs a routine, directly or through a transition routine.
class OBJ_CERCHIO_BUTTON_SCRIPT final : public OBJ_CERCHIO_BUTTON, public RoutineArgsSource {
 public:
  static constexpr const char* kName = "OBJ_CERCHIO_BUTTON_SCRIPT";
  int Script = kNoRoutine;
  int Transizione = kNoRoutine;
  Color Colore = kBlack;
  int Depth = 0;
  std::string QuandoScripto = "SUBITO";

  // (Script, Colore, Depth, QuandoScripto) to the transition routine.
  RoutineArgs routineArgs(int number) const override;

 protected:
  void act(float x, float y) override;
};
