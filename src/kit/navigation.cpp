/*
 * Moves the app between screens by back key, close button, header arrow, bottom bar and numbered
 * routines. The back key objects and the close button go through goBack, which uses the
 * NavigationKeeper to let one back navigation through per frame; the header arrow starts a slide
 * instead and is held off while a slide object exists. The remembered target is StanzaPrecedente,
 * written when a screen holding OBJ_STANZA_PRECEDENTE ends, and home replaces it when it equals
 * the current screen. The SCR_GO_ROOM routines read their target from the calling instance and
 * change room directly.
 */
#include "kit/navigation.h"

#include <cmath>

#include "core/config.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "core/routine_args.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/transitions.h"

namespace {

constexpr float kArrowZoneWidth = 90;
constexpr int kArmTimer = 0;
constexpr float kCloseRadius = 25;
constexpr float kCloseHalf = 30;  // press square around the circle centre
constexpr float kCloseIcon = 30;

NavigationKeeper* keeper(App& app) { return app.runtime().find<NavigationKeeper>(); }

// PulsantiAttivi is open at 1 and Disattivato at 0; both must agree. NavigationKeeper::roomEnd
// restores exactly these values.
bool gatesOpen(const AppGlobals& g) { return g.PulsantiAttivi == 1 && g.Disattivato == 0; }

// A screen that returns to itself goes home instead.
ScreenId notSelf(App& app, ScreenId target) {
  return target == app.runtime().currentRoom() ? ROOM_MAIN_HOME : target;
}

bool inArrowZone(App& app, float x, float y) {
  const Camera& cam = app.runtime().camera();
  const float top = cam.y + kit::kTopBar;
  // The camera is added because x and y are content coordinates: on a page scrolled by 200 the
  // zone lies 200 lower in the content.
  return HitRect{cam.x, top, cam.x + kArrowZoneWidth, top + app.globals().HeaderH}.contains(x, y);
}

// number selects whose arguments argsOf reads from the caller, so each wrapper must pass its own.
// A null lingua leaves the language as it is.
void goToScreenArg(App& app, Instance* caller, int number, const char* lingua) {
  const RoutineArgs a = argsOf(caller, number);
  if (lingua) app.globals().GlobalLingua = lingua;  // this run only, never saved
  app.runtime().gotoRoom(a.screen);
}

}  // namespace

// ---- the back rule ----

ScreenId backTarget(App& app) { return notSelf(app, app.globals().StanzaPrecedente); }

bool goBack(App& app, ScreenId target) {
  if (NavigationKeeper* k = keeper(app)) {
    const long now = app.runtime().frameCount();
    // Two objects can see the same key release in one frame, as OBJ_BACK and OBJ_CHIUDI do when a
    // screen has both. The first one goes; the second gets false and leaves sounds and room alone.
    if (k->lastBackFrame == now) return false;
    k->lastBackFrame = now;
  }
  app.audio().stopAll();
  app.runtime().gotoRoom(target);
  return true;
}

void NavigationKeeper::create() { persistence = Persistence::Always; }

void NavigationKeeper::roomEnd() {
  g().TapLocks = 0;  // the locks' owners went with their screen
  g().PulsantiAttivi = 1;
  g().Disattivato = 0;
}

// Written at the end and not at creation, so while this screen runs StanzaPrecedente can still
// name the one before it, which backTarget needs.
void OBJ_STANZA_PRECEDENTE::roomEnd() { g().StanzaPrecedente = runtime().currentRoom(); }

void OBJ_BACK::step() {
  if (runtime().touch().backReleased) goBack(app(), backTarget(app()));
}

void OBJ_BACK_SOCIAL::step() {
  if (runtime().touch().backReleased) goBack(app(), ROOM_MAIN_SOCIAL);
}

void OBJ_BACK_HOME::step() {
  if (runtime().touch().backReleased) goBack(app(), ROOM_MAIN_HOME);
}

// ---- close button ----

void OBJ_CHIUDI::create() {
  const AppGlobals& gl = g();
  // GlobalMezzoOverlay is half the card's width, so the centre lies 5 units inside the card's
  // right edge: 400 / 2 + 180 - 5 = 375.
  cx_ = static_cast<float>(gl.Larghezza / 2 + gl.GlobalMezzoOverlay - 5);
  // drawGui takes cy_ as a screen position and globalPress adds the current camera to it, so
  // camera y must still be 0 here; cy_ is then 45.
  cy_ = 45 + runtime().camera().y;
  return_ = gl.StanzaPrecedente;
  setTimer(kArmTimer, 1);  // a release in the first frame does nothing
}

void OBJ_CHIUDI::timer(int n) {
  if (n == kArmTimer) armed_ = true;
}

void OBJ_CHIUDI::step() {
  // Grows in over about five ticks. The flash rises and fades at the same rate, so a whole flash
  // lasts about ten.
  scale_ = std::min(1.0f, scale_ + 0.2f);
  if (flashRising_) {
    flash_ = std::min(1.0f, flash_ + 0.2f);
    if (flash_ >= 1) flashRising_ = false;
  } else if (flash_ > 0) {
    flash_ = std::max(0.0f, flash_ - 0.2f);
  }
  // The exit screen handles its back key itself.
  if (runtime().touch().backReleased && runtime().currentRoom() != ROOM_USCITA) goBack(app(), backTarget(app()));
}

