/*
 * Runs the clocks of the player screens and draws their figures and rings. A countdown starts one
 * frame after creation, when it reads its seconds from the derived class, has it create the
 * matching ring and arms the tick sound. From then on step() publishes the seconds in
 * GlobalSecondoCorrente and takes off one frame. The repetition counter shares only the delayed
 * ring and the figure style, and reads its progress from GlobalRipetizioniEffettuate.
 */
#include "player/player_timers.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kit/style.h"
#include "player/obj_debug_salta.h"
#include "kit/draw.h"
#include "kit/workout_audio.h"

namespace {

constexpr int kStart = 0;  // timers
constexpr int kTick = 1;
constexpr int kTickFirst = 15;
constexpr int kTickEvery = 31;
constexpr int kRingDepth = 1;  // behind the figures drawn over it
constexpr const char* kSprAzzurro = "SPR_CERCHIO_AZZURRO";
constexpr const char* kSprVerde = "SPR_CERCHIO_VERDE";

TextStyle figures(float scale = 1) {
  return TextStyle{.font = "RobotoThinNumeri71", .color = kit::kGrigioAntracite, .halign = HAlign::Center,
                   .valign = VAlign::Middle, .scale = scale};
}

}  // namespace

// ---- countdown model ----

// Before its first step the count is not set yet: the screen's first frame shows the seconds it
// starts with.
int PlayerCountdown::shownSeconds() const {
  // Rounding to the nearest second makes the first figure last about half a second: 10 s starts at
  // 300 frames, 285 is 9.5 and still shows 10, and 284 shows 9.
  return static_cast<int>(std::lround(started_ ? count_ / 30.0 : seconds()));
}

void PlayerCountdown::create() {
  SCR_DEBUG_SALTA(app());
  setTimer(kStart, 1);  // the creator sets the seconds right after creating it
}

void PlayerCountdown::timer(int n) {
  if (n == kStart) {
    g().GlobalSecondoCorrente = seconds();
    count_ = static_cast<int>(std::lround(seconds() * 30));
    running_ = true;
    started_ = true;
    makeRing();
    setTimer(kTick, kTickFirst);
  } else if (n == kTick) {
    // The tick re-arms itself without looking at running_, so its rhythm does not depend on the
    // count. At 31 frames it falls one frame further behind the 30-frame seconds with each tick.
    WorkoutAudio(app()).tick();
    setTimer(kTick, kTickEvery);
  }
}

void PlayerCountdown::step() {
  // With zero seconds the count is left alone and the global keeps the 0 that timer() gave it.
  if (!started_ || seconds() == 0) return;
  g().GlobalSecondoCorrente = shownSeconds();
  if (!running_) return;
  count_ -= 1;
  // The stop comes one step after the count reaches 0: that step still publishes 0, takes the
  // count to -1, then clears running_ and puts the count back to 0 so that frames() does not stay
  // negative.
  if (count_ < 0) {
    running_ = false;
    count_ = 0;
  }
}

void OBJ_TIMER_PREPARATI::makeRing() {
  runtime().create<OBJ_CERCHIO_AZZURRO>(static_cast<float>(g().Larghezza / 2), player::kRestRingY, kRingDepth);
}

void OBJ_TIMER_PREPARATI::drawGui(Renderer& r) {
  r.drawText(static_cast<float>(g().Larghezza / 2), player::kRestRingY, std::to_string(shownSeconds()), figures());
}

void OBJ_TIMER_ESECUZIONE::makeRing() {
  runtime().create<OBJ_CERCHIO_VERDE>(player::kWorkRingX, player::kWorkRingY, kRingDepth);
}

void OBJ_TIMER_ESECUZIONE::draw(Renderer& r) {
  r.drawText(player::kWorkRingX, player::kWorkRingY, std::to_string(shownSeconds()), figures());
}

// ---- repetition counter ----

void OBJ_CONTATORE_ESECUZIONE::create() {
  SCR_DEBUG_SALTA(app());
  setTimer(kStart, 1);
}

void OBJ_CONTATORE_ESECUZIONE::timer(int n) {
  if (n == kStart) runtime().create<OBJ_CERCHIO_VERDE>(player::kWorkRingX, player::kWorkRingY, kRingDepth);
}

void OBJ_CONTATORE_ESECUZIONE::draw(Renderer& r) {
  const int done = g().GlobalRipetizioniEffettuate;
  // Both remembered values start at -1, so the first draw with a count of 0 or more fills in the
  // text and its scale.
  if (done != shownDone_ || NumeroRipetizioni != shownTarget_) {
    shownDone_ = done;
    shownTarget_ = NumeroRipetizioni;
    std::snprintf(text_, sizeof text_, "%d/%d", done, NumeroRipetizioni);
    // 0.9 of the face, smaller when the figures would reach the ring.
    scale_ = 0.9f * kit::shrinkToFit(r, text_, figures(0.9f), player::kWorkRingRoom, 0.2f);
  }
  r.drawText(player::kWorkRingX, player::kWorkRingY, text_, figures(scale_));
}

// ---- rings ----

void OBJ_CERCHIO_AZZURRO::drawGui(Renderer& r) { kit::drawCentred(app(), r, kSprAzzurro, x, y, 0, rotation); }

void OBJ_CERCHIO_VERDE::draw(Renderer& r) { kit::drawCentred(app(), r, kSprVerde, x, y, 0, rotation); }

void registerPlayerTimers(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_TIMER_PREPARATI, OBJ_TIMER_ESECUZIONE, OBJ_CONTATORE_ESECUZIONE, OBJ_CERCHIO_AZZURRO,
                     OBJ_CERCHIO_VERDE>();
}
