/*
 * Fades, places and handles the small controls laid over a player screen. The two plates share
 * their fade and hit test through PlayerPlate and differ in what a release does: one lengthens the
 * rest countdown, the other skips the screen and silences it. The can't-make-it inset takes no
 * input; it follows the second or repetition count that the timers and the exercise keep in the
 * globals, fades in and out by it, and destroys itself at the end.
 */
#include "player/player_widgets.h"

#include "kit/draw.h"
#include "kit/style.h"
#include "player/player_screen.h"
#include "player/player_timers.h"

namespace {

constexpr int kSettle = 0;  // timer
constexpr float kBandTop = 452, kBandBottom = 512;
// Above the command bar and below the feet of a standing figure; drawn in front of the figure.
constexpr float kWarnTop = 862, kWarnBottom = 924;
constexpr float kInsetRight = 10, kInsetTop = 748;
constexpr float kEps = 1e-4f;

// Steps such as 0.1 do not add up exactly in floats, so a value within kEps of its end is set to
// the end itself. The inset relies on lower() arriving at exactly 0 before it is destroyed.
float raise(float v, float step, float top = 1) { return v + step >= top - kEps ? top : v + step; }
float lower(float v, float step) { return v - step <= kEps ? 0.0f : v - step; }

float screenY(const AppObject& o, float y) { return y - o.runtime().camera().y; }
float screenX(const AppObject& o, float x) { return x - o.runtime().camera().x; }

}  // namespace

// ---- plates ----

void PlayerPlate::step() { opacity = raise(opacity, 0.1f); }

void PlayerPlate::globalPress(float x, float y) {
  // step() keeps raising the opacity during the press, so the dimming is a short flash: from 0.6
  // the plate is back at 1 after four frames, even if the finger stays down.
  if (area().contains(screenX(*this, x), screenY(*this, y))) opacity = pressed_;
}

void PlayerPlate::globalRelease(float x, float y) {
  // Only the place of the release counts; a press that began outside the plate still triggers it
  // when it ends inside.
  if (area().contains(screenX(*this, x), screenY(*this, y))) released();
}

// ---- Increase Rest ----

TxtAumentaPausa SCR_TXT_AUMENTA_PAUSA(std::string_view lingua) {
  if (lingua == "it")
    return {"Aumenta il Riposo", "Se aumenti il riposo riduci l'efficacia dell'allenamento, fallo solo se necessario!"};
  if (lingua == "es")
    return {"Aumenta el Descanso", "Si aumentas el descanso reduces la eficacia, hágalo sólo si es necesario!"};
  return {"Increase Rest", "If you increase the rest you'll reduce the effectiveness, do it only if you need!"};
}

void OBJ_AUMENTA_PAUSA::create() { txt_ = SCR_TXT_AUMENTA_PAUSA(g().GlobalLingua); }

HitRect OBJ_AUMENTA_PAUSA::area() const { return {0, kBandTop, g().Larghezza / 2, kBandBottom}; }

void OBJ_AUMENTA_PAUSA::released() {
  // The countdown works in frames, 30 to the second, so 10 seconds are 300. Without a rest
  // countdown nothing is added, but the warning still comes up.
  if (auto* t = runtime().find<OBJ_TIMER_PREPARATI>()) t->timer += 10 * 30;
  avviso = true;
}

void OBJ_AUMENTA_PAUSA::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza);
  r.drawRect(0, kBandTop, w / 2, kBandBottom, kit::kVerdeBarra, opacity);
  r.drawText(w / 4, (kBandTop + kBandBottom) / 2, txt_.TxtAumenta,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .alpha = opacity, .halign = HAlign::Center,
                       .valign = VAlign::Middle});
  if (!avviso) return;
  r.drawRect(0, kWarnTop, w, kWarnBottom, kBlack, 0.7f);
  r.drawText(w / 2, (kWarnTop + kWarnBottom) / 2, txt_.TxtAvviso,
             TextStyle{.font = "OpenSans14", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = w - 60});
}

