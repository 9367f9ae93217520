#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/style.h"
#include "core/routine_args.h"
#include "services/rest_texts.h"

// The bar a day screen shows in place of START when its day has no exercises: a press on it
// records the rest day and leaves by the start ripple. It acts once per build.
class OBJ_BARRA_RIPOSATO final : public AppObject, public RoutineArgsSource {
 public:
  static constexpr const char* kName = "OBJ_BARRA_RIPOSATO";
  static constexpr double kAltezza = 200;

  int TargetRoom = ROOM_MAIN_PROGRAMMA;
  Color ColoreTransi = kit::kVerdeStart;
  int ScriptTransizione = 188;

  void create() override;
  void step() override;
  void globalPress(float x, float y) override;
  void drawGui(Renderer& r) override;
  RoutineArgs routineArgs(int number) const override;  // (TargetRoom, ColoreTransi)

  double slide() const { return slide_; }
  bool acted() const { return acted_; }

 private:
  TxtRiposo txt_;
  double slide_ = kAltezza;  // offset below its place, 20 less a frame
  bool acted_ = false;
};
