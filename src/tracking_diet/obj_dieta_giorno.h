#pragma once
#include <array>
#include <string>

#include "core/app_object.h"
#include "tracking_diet/diet_week.h"

// Screen 52, the legacy fixed day (GlobalGiornoDieta: an Italian weekday): six plates, the
// tip and the five meals, each a paragraph of the language's legacy file. A release in the
// bottom band returns to the week at once; the back arrow slides back to it.
class OBJ_DIETA_GIORNO final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_DIETA_GIORNO";
  static constexpr float kLineSep = 30;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  struct Plate {
    std::string_view title;
    Color colour;
    std::string text;
    float height = 0;  // of the text
  };
  const std::array<Plate, 6>& plates() const { return plates_; }
  const std::string& bandText() const { return band_; }
  double measuredHeight() const { return measured_; }

 private:
  std::array<Plate, 6> plates_;
  std::string band_;
  double measured_ = 0;
};
