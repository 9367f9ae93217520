#pragma once
#include <string>
#include <vector>

#include "core/app_object.h"
#include "services/statistics_texts.h"
#include "tracking_diet/chart_card.h"

// The first calorie chart, kept registered although nothing creates it: the week's kilocalories
// as a line on a fixed baseline (2 px per kcal from 0), with two message boxes at creation that
// show the day keys it looks up and today's value.
class OBJ_MAIN_TRACK_CALORIE_old final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_MAIN_TRACK_CALORIE_old";
  static constexpr float kBaseline = 600;

  void create() override;
  void draw(Renderer& r) override;

  const std::vector<double>& values() const { return values_; }

 private:
  TxtMainStatistiche txt_;
  std::vector<std::string> keys_;
  std::vector<double> values_;
  std::vector<chart::Label> keyLabels_, valueLabels_;
  std::vector<float> x_;
};
