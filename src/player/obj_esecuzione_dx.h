#pragma once
#include <string>
#include <string_view>

#include "player/execution_screen.h"
#include "kit/workout_audio.h"

struct TxtEsecuzioneDx {
  std::string TxtCambiaLato;
};
TxtEsecuzioneDx SCR_TXT_ESECUZIONE_DX(std::string_view lingua);
// Shown by no screen.
struct TxtMsgContinui {
  std::string TxtMosseTerminate;
};
TxtMsgContinui SCR_TXT_MSG_CONTINUI(std::string_view lingua);

// The right side of a two-sided exercise (43): at its end the animation goes, a pink "Switch
// Side" curtain counts 3, 2, 1, and the left side opens; music and breathing play on.
class OBJ_ESECUZIONE_DX final : public ExecutionScreen {
 public:
  static constexpr const char* kName = "OBJ_ESECUZIONE_DX";
  int TimeCambiaLato = 4;
  bool curtain = false;
  float curtainAlpha = 0;

  OBJ_ESECUZIONE_DX() : ExecutionScreen(Lato::Destra) {}
  void create() override;
  void step() override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;
  void skip() override;

 private:
  TxtEsecuzioneDx txt_;
  OnceClip via_;
};
