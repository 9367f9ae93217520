/*
 * Carries the flow shared by the opinion prompts. A derived class fills txt_, then builds the
 * frame and lays out the card; a release is matched against the card and sent to its firstButton()
 * or secondButton(). From there homeIn() ends in timer(), while overlayTo() starts a transition.
 */
#include "settings/prompt_screen.h"

#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"

namespace {
constexpr int kCoverDepth = -50000;  // over the card and the close button
}

void PromptScreen::buildFrame() { buildOverlayFrame(FrameParts{.backObject = "OBJ_BACK_HOME"}); }

void PromptScreen::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  // The card is laid out in display coordinates, so the camera offset is removed before the test.
  switch (card_.hit(x - cam.x, y - cam.y)) {
    case PromptCard::kFirst: firstButton(); break;
    case PromptCard::kSecond: secondButton(); break;
    case PromptCard::kNone: break;
  }
}

void PromptScreen::timer(int n) {
  if (n == kHomeTimer) runtime().gotoRoom(ROOM_MAIN_HOME);
}

void PromptScreen::drawGui(Renderer& r) {
  card_.draw(r, app(), txt_.TestoSopra, txt_.TestoMedio, txt_.PulsanteOK, txt_.PulsanteNO);
}

void overlayTransition(App& app, ScreenId screen) {
  // The transition is created at the touch point in display coordinates, unaffected by the camera.
  const TouchState& t = app.runtime().touch();
  auto* o = app.runtime().create<OBJ_ANIMA_OVERLAY>(t.guiX, t.guiY);
  o->Stanza = screen;
  o->ColoreOverlay = kit::kTealOverlay;
}

void PromptLoadingCover::create() { depth = kCoverDepth; }

void PromptLoadingCover::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza), a = static_cast<float>(gl.Altezza);
  r.drawRect(0, 0, w, a, kit::kVerdeBarra);
  r.drawText(w / 2, a / 2, "loading...",
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
