#pragma once
#include <string>
#include <string_view>

#include "kit/overlay_screen.h"
#include "kit/style.h"

// Texts of the welcome screen; the diet information overlay uses them too.
struct TxtMainBenvenuto {
  std::string_view Condizioni;
  std::string_view Accetto;
  std::string_view TerminiCondizioni;
  std::string_view PrivacyPolicy;
  std::string_view TxtChiudi;
};
TxtMainBenvenuto SCR_TXT_MAIN_BENVENUTO(std::string_view lingua);

// ROOM_BENVENUTO (7): the welcome and terms screen of a new install. A blue plate carries the
// shipped welcome text beside the trainer; two rows open the terms and privacy pages; the green
// button stores the agreement (Benvenuto = 2) and ripples into home.
class OBJ_MAIN_BENVENUTO final : public OverlayListScreen {
 public:
  static constexpr const char* kName = "OBJ_MAIN_BENVENUTO";
  static constexpr Color kRippleVerde = kit::kVerdeStart;
  static constexpr double kMargineSopra = 90;
  static constexpr double kPlaccaAzzurraH = 300;
  static constexpr double kRowWrap = 270;
  static constexpr double kRowMargin = 100;

  void create() override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  std::string Titolo = "NessunTesto";
  std::string TestoIntero = "NessunTesto";
  double AltezzaRoom = 0;

 protected:
  void bottomButton() override;

 private:
  void fitTextToPlate();
  TextStyle testoStyle() const;

  TxtMainBenvenuto txt_;
  float trainerW_ = 0, trainerX_ = 0, testoW_ = 0;
  float testoScale_ = 1;  // below 1 when the text would overflow the plate (a narrow display)
};
