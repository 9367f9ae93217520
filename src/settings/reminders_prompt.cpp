/*
 * Asks when to send reminders and also holds the two routines that switch them on or off from the
 * settings list. While the prompt is up, the screen below is deactivated. A release on a button
 * starts a short timer whose number is the button's index; answer() then stores the choice,
 * schedules the series on a yes, wakes the screen and starts the slide that step() ends by
 * destroying the prompt. The texts, the hours and the timers all share that index, with the
 * refusal last.
 */
#include "settings/reminders_prompt.h"

#include <vector>

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "core/routine_table.h"
#include "core/stores.h"
#include "settings/settings_switches.h"

namespace {

constexpr int kPromptDepth = -90000;  // over the screen, under the transitions
constexpr float kSlideSpeed = 71;

}  // namespace

namespace {
// The settings-style switch: store the state, keep the list's scroll, rebuild the screen.
void switchReminders(App& app, int state) {
  AppGlobals& g = app.globals();
  // Memory follows the disk: if the write fails, the global keeps its old value and the rebuilt
  // list shows the old state.
  if (writeSetting(app, SettingsFile::kInfoBase, "GlobalStatoNotifiche", state)) {
    g.GlobalStatoNotifiche = state;
    if (state == 0) SCR_CANCELLA_NOTIFICHE(app);
  }
  keepScrollAndRebuild(app);
}
}  // namespace

void SCR_NOTIFICHE_ON(App& app, Instance*) { switchReminders(app, 1); }
void SCR_NOTIFICHE_OFF(App& app, Instance*) { switchReminders(app, 0); }

// ---- OBJ_PUSH_NOTIFICATION ----

void OBJ_PUSH_NOTIFICATION::create() {
  depth = kPromptDepth;
  txt_ = SCR_TXT_PUSH_NOTIFICATION(g().GlobalLingua);
  Runtime& rt = runtime();
  // Everything under the prompt stands still, except the camera set-up and what outlives the
  // screen: the navigation state of the whole run, and a screen change's transition still fading
  // over the new screen (frozen, it would wash over the prompt again when the prompt lets go).
  std::vector<Instance*> keep{this};
  for (Instance* i : rt.instances())
    if (i->persistence != Persistence::None) keep.push_back(i);
  rt.deactivateAllExcept(keep);
  // These classes were put to sleep by the call above, so waking them has to come after it.
  rt.activateClass("OBJ_SCRIPT_VIEW_SX");
  rt.activateClass("OBJ_SCRIPT_VIEW_CENTRATA");
  rt.activateClass("NavigationKeeper");
  rt.camera().y = 0;

  const float a = static_cast<float>(g().Altezza), w = static_cast<float>(g().Larghezza);
  // The lower plate is split into five equal slots with a 10 gap: at height 960 the plates are 320
  // and 640, and each button is 630 / 5 - 10 = 116 high.
  PlaccaAH = a / 3;
  PlaccaBH = a - PlaccaAH;
  PulsantiH = (PlaccaBH - 10) / 5 - 10;
  PulsantiW = w - 40;
  // A label centred on the screen stays clear of its arrow: on a slim phone a long one shrinks.
  constexpr float kGap = 10, kSmallest = 0.6f;
  const float arrowLeft = 20 + PulsantiW - 40 - static_cast<float>(app().assets().width(kit::kSprChevron)) / 2;
  // The label is centred, so the space up to the arrow counts twice: with a width of 640 and an
  // arrow 20 wide, arrowLeft is 570 and the room is 2 * (570 - 10 - 320) = 480.
  const float room = 2 * (arrowLeft - kGap - w / 2);
  for (int k = 0; k < kButtons; ++k)
    labelScale_[k] = kit::shrinkToFit(app().renderer(), *labels()[k], labelStyle(1), room, kSmallest);
}

std::array<const std::string*, OBJ_PUSH_NOTIFICATION::kButtons> OBJ_PUSH_NOTIFICATION::labels() const {
  // The order is the button index, so it must match kHours, and the refusal must stay last because
  // answer() treats the last index as no.
  return {&txt_.TxtSiAlle8, &txt_.TxtSiAlle10, &txt_.TxtSiAlle13, &txt_.TxtSiAlle17, &txt_.TxtNo};
}

// Measuring in create() and drawing share this style, so the computed scale fits the text as
// painted.
TextStyle OBJ_PUSH_NOTIFICATION::labelStyle(float scale) {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                   .scale = scale};
}

void OBJ_PUSH_NOTIFICATION::roomStart() { setUpView(); }

void OBJ_PUSH_NOTIFICATION::setUpView() {
  Camera& cam = runtime().camera();
  cam.width = static_cast<float>(g().Larghezza);
  cam.height = static_cast<float>(g().Altezza);
  cam.x = 0;
}

