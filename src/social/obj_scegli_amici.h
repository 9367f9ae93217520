#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/fixed_bands.h"

struct TxtInterfacciaScegliAmici {
  std::string TxtScegli, TxtPrimaAmici, TxtAmiciGiaUsano, TxtChiudi, TxtInvita, TxtNessunAmico, TxtMessage;
};
TxtInterfacciaScegliAmici SCR_TXT_INTERFACCIA_SCEGLI_AMICI(std::string_view lingua);

// Screen 32, choose your social coaches: the friends who use the app, ticked and kept in
// ListaAmiciSelezionati; INVITE sends them one "vuoi" request, the + button the app invitation,
// CLOSE goes back.
class OBJ_SCEGLI_AMICI final : public Controller, public FixedBand {
 public:
  static constexpr const char* kName = "OBJ_SCEGLI_AMICI";
  static constexpr Color kBanda{30, 30, 30};
  static constexpr Color kFondoLista{243, 243, 243};
  static constexpr float kBarH = 80;
  // INVITE and CLOSE across the foot.
  float fixedFootFrom(const AppGlobals& g) const override { return static_cast<float>(g.Altezza) - kBarH; }
  static constexpr int kInviteTimer = 0;
  static constexpr int kInviteFrames = 5;

  void create() override;
  void timer(int n) override;
  void globalPress(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

 private:
  void invite();
  TxtInterfacciaScegliAmici txt_;
};
