#pragma once
#include "core/app_object.h"
#include "kit/header.h"
#include "tracking_diet/diet_week.h"

// Screen 48, the legacy fixed week: seven weekday rows opening the legacy day (52), and the
// information screen from the header button. Only SCR_VECCHIA_DIETA opens it.
class OBJ_DIETA_SETTIMANA final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_DIETA_SETTIMANA";
  static constexpr double kPictureH = 250;

  void create() override;
  void step() override;
  void draw(Renderer& r) override;

  double measuredHeight() const { return measured_; }

 private:
  PictureBand picture_;
  double measured_ = 0;
};

// SCR_DIETA_SETTIMANA: the legacy week's rows from `y`, keyed by the Italian weekday.
double SCR_DIETA_SETTIMANA(AppObject& week, double y);

// SCR_VECCHIA_DIETA: opens the legacy week on its own diet. Registered by name; nothing calls it.
void SCR_VECCHIA_DIETA(App& app, Instance* caller);