// Only lights the flash. Closing is left to globalRelease, which has a larger area and ignores
// these gates.
void OBJ_CHIUDI::globalPress(float x, float y) {
  if (!gatesOpen(g())) return;
  const Camera& cam = runtime().camera();
  const float cx = cam.x + cx_, cy = cam.y + cy_;
  if (HitRect::holdingEdges(cx - kCloseHalf, cy - kCloseHalf, cx + kCloseHalf, cy + kCloseHalf)
          .contains(x, y))
    flashRising_ = true;
}

void OBJ_CHIUDI::globalRelease(float x, float y) {
  // The whole top-right corner closes, whatever the gates.
  if (!armed_) return;
  // The area is open towards the top and the right: with Larghezza 400 it takes x above 345 and y
  // less than 95 below the camera's top edge.
  if (x > g().Larghezza / 2 + 145 && y < runtime().camera().y + 95) goBack(app(), notSelf(app(), return_));
}

void OBJ_CHIUDI::drawGui(Renderer& r) {
  if (scale_ <= 0) return;
  r.drawCircle(cx_, cy_, kCloseRadius * scale_, kit::kRosa);
  kit::drawCentred(app(), r, "SPR_ICO_CLOSE", cx_, cy_, kCloseIcon * scale_, 0, kWhite);
  // The flash paints the button again with its two colours swapped, using flash_ as opacity, so it
  // blends in and out over the normal one.
  if (flash_ > 0) {
    r.drawCircle(cx_, cy_, kCloseRadius * scale_, kWhite, flash_);
    kit::drawCentred(app(), r, "SPR_ICO_CLOSE", cx_, cy_, kCloseIcon * scale_, 0, kit::kRosa, flash_);
  }
}

// ---- header arrow and bottom close bar ----

namespace {

// One back slide at a time: a second quick tap on the arrow, on the old screen or on the one the
// slide uncovers, would go back twice.
template <class Launch>
bool pressBackArrow(App& app, float x, float y, Launch launch) {
  if (!inArrowZone(app, x, y)) return false;
  // Still true, since the tap did hit the arrow, although no second slide starts.
  if (app.runtime().find<OBJ_ANIMA_BACK>()) return true;
  app.audio().stopAll();
  launch(backTarget(app));
  return true;
}

}  // namespace

bool SCR_PREMI_FRECCIA_BACK(App& app, float x, float y, Color colour, std::string_view title) {
  return pressBackArrow(app, x, y, [&](ScreenId to) { SCR_ANIMA_BACK(app, to, colour, title); });
}

bool SCR_PREMI_FRECCIA_BACK_BIG(App& app, float x, float y, Color colour, std::string_view title) {
  return pressBackArrow(app, x, y, [&](ScreenId to) { SCR_ANIMA_BACK_BIG(app, to, colour, title); });
}

bool SCR_PREMI_CHIUDI(App& app, float x, float y) {
  const Camera& cam = app.runtime().camera();
  if (!HitRect::holdingEdges(cam.x + 10, cam.y + cam.height - 70, cam.x + app.globals().AreaSinistra - 10,
                             cam.y + cam.height - 10)
           .contains(x, y))
    return false;
  // Leads home whatever StanzaPrecedente holds and, unlike the arrow, stops no sounds here.
  SCR_MENU_TOUCH(app, ROOM_MAIN_HOME, kit::kRosa);
  return true;
}

// ---- navigation routines ----

void SCR_ROOM_GOTO(App& app, Instance* caller) { app.runtime().gotoRoom(argsOf(caller, routine::SCR_ROOM_GOTO).RoomGoto); }

void SCR_URL_OPEN(App& app, Instance* caller) {
  app.urls().open(argsOf(caller, routine::SCR_URL_OPEN).QualeUrlAprire, "_blank");
}

void SCR_GO_ROOM(App& app, Instance* caller) { goToScreenArg(app, caller, routine::SCR_GO_ROOM, nullptr); }
void SCR_GO_ROOM_LINGUA_EN(App& app, Instance* caller) { goToScreenArg(app, caller, routine::SCR_GO_ROOM_LINGUA_EN, "en"); }
void SCR_GO_ROOM_LINGUA_ES(App& app, Instance* caller) { goToScreenArg(app, caller, routine::SCR_GO_ROOM_LINGUA_ES, "es"); }
void SCR_GO_ROOM_LINGUA_IT(App& app, Instance* caller) { goToScreenArg(app, caller, routine::SCR_GO_ROOM_LINGUA_IT, "it"); }

void SCR_GOTO_PROSSIMO_LIVELLO(App& app, Instance*) { app.runtime().gotoRoom(ROOM_MAIN_PROGRAMMA); }

// The weekly diet keeps the list's remembered scroll: it opens there and clears it itself.
void SCR_MENU_DIETA(App& app, Instance*) {
  setOpeningHeight(app, ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 1030);
  startMenuCircle(app, ROOM_DIETA_PERSONALIZZATA_SETTIMANA, kit::kMenuDieta);
}

void SCR_MENU_CHALLENGE(App& app, Instance*) {
  AppGlobals& g = app.globals();
  // The programme globals are set before the circle starts. SCR_GOTO_PROSSIMO_LIVELLO opens the
  // same room without touching them, so there they keep their last values.
  g.GlobalProgrammaCorrente = std::string(SCR_MOD_GLOBAL_DATA(app).ID_CHALLENGE);
  g.GlobalRoomGenericaCorrente = "PRIMO_CHALLENGE";
  startMenuCircle(app, ROOM_MAIN_PROGRAMMA, kit::kTealOverlay);
}
