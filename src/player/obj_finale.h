#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "player/after_workout.h"
#include "player/workout_record.h"

struct TxtFinale {
  std::string TxtWorkoutCompleto, TxtCalorieBruciate;
};
TxtFinale SCR_TXT_FINALE(std::string_view lingua);

// The final screen (45): records the finished workout when it is built, shows the calories
// burned as a range and an OK button that leads on to the offers or the tip-of-the-day page.
// Without calories it shows "Loading..." and leaves by itself one frame later.
class OBJ_FINALE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_FINALE";
  static constexpr float kRingThickness = 7;
  static constexpr float kOkW = 200, kOkH = 70;

  void create() override;
  void step() override;
  void timer(int n) override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  // For the screen's tests.
  const WorkoutRecord& record() const { return record_; }
  const AfterWorkoutOffers& offers() const { return offers_; }
  bool armed() const { return armed_; }
  float ringRadius() const { return radius_; }
  float okAlpha() const { return okAlpha_; }
  float ringX() const;
  float ringY() const;
  float okLeft() const { return ringX() - kOkW / 2; }
  float okTop() const { return ringY() + 187; }

 private:
  static constexpr int kReadyTimer = 0;
  static constexpr int kLeaveTimer = 1;
  void leave();

  TxtFinale txt_;
  WorkoutRecord record_;
  AfterWorkoutOffers offers_;
  CalorieRange range_;
  std::string rangeText_;
  bool ready_ = false, armed_ = false, left_ = false;
  float radius_ = 130, okAlpha_ = 0;
};
