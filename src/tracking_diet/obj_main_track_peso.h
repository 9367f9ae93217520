#pragma once
#include <string>

#include "services/statistics_texts.h"
#include "tracking_diet/chart_card.h"

// Screen 21: the user's weight over the last week, month or six months as a line of points,
// today's profile weight in the title row with two ways to change it (the big keypad, opened
// under a ripple by routine 191), a range button, and the calorie card underneath.
class OBJ_MAIN_TRACK_PESO final : public chart::ChartCard {
 public:
  static constexpr const char* kName = "OBJ_MAIN_TRACK_PESO";
  static constexpr double kFixedPart = 400;  // card height beyond the chart span
  static constexpr double kScalaKg = 4;
  static constexpr double kScalaLb = 2;
  static constexpr int kEditFrames = 4;
  static constexpr int kMenuFrames = 2;

  std::string UnitaMisuraAttiva = "Kg";
  double Scala = kScalaKg;
  std::string PesoCorrente = "0";

  void create() override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;

  const chart::Button& topEdit() const { return topEdit_; }
  const chart::Button& bottomEdit() const { return bottomEdit_; }
  const chart::LineSeries& series() const { return series_; }

 protected:
  std::string_view rangeGlobal() const override { return g().RangeTempoPeso; }
  void sample() override;
  void layout() override;
  void openMenu(float ax, float ay) override;
  void edit() override;

 private:
  void layoutTitleRow(Renderer& r);
  void layoutEditRow(Renderer& r);

  TxtMainStatistiche txt_;
  std::string titolo_;  // TxtPeso followed by ": "
  float titleScale_ = 1, pesoX_ = 0, unitaX_ = 0, editIconX_ = 0;
  float modificaX_ = 0;
  chart::Button topEdit_, bottomEdit_;
  chart::LineSeries series_;
  float tapX_ = 0, tapY_ = 0;  // the edit tap, content coordinates
};
