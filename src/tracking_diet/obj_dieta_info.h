#pragma once
#include <string>
#include <string_view>

#include "engine/hit_rect.h"
#include "kit/overlay_screen.h"

// SCR_TXT_DIETA_INFO: the title and the two buttons (the close word as the welcome screen has it).
struct TxtDietaInfo {
  std::string_view TxtInformazioni;
  std::string_view TerminiCondizioni;
  std::string_view TxtChiudi;
};
TxtDietaInfo SCR_TXT_DIETA_INFO(std::string_view lingua);

// Screen 51: the diet's information and warnings over the week that opened it, with the terms
// of service button and CLOSE in a fixed bottom panel. Every way out returns to that week.
class OBJ_DIETA_INFO final : public OverlayScreen {
 public:
  static constexpr const char* kName = "OBJ_DIETA_INFO";
  static constexpr float kTextLineSep = 35, kTitleLineSep = 30;
  static constexpr float kTitleTop = 110, kTextTop = 155;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  const std::string& info() const { return info_; }
  double measuredHeight() const { return measured_; }
  // The text's top: under the title, lower by the lines a long title wraps to.
  float textTop() const { return kTextTop + titleExtra_; }

  // Fixed bounds on screen of the two buttons (for tests and the drawing).
  HitRect termsButton() const;
  HitRect closeButton() const;

 private:
  TxtDietaInfo txt_;
  std::string info_;
  std::string link_;
  double measured_ = 0;
  float titleExtra_ = 0;
};
