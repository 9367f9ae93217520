#pragma once
#include <string>
#include <vector>

#include "services/statistics_texts.h"
#include "tracking_diet/chart_card.h"

// The calorie card: the kilocalories workouts burned, as seven bars for the week, or as a line
// of points for the month and six-month views, with a range button. It is the controller of
// screen 20, where it builds the screen's frame, and the lower card of the weight chart (21),
// which creates it and sets RuoloCarta and PassaPlaccaBiancaY right after. On either screen it
// sets the height for its screen and creates the scroller when its bottom passes the display.
class OBJ_MAIN_TRACK_CALORIE final : public chart::ChartCard {
 public:
  static constexpr const char* kName = "OBJ_MAIN_TRACK_CALORIE";
  static constexpr double kScala = 2;        // px per kcal
  static constexpr double kFixedPart = 300;  // card height beyond the chart span
  static constexpr int kMenuFrames = 2;
  static constexpr float kBarWidth = 16;

  enum class Ruolo { Controllore, CartaInferiore };
  Ruolo RuoloCarta = Ruolo::Controllore;
  double PassaPlaccaBiancaY = 0;  // the card's top, content coordinates

  void create() override;
  void roomStart() override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;

  // The card's height for `range`, from the calorie map: the screens size themselves with it
  // before their first card is drawn.
  static double cardHeightFor(App& app, chart::Range range);

  double middleLine() const { return middle_; }
  double baseline() const { return baseline_; }
  // The week's bars: x and top of each (the bottom is the baseline).
  const std::vector<float>& barX() const { return barX_; }
  const std::vector<float>& barTop() const { return barTop_; }
  const chart::LineSeries& series() const { return series_; }

 protected:
  std::string_view rangeGlobal() const override { return g().RangeTempoCalorie; }
  void sample() override;
  void layout() override;
  void openMenu(float ax, float ay) override;

 private:
  void layoutBars(Renderer& r);

  TxtMainStatistiche txt_;
  double middle_ = 0, baseline_ = 0;
  std::vector<float> barX_, barTop_;
  std::vector<chart::Label> barValues_, barDates_;
  chart::LineSeries series_;
};