void OBJ_PUSH_NOTIFICATION::step() {
  // A pressed button drops to 0.3 and climbs back by 0.1 a step, capped at 1.
  for (float& a : alpha_)
    if (a < 1) a = a + 0.1f > 1 ? 1 : a + 0.1f;
  if (ParteAnimazione == 1) {
    AnimaX -= kSlideSpeed;
    // Destroyed once fully off the left edge: from 0 on a display 640 wide, nine steps reach -639
    // and the tenth, at -710, ends it.
    if (AnimaX < -static_cast<float>(g().Larghezza)) destroy();
  }
}

int OBJ_PUSH_NOTIFICATION::buttonAt(float sx, float sy) const {
  for (int k = 0; k < kButtons; ++k)
    if (HitRect{20, buttonTop(k), 20 + PulsantiW, buttonTop(k) + PulsantiH}.contains(sx, sy)) return k;
  return -1;
}

void OBJ_PUSH_NOTIFICATION::globalPress(float x, float y) {
  const Camera& cam = runtime().camera();
  const int k = buttonAt(x - cam.x, y - cam.y);
  // Only the look changes on a press; the answer is taken on release.
  if (k >= 0) alpha_[k] = 0.3f;
}

void OBJ_PUSH_NOTIFICATION::globalRelease(float x, float y) {
  // A second tap before or after the answer would schedule the series twice.
  if (answering_) return;
  // The time of the tap is kept for the schedule, so the wait before answer() cannot push it past
  // midnight into another day.
  releasedOn_ = app().calendar().now();
  const Camera& cam = runtime().camera();
  const int k = buttonAt(x - cam.x, y - cam.y);
  if (k < 0) return;
  answering_ = true;
  setTimer(k, kAnswerFrames);
}

void OBJ_PUSH_NOTIFICATION::timer(int n) {
  if (n >= 0 && n < kButtons) answer(n);
}

void OBJ_PUSH_NOTIFICATION::answer(int k) {
  AppGlobals& gl = g();
  // Read for the refusal too, so kHours needs an entry for every button, though that hour goes
  // unused.
  const int hour = kHours[k];
  const bool yes = k < kButtons - 1;
  {
    // Both values go through one store, which is closed and out of scope before the scheduling
    // call.
    SettingsFile store(app());
    store.writeNumber(SettingsFile::kInfoBase, "GlobalStatoNotifiche", yes ? 1 : 0);
    if (yes) store.writeNumber(SettingsFile::kInfoBase, "OrarioNotifiche", hour);
    (void)store.close();  // unsaved, the question is asked again at a later start
  }
  // Set even if the save failed, unlike in switchReminders(), so the answer holds for this run.
  gl.GlobalStatoNotifiche = yes ? 1 : 0;
  if (yes) SCR_SETTA_NOTIFICHE(app(), txt_, releasedOn_, hour, GiornoDue::B);
  analyticsEvent(app(), yes ? "SiNotifiche" : "NoNotifiche");
  // The screen below wakes before the slide starts, so it is live while the prompt moves away.
  runtime().activateAll();
  ParteAnimazione = 1;
}

void OBJ_PUSH_NOTIFICATION::drawGui(Renderer& r) {
  const float a = static_cast<float>(g().Altezza), w = static_cast<float>(g().Larghezza);
  // Every shape and text is shifted by the slide offset, so the prompt leaves as one piece.
  const float dx = AnimaX;
  r.drawRect(dx, 0, dx + w, PlaccaAH, kit::kBluApp);
  kit::drawTopLeft(app(), r, kit::kSprTrainer, dx + w - 155, 5);
  r.drawText(dx + 50, PlaccaAH / 2, txt_.TxtPossoInviare,
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Left, .valign = VAlign::Middle,
                       .wrapWidth = w - 230, .lineSep = 30});
  r.drawRect(dx, PlaccaAH, dx + w, a, kit::kGrigioSfondo);
  const auto texts = labels();
  for (int k = 0; k < kButtons; ++k) {
    const float top = buttonTop(k), mid = top + PulsantiH / 2;
    r.drawRect(dx + 20, top, dx + 20 + PulsantiW, top + PulsantiH, kWhite, alpha_[k]);
    r.drawRect(dx + 20, top + PulsantiH - 1, dx + 20 + PulsantiW, top + PulsantiH, kit::kArgento);
    kit::drawCentred(app(), r, kit::kSprChevron, dx + 20 + PulsantiW - 40, mid, 0, 0, kit::kArgento);
    r.drawText(dx + w / 2, mid, *texts[k], labelStyle(labelScale_[k]));
  }
}

void registerLocalReminders(App& app) {
  app.runtime().registerClass<OBJ_PUSH_NOTIFICATION>(OBJ_PUSH_NOTIFICATION::kName);
  // Fails the build if the class name and the name declared for the prompt drift apart.
  static_assert(std::string_view(OBJ_PUSH_NOTIFICATION::kName) == kRemindersPromptClass);
  app.routines().add(routine::SCR_NOTIFICHE_ON, "SCR_NOTIFICHE_ON", SCR_NOTIFICHE_ON);
  app.routines().add(routine::SCR_NOTIFICHE_OFF, "SCR_NOTIFICHE_OFF", SCR_NOTIFICHE_OFF);
}
