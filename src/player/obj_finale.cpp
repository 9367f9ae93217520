/*
 * Closes a finished workout: create() stores the record, reads the offers and prepares the calorie
 * range, and the later events present that result. The ready timer opens the screen, or leaves at
 * once when the record holds no calories. After that step() arms the OK button and grows the ring,
 * a release on OK sets the leave timer, and leave() hands the offers to goAfterWorkout().
 */
#include "player/obj_finale.h"

#include <algorithm>

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"

namespace {

constexpr float kHeadingY = 110;
constexpr float kDiscRadius = 30;
constexpr float kDiscGap = 15;
constexpr float kMaxRadius = 140;

}  // namespace

TxtFinale SCR_TXT_FINALE(std::string_view lingua) {
  if (lingua == "it") return {"Workout Completo", "Calorie Bruciate:"};
  if (lingua == "es") return {"Entrenamiento completado", "Calorías Quemadas:"};
  return {"Workout Complete", "Calories Burned:"};
}

float OBJ_FINALE::ringX() const { return static_cast<float>(g().Larghezza / 2); }
// The OK button hangs from this centre: with Altezza 1024 it lies at 402, so OK spans 589 to 659.
float OBJ_FINALE::ringY() const { return static_cast<float>(g().Altezza / 2 - 110); }

void OBJ_FINALE::create() {
  // ---- the record, before the first frame ----
  record_ = recordFinishedWorkout(app());
  // Read now and kept, so leave() decides with the offers of the program that was current when the
  // screen opened.
  offers_ = readAfterWorkoutOffers(app(), g().GlobalProgrammaCorrente);
  range_ = calorieRange(record_.Calorie);
  rangeText_ = std::to_string(range_.minimum) + " - " + std::to_string(range_.maximum);

  // ---- the screen ----
  txt_ = SCR_TXT_FINALE(g().GlobalLingua);
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().setRoomBackground(runtime().currentRoom(), kit::kGrigioSfondo);  // the white card stands out
  SCR_ANALYTICS_SCREEN_VIEW(app());
  setTimer(kReadyTimer, 1);
}

void OBJ_FINALE::timer(int n) {
  if (n == kReadyTimer) {
    if (record_.Calorie == 0)
      leave();
    else
      ready_ = true;
  } else if (n == kLeaveTimer) {
    leave();
  }
}

void OBJ_FINALE::step() {
  if (ready_) armed_ = true;
  if (!armed_) return;
  // From 130 the ring reaches its limit of 140 in five steps, while OK takes about ten to become
  // opaque.
  radius_ = std::min(kMaxRadius, radius_ + 2);
  okAlpha_ = std::min(1.0f, okAlpha_ + 0.1f);
}

void OBJ_FINALE::globalRelease(float x, float y) {
  if (!armed_) return;
  // The timer does the leaving, so the room change is not started from inside the release event.
  if (HitRect{okLeft(), okTop(), okLeft() + kOkW, okTop() + kOkH}.contains(x, y)) setTimer(kLeaveTimer, 1);
}

void OBJ_FINALE::leave() {
  if (left_) return;  // one way out, however many releases reached OK
  left_ = true;
  goAfterWorkout(app(), afterFinale(offers_, g().NumeroAllenamenti), offers_);
}

void OBJ_FINALE::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza), a = static_cast<float>(gl.Altezza);
  const float cx = ringX(), cy = ringY();

  // ---- card and heading ----
  r.drawRect(30, 200, w - 30, 200 + a - 500, kWhite);
  // The disc and the heading are centred together, so long headings keep the disc on screen.
  const TextStyle heading{.font = "OpenSans20bold", .color = kit::kGrigio, .valign = VAlign::Middle};
  const float headingW = r.textWidth(txt_.TxtWorkoutCompleto, heading);
  // With w 600 and a heading 300 wide the group measures 60 + 15 + 300 = 375, so it starts at
  // 112.5 and the disc's centre is at 142.5. A heading too wide for that still starts 10 from the
  // edge.
  const float groupLeft = std::max(10.0f, (w - (2 * kDiscRadius + kDiscGap + headingW)) / 2);
  const float discX = groupLeft + kDiscRadius;
  r.drawCircle(discX, kHeadingY, kDiscRadius, kit::kVerdeStart);
  kit::drawCentred(app(), r, "SPR_ICO_ATTIVITA", discX, kHeadingY, kDiscRadius * 1.2f);
  r.drawText(discX + kDiscRadius + kDiscGap, kHeadingY, txt_.TxtWorkoutCompleto, heading);

  // ---- the ring ----
  r.drawCircle(cx, cy, radius_, kit::kBluApp, 1, kRingThickness);
  // Returning here keeps the range and the OK button off a screen that leaves by itself.
  if (record_.Calorie == 0) {
    r.drawText(w / 2, a / 2 - 30, "Loading...",
               TextStyle{.font = "OpenSans18", .color = kit::kGrigio, .halign = HAlign::Center,
                         .valign = VAlign::Middle, .scale = 0.8f});
    return;
  }
  r.drawText(cx, cy - 50, txt_.TxtCalorieBruciate,
             TextStyle{.font = "OpenSans14bold", .color = kit::kGrigio, .halign = HAlign::Center,
                       .valign = VAlign::Middle, .scale = 0.8f});
  r.drawText(cx, cy + 30, rangeText_,
             TextStyle{.font = "RobotoThinNumeri71", .color = kit::kGrigio, .halign = HAlign::Center,
                       .valign = VAlign::Middle, .scale = 0.5f});

  // ---- OK ----
  const float x1 = okLeft(), y1 = okTop();
  // The grey plate marks the button's place before it is armed, and the gold then fades in over
  // it.
  r.drawRect(x1, y1, x1 + kOkW, y1 + kOkH, kit::kGrigioPagina);
  if (armed_) {
    r.drawRect(x1, y1, x1 + kOkW, y1 + kOkH, kit::kGialloOro, okAlpha_);
    r.drawText(x1 + kOkW / 2, y1 + kOkH / 2, "OK",
               TextStyle{.font = "OpenSans18bold", .color = kWhite, .halign = HAlign::Center,
                         .valign = VAlign::Middle});
  }
}
