#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/fixed_bands.h"
#include "kit/style.h"
#include "core/routine_args.h"

// The START bar at the bottom of the left column. It acts on the press (not the release) in the
// bottom AltezzaPulsante of the column, in every look (GlobalQualeBarraStart 1 to 3).
class OBJ_BARRA_START : public AppObject, public RoutineArgsSource, public FixedBand {
 public:
  static constexpr const char* kName = "OBJ_BARRA_START";

  int TargetRoom = ROOM_PREPARATI;
  Color ColoreTransi = kit::kVerdeStart;
  int ScriptTransizione = 188;  // the start ripple
  std::string TxtStart = "START";
  double AltezzaPulsante = 100;
  double AnimaStart = 100;  // slide-in offset
  int Hover = 0;

  void create() override;
  void step() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;
  void touchCancel() override;
  float fixedFootFrom(const AppGlobals& g) const override { return static_cast<float>(g.Altezza - AltezzaPulsante); }
  void drawGui(Renderer& r) override;
  // (TargetRoom, ColoreTransi) to the transition routine.
  RoutineArgs routineArgs(int number) const override;

 protected:
  double slideStep_ = 10;
};

// The taller bar of the single-exercise day.
class OBJ_BARRA_START_BIG final : public OBJ_BARRA_START {
 public:
  static constexpr const char* kName = "OBJ_BARRA_START_BIG";
  void create() override;
};
