#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/header.h"
#include "kit/style.h"
#include "services/statistics_texts.h"

// The lifetime totals as shown: minutes rounded to a whole number, calories as stored (no
// decimals when whole, else two).
std::string statisticsMinutes(double minutes);
std::string statisticsCalories(double calories);

// Screen 19: lifetime minutes of training and calories burned. Without a social login in this
// run it hands over to the login-required screen, which brings the user back here.
class OBJ_MAIN_STATISTICHE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_MAIN_STATISTICHE";
  static constexpr Color kColore = kit::kVerdeAcqua;
  static constexpr Color kVerdeMinuti = kit::kVerdeChiaro;
  static constexpr Color kBluCalorie = kit::kBluApp;
  static constexpr double kBandH = 200;

  void create() override;
  void draw(Renderer& r) override;

  const std::string& minutes() const { return minutes_; }
  const std::string& calories() const { return calories_; }

 private:
  TxtMainStatistiche txt_;
  PictureBand band_;
  std::string minutes_, calories_;
};
