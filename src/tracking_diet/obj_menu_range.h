#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

struct TxtMenuRangePeso {
  std::string TxtSettimana, TxtMese, Txt6Mesi;
};
TxtMenuRangePeso SCR_TXT_MENU_RANGE_PESO(std::string_view lingua);

// The drop-down of a chart card's range button, created at its anchor (its top right corner, in
// content coordinates, so it scrolls with the card): three options stacked in a 200 x 400 panel
// that fades in over 10 frames. It answers every release: outside the panel it opens the tap
// gates again and closes; inside an option it highlights it and, 3 frames later, writes the
// option's range into its chart's global and restarts the screen (so of two options tapped
// within those frames the first wins).
class RangeMenu : public AppObject {
 public:
  static constexpr float kW = 200;
  static constexpr float kH = 400;
  static constexpr int kOptions = 3;
  static constexpr int kConfirmFrames = 3;
  static constexpr const char* kSprPannello = "SPR_MENU_RANGE";

  void create() override;
  void step() override;
  void timer(int n) override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;

  float fade() const { return fade_; }
  bool highlighted(int option) const { return highlight_[option]; }
  float optionTop(int option) const { return y + kH * static_cast<float>(option) / kOptions; }

 protected:
  virtual std::string& rangeGlobal() = 0;

 private:
  TxtMenuRangePeso txt_;
  float fade_ = 0;
  bool highlight_[kOptions] = {};
};

class OBJ_MENU_RANGE_PESO final : public RangeMenu {
 public:
  static constexpr const char* kName = "OBJ_MENU_RANGE_PESO";

 protected:
  std::string& rangeGlobal() override { return g().RangeTempoPeso; }
};

class OBJ_MENU_RANGE_CALORIE final : public RangeMenu {
 public:
  static constexpr const char* kName = "OBJ_MENU_RANGE_CALORIE";

 protected:
  std::string& rangeGlobal() override { return g().RangeTempoCalorie; }
};
