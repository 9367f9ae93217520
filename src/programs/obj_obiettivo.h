#pragma once
#include <string>
#include <string_view>

#include "kit/overlay_screen.h"

struct TxtOverObiettivo {
  std::string TxtLivello, TxtFatto, TxtNonCiRiesco, TxtChiudi, TxtCompletato;
};
TxtOverObiettivo SCR_TXT_OVER_OBIETTIVO(std::string_view lingua);

// ROOM_OBIETTIVO: one goal's illustration and text, with "I did it!" and "I can't!" until it is
// achieved, then only a close button. Every exit leads back to the goals list.
class OBJ_OBIETTIVO final : public OverlayScreen {
 public:
  static constexpr const char* kName = "OBJ_OBIETTIVO";
  static constexpr float kLineSep = 28;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  const std::string& heading() const { return heading_; }
  const std::string& text() const { return text_; }
  bool achieved() const { return achieved_; }

 private:
  void leave();
  TxtOverObiettivo txt_;
  std::string heading_, text_, illustration_;
  int number_ = 1;
  bool achieved_ = false;
};
