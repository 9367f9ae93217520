#pragma once
#include <array>
#include <string_view>

#include "core/app_object.h"

// SCR_TXT_NO_REGALO: English shows the Italian texts.
struct TxtNoRegalo {
  std::string_view TxtNonFan, TxtSeVuoi, TxtDiventaFan, TxtControlla, TxtChiudi;
};
TxtNoRegalo SCR_TXT_NO_REGALO(std::string_view lingua);

// The gift page for users who are not fans of the maker's page: open the page, check again, or
// leave for home.
class OBJ_NO_REGALO final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_NO_REGALO";
  static constexpr float kButtonX = 20, kButtonW = 317, kButtonH = 70;
  static constexpr float kButtonY[3] = {461, 551, 641};

  void create() override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;

 private:
  TxtNoRegalo txt_;
  std::array<float, 3> labelScale_{1, 1, 1};  // below 1 for a label wider than its button
};