// ---- Skip ----

HitRect OBJ_SKIP_ESERCIZIO::area() const {
  const float w = static_cast<float>(g().Larghezza);
  return {w - kW, kY, w, kY + kH};
}

void OBJ_SKIP_ESERCIZIO::released() {
  // The screen is marked as skipped before the sound is cut, so voices that respect skipped() do
  // not break the silence. The sound stops even when no player screen is found.
  if (auto* screen = runtime().find<PlayerScreen>()) screen->skip();
  app().audio().stopAll();
}

void OBJ_SKIP_ESERCIZIO::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza);
  r.drawRect(w - kW, kY, w, kY + kH, kit::kRosa, opacity);
  r.drawText(w - kW + 20, kY + kH / 2, "Skip",
             TextStyle{.font = "OpenSans18bold", .color = kWhite, .alpha = opacity, .valign = VAlign::Middle});
  kit::drawCentred(app(), r, "SPR_ICO_SKIP", w - 28, kY + kH / 2, 0, 0, kWhite, opacity);
}

// ---- can't-make-it inset ----

void OBJ_SENONCELAFAI::create() { setTimer(kSettle, 1); }

void OBJ_SENONCELAFAI::timer(int n) {
  if (n != kSettle) return;
  sprite_ = pictureOf(g().GlobalIdEsercizio);
  // Without a picture for this exercise, or with another FrasiAudio value, the inset stays
  // inactive: it neither fades, draws nor destroys itself.
  active_ = FrasiAudio == 3 && app().assets().isSprite(sprite_);
}

void OBJ_SENONCELAFAI::step() {
  if (!active_) return;
  bool inWindow = false, after = false;
  if (TipoEsecuzione == "Ripetizioni") {
    const int d = g().GlobalRipetizioniEffettuate, N = NumeroRipetizioni;
    // With N = 10 it fades in from d = 2 to 8, holds at 9 and fades out at 10. With N = 3 or less
    // no whole d fits the window, so it never shows.
    inWindow = d > 1 && d < N - 1;
    after = d > N - 1;
  } else {
    const double s = g().GlobalSecondoCorrente, S = SecondiEsecuzione;
    // The seconds count down, so with S = 30 the window runs from 27 to 8, 7 holds the current
    // state and 6 starts the fade-out. With S = 10 no whole second fits.
    inWindow = s > 7 && s < S - 2;
    after = s < 7;
  }
  if (inWindow) {
    picture_ = raise(picture_, 0.2f);
    backdrop_ = raise(backdrop_, 0.05f, 0.2f);
  } else if (after) {
    picture_ = lower(picture_, 0.2f);
    backdrop_ = lower(backdrop_, 0.05f);
    // From full strength the picture needs five steps to reach 0 and the backdrop four, so both
    // are gone by now. An inset that never showed is destroyed on its first step past the window.
    if (picture_ <= 0) destroy();
  }
}

std::string OBJ_SENONCELAFAI::pictureOf(std::string_view idEsercizio) {
  return "SPR_E" + std::string(idEsercizio) + "_SENONCELAFAI";
}

OBJ_SENONCELAFAI::Box OBJ_SENONCELAFAI::box(const AppGlobals& g) {
  const float right = static_cast<float>(g.Larghezza) - kInsetRight;
  return {right - kW, kInsetTop, right, kInsetTop + kH};
}

void OBJ_SENONCELAFAI::drawGui(Renderer& r) {
  if (!active_ || picture_ <= 0) return;
  const Box b = box(g());
  r.drawRect(b.left, b.top, b.right, b.bottom, kBlack, backdrop_);
  kit::drawCentred(app(), r, sprite_, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 0, 0, kWhite, picture_);
}

void registerPlayerWidgets(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_AUMENTA_PAUSA, OBJ_SKIP_ESERCIZIO, OBJ_SENONCELAFAI>();
}
