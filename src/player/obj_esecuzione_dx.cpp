/*
 * Plays the right side of a two-sided exercise, then hands over to the left. step() watches for
 * the end condition, clears the animation and raises the curtain; the timer lowers TimeCambiaLato,
 * and once it is below 1 step() speaks the "via" clip and starts the transition to
 * ROOM_ESECUZIONE_SX. PASSAGGIO guards the first stage and Passato the second.
 */
#include "player/obj_esecuzione_dx.h"

#include <string>

#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "kit/obj_animazione.h"

namespace {
constexpr int kSideTimer = 0;
constexpr int kSecond = 30;
}  // namespace

// ---- right side ----

TxtEsecuzioneDx SCR_TXT_ESECUZIONE_DX(std::string_view lingua) {
  if (lingua == "it") return {"Cambia Lato"};
  if (lingua == "es") return {"Cambia de Lado"};
  return {"Switch Side"};
}

TxtMsgContinui SCR_TXT_MSG_CONTINUI(std::string_view lingua) {
  (void)lingua;
  return {"Mosse Terminate!"};
}

void OBJ_ESECUZIONE_DX::create() {
  txt_ = SCR_TXT_ESECUZIONE_DX(g().GlobalLingua);
  curtain = false;
  curtainAlpha = 0;
  TimeCambiaLato = 4;
  via_.name = player::voiceName("via", g().GlobalLingua);
  ExecutionScreen::create();
}

void OBJ_ESECUZIONE_DX::skip() {
  ExecutionScreen::skip();
  TimeCambiaLato = 0;  // straight to the left side, without the curtain
}

void OBJ_ESECUZIONE_DX::step() {
  if (PASSAGGIO == 0 && endCondition()) {
    PASSAGGIO = 1;
    for (Instance* i : runtime().instances())
      if (auto* a = dynamic_cast<ExerciseAnimation*>(i)) a->destroy();
    // The loop has just destroyed the animations, so the pointer must not outlive them.
    animation_ = nullptr;
    curtain = true;
    // This short alarm takes TimeCambiaLato from 4 to 3; timer() then rearms with kSecond, which
    // gives the 3, 2, 1 count.
    setTimer(kSideTimer, 1);
  }
  // Five steps of 0.2 make the curtain opaque; the 1e-4 margin turns a rounded sum such as 0.99999
  // into exactly 1.
  if (PASSAGGIO == 1 && curtain) curtainAlpha = curtainAlpha + 0.2f >= 1 - 1e-4f ? 1 : curtainAlpha + 0.2f;
  if (Passato == 0 && PASSAGGIO == 1 && TimeCambiaLato < 1) {
    Passato = 1;
    WorkoutAudio(app()).voice(via_);
    SCR_RIPPLE_TOUCH_ALLENAMENTO(app(), ROOM_ESECUZIONE_SX, kit::kVerdeStart);
  }
}

void OBJ_ESECUZIONE_DX::timer(int n) {
  if (n != kSideTimer) return;
  TimeCambiaLato -= 1;
  if (TimeCambiaLato > 0) setTimer(kSideTimer, kSecond);
}

void OBJ_ESECUZIONE_DX::drawGui(Renderer& r) {
  if (!curtain) return;
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza), H = static_cast<float>(gl.Altezza);
  r.drawRect(0, 0, W, H, kit::kRosa, curtainAlpha);
  r.drawText(W / 2, H / 2 - 120, txt_.TxtCambiaLato,
             TextStyle{.font = "OpenSans36bold", .color = kWhite, .alpha = curtainAlpha, .halign = HAlign::Center,
                       .valign = VAlign::Middle, .scale = 0.8f});
  r.drawText(W / 2, H / 2, std::to_string(TimeCambiaLato),
             TextStyle{.font = "RobotoThinNumeri71", .color = kWhite, .alpha = curtainAlpha, .halign = HAlign::Center,
                       .valign = VAlign::Middle, .scale = 2});
}
