/*
 * Animates the passage from one screen to another with circles, a card overlay, back slides, card
 * expansions and wipes. A launcher near the end creates the object and then sets its target and
 * colour. From there step() advances the animation until the old screen is hidden, and
 * changeOnce() asks for the new room and keeps the object alive, so that it can fade or slide away
 * over the new screen and destroy itself. Some effects change no screen. drawGui() only paints the
 * state step() left behind.
 */
#include "kit/transitions.h"

#include <algorithm>

#include "kit/header.h"
#include "kit/draw.h"
#include "kit/style.h"

namespace {

// Starting from 0, ten steps of kGrowth give 1110, the first value past this limit.
constexpr float kCovered = 1100;  // radius at which a circle covers a 1024-high screen
constexpr float kGrowth = 111;
constexpr double kCircleScreenH = 1024;
constexpr int kScriptTimer = 0;
constexpr float kEps = 1e-4f;

// Opacities move in steps of 0.1-0.25; the tolerance keeps ten steps of 0.1 landing on 0 and five
// steps of 0.2 landing on 1, as counted frames expect.
float raise(float v, float step) { return v + step >= 1 - kEps ? 1.0f : v + step; }
// The ends are exactly 0 and 1, which the step() methods rely on when they compare opacities
// directly with those values.
float lower(float v, float step) { return v - step <= kEps ? 0.0f : v - step; }

struct Point {
  float x, y;
};

// The last touch, in screen space (touch x, touch y - camera y).
Point touchPoint(App& app) {
  const TouchState& t = app.runtime().touch();
  return {t.guiX, t.guiY};
}

// Radii count in units of a 1024-high screen: a taller one draws its circles that much larger,
// so they cover it in the same ten frames.
float drawnRadius(const AppGlobals& g, float raggio) {
  // A height of 2048 doubles the drawn radius and one of 800 leaves it alone. Raggio itself is not
  // scaled, so the tests against kCovered take the same number of frames on every screen.
  return raggio * static_cast<float>(std::max(1.0, g.Altezza / kCircleScreenH));
}

// `top` 0 covers the top bar too; the card expansions keep it (their colour becomes the header
// under it, and the settings icon at its right end stays).
void paintSideWhite(const AppGlobals& g, Renderer& r, float top = 0) {
  r.drawRect(static_cast<float>(g.AreaSinistra), top, static_cast<float>(g.Larghezza), static_cast<float>(g.Altezza),
             kWhite);
}

// Goes to `target` once; from then on the object lives through the change and finishes over
// the new screen. Before that, a screen change made by something else removes it.
}  // namespace

// The flag belongs to the caller, so step() may call this every frame and only the first call
// acts. Persistence must be set before gotoRoom(), or the change would remove the object along
// with the old screen.
void Transition::changeOnce(int& passato, ScreenId target) {
  if (passato) return;
  passato = 1;
  persistence = Persistence::Always;
  runtime().gotoRoom(target);
}

// began() runs while the object is being created: its position is known, but the fields a launcher
// sets are not there yet.
void Transition::create() {
  depth = kDepth;
  began();
}

// The cast gives null for instances that are not transitions, so they are skipped; one active
// transition with its change still to come is enough for true.
bool screenChangePending(const Runtime& rt) {
  for (Instance* i : rt.instances())
    if (auto* t = dynamic_cast<Transition*>(i); t && t->active() && t->changePending()) return true;
  return false;
}

// ---- circles ----

CircleTransition::CircleTransition(Style s) : style_(s) {}

// Grows first, then changes the screen and fades. From radius 0 and opacity 1 with a fade of 0.2,
// the tenth step reaches 1110, changes the screen and already lowers the opacity to 0.8; the
// fourteenth reaches 0 and the fifteenth destroys the object.
void CircleTransition::step() {
  if (Raggio < kCovered) Raggio += kGrowth;
  if (Raggio < kCovered) return;
  if (!Passato && style_.changesScreen) changeOnce(Passato, Stanza);
  // changeOnce() has already set Passato for circles that change the screen, so covered() is
  // reached only by the others.
  if (!Passato) {
    Passato = 1;  // the members that change no screen pass the same point once
    covered();
  }
  if (AlfaCerchio > 0) AlfaCerchio = lower(AlfaCerchio, style_.fade);
  else destroy();
}

void CircleTransition::drawGui(Renderer& r) {
  r.drawCircle(x, y, drawnRadius(g(), Raggio), ColoreCerchio, AlfaCerchio);
  if (style_.paintsSide) paintSideWhite(g(), r);
}

OBJ_ANIMA_MENU::OBJ_ANIMA_MENU() : CircleTransition({.fade = 0.1f}) {}
OBJ_ANIMA_RIPPLE_SINISTRA::OBJ_ANIMA_RIPPLE_SINISTRA() : CircleTransition({.fade = 0.2f, .paintsSide = true}) {}
OBJ_ANIMA_RIPPLE_START::OBJ_ANIMA_RIPPLE_START() : CircleTransition({.fade = 0.2f}) {}
OBJ_ANIMA_RIPPLE_SCRIPT::OBJ_ANIMA_RIPPLE_SCRIPT() : CircleTransition({.fade = 0.2f, .changesScreen = false}) {}

// The fields are set after creation, so "SUBITO" is read one frame later.
void OBJ_ANIMA_RIPPLE_SCRIPT::began() { setTimer(kScriptTimer, 1); }

// "SUBITO" runs the routine one frame after creation, while the circle is still growing; "POI"
// waits for covered(). Any other text runs nothing.
void OBJ_ANIMA_RIPPLE_SCRIPT::timer(int n) {
  if (n == kScriptTimer && QuandoScripto == "SUBITO") app().routines().run(Script, app(), this);
}

void OBJ_ANIMA_RIPPLE_SCRIPT::covered() {
  if (QuandoScripto == "POI") app().routines().run(Script, app(), this);
}

// Fades while it grows and changes no screen. From radius 0 it is destroyed on the tenth step,
// after nine fades that take 0.36 off the opacity.
void OBJ_ANIMAZIONE_CHALLANGE::step() {
  Raggio += kGrowth;
  if (Raggio >= kCovered) {
    destroy();
    return;
  }
  AlfaCerchio = lower(AlfaCerchio, 0.04f);
}

void OBJ_ANIMAZIONE_CHALLANGE::drawGui(Renderer& r) {
  r.drawCircle(x, y, drawnRadius(g(), Raggio), kit::kTealOverlay, AlfaCerchio);
}

void OBJ_ANIMA_RIPPLE_OVERLAY::step() {
  if (Raggio < kCovered) Raggio += kGrowth;
  // From radius 0 the ninth step gives 999 and passes this test; launched_ keeps later steps from
  // creating a second overlay. The change to ROOM_ANTEPRIMA is made by that overlay, not by this
  // circle.
  if (Raggio > 900 && !launched_) {
    launched_ = true;
    const Point p = touchPoint(app());
    auto* o = runtime().create<OBJ_ANIMA_OVERLAY>(p.x, p.y);
    o->Stanza = ROOM_ANTEPRIMA;
  }
}

void OBJ_ANIMA_RIPPLE_OVERLAY::drawGui(Renderer& r) {
  r.drawCircle(x, y, drawnRadius(g(), Raggio), ColoreCerchio, AlfaCerchio);
  paintSideWhite(g(), r);
}

// ---- overlay ----

void OBJ_ANIMA_OVERLAY::step() {
  // Each step takes off half of the remaining inset, and once the speed falls to 1 it stays there,
  // so the end is reached instead of being halved forever. An inset of 100 goes 50, 25, 12.5,
  // 6.25, 3.125 and is under the limit of 4 after five steps.
  speedX_ = speedX_ > 1 ? insetX_ / 2 : 1;
  speedY_ = speedY_ > 1 ? insetY_ / 2 : 1;
  if (!leaving_) {
    tint_ = raise(tint_, 0.2f);
    card_ = raise(card_, 0.2f);
  }
  if (insetX_ > 0) insetX_ = std::max(0.0f, insetX_ - speedX_);
  if (insetY_ > 0) insetY_ = std::max(0.0f, insetY_ - speedY_);
  // The screen changes only when tint and card are both opaque and the card is nearly full size,
  // so the swap is hidden.
  if (!Passato && tint_ >= 1 && card_ >= 1 && insetX_ < 4 && insetY_ < 4) {
    changeOnce(Passato, Stanza);
    leaving_ = true;
  }
  if (!leaving_) return;
  // The tint goes at once after the change, leaving only the white card to fade over the new
  // screen.
  tint_ = 0;
  if (card_ > 0) card_ = lower(card_, 0.2f);
  else destroy();
}

void OBJ_ANIMA_OVERLAY::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.Larghezza), h = static_cast<float>(gl.Altezza);
  if (tint_ > 0) r.drawRect(0, 0, w, h, ColoreOverlay, tint_);
  if (card_ <= 0) return;
  // Half the inset moves the near edge while the whole inset comes off the size, so the card grows
  // evenly around its centre. At full size it keeps 40 free above and below.
  const float cx = w / 2 - static_cast<float>(gl.GlobalMezzoOverlay) + insetX_ / 2;
  const float cy = 40 + insetY_ / 2;
  const float cw = static_cast<float>(gl.GlobalOverlayW) - insetX_;
  const float ch = h - 80 - insetY_;
  r.drawRect(cx, cy, cx + cw, cy + ch, kWhite, card_);
}

// ---- back slides ----

void OBJ_ANIMA_BACK::began() {
  arrow_ = backArrowSprite(app());
}

float OBJ_ANIMA_BACK::width() const { return static_cast<float>(wide() ? g().Larghezza : g().AreaSinistra); }

// The panel becomes opaque in four steps of 0.25, and the fourth also changes the screen and
// starts the slide. With a width of 720 and panelX_ at 0, eleven moves of 71 reach 781 and end it.
void OBJ_ANIMA_BACK::step() {
  panelAlpha_ = raise(panelAlpha_, 0.25f);
  if (panelAlpha_ < 1) return;
  changeOnce(Passato, Stanza);
  const float edge = width();
  if (panelX_ < edge) panelX_ += 71;
  if (panelX_ >= edge) destroy();
}

void OBJ_ANIMA_BACK::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = width(), h = static_cast<float>(gl.Altezza), hh = static_cast<float>(gl.HeaderH);
  const float px = panelX_;
  r.drawRect(px, 0, px + w, h, ColoreRettangolo, panelAlpha_);
  static constexpr float kShadow[4] = {0.4f, 0.3f, 0.2f, 0.1f};
  // Four one-unit strips left of the panel, weaker the further out they lie, make its trailing
  // shadow.
  for (int i = 0; i < 4; ++i) r.drawRect(px - 1 - i, 0, px - i, h, kBlack, kShadow[i]);
  // The header strip does not use panelAlpha_, so it does not fade in with the panel.
  r.drawRect(px, kit::kTopBar, px + w, kit::kTopBar + hh, ColoreRettangolo);
  r.drawRect(px, kit::kTopBar, px + hh, kit::kTopBar + hh, kWhite, 0.3f);
  kit::drawCentred(app(), r, arrow_, px + hh / 2, kit::kTopBar + hh / 2, 0, 0, kWhite);
  r.drawText(px + hh + 10, kit::kTopBar + hh / 2, TestoHeader,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .valign = VAlign::Middle});
  // Painted last, so that a panel as wide as the column disappears behind the side area as it
  // slides right.
  if (!wide()) paintSideWhite(gl, r);
}

// ---- card expansions ----

void OBJ_ANIMA_AREA_SINISTRA::began() {
  // y is the seam of the card: 150 of colour above it and 100 of white body below. Both parts
  // travel to line_, the foot of the header band, in about seven steps: from 500 to 150 the speed
  // is 50. A card that starts less than 30 below the line never recolours the header.
  const AppGlobals& gl = g();
  left_ = 25;
  right_ = static_cast<float>(gl.AreaSinistra) - 25;
  colourTop_ = y - 150;
  colourBottom_ = y;
  bodyTop_ = y;
  bodyBottom_ = y + 100;
  line_ = static_cast<float>(kit::contentTop(gl));
  speed_ = (y - line_) / 7;
  mayRecolour_ = y >= line_ + 30;
  colourFade_ = 0;
}

void OBJ_ANIMA_AREA_SINISTRA::step() {
  AppGlobals& gl = g();
  picture_ = lower(picture_, 0.2f);
  colourFade_ = raise(colourFade_, 0.2f);
  // The sides open by at least 6 a step, so a slow card still closes its margins of 25 in five
  // steps; a speed of 50 gives 12.5 and needs two.
  const float widen = speed_ >= 24 ? speed_ / 4 : 6;
  left_ = std::max(0.0f, left_ - widen);
  right_ = std::min(static_cast<float>(gl.AreaSinistra), right_ + widen);
  if (colourBottom_ > line_) {
    colourTop_ -= speed_;
    colourBottom_ -= speed_;
  }
  // The flag is set on the step after the body arrives, not on the arrival itself. The screen
  // change below waits for this flag and for bottomReached_.
  if (!lineReached_) {
    if (bodyTop_ > line_) bodyTop_ -= speed_;
    else lineReached_ = true;
  }
  if (!bottomReached_) {
    if (bodyBottom_ <= gl.Altezza) bodyBottom_ += 66;
    else bottomReached_ = true;
  }
  // The shared header colour changes when the coloured block is within 30 of its place, so the top
  // bar turns to the card's colour as the block arrives.
  if (mayRecolour_ && !recoloured_ && colourBottom_ - line_ <= 30) {
    recoloured_ = true;
    gl.ColoreHeader = ColoreRettangoloA;
  }
  if (!lineReached_ || !bottomReached_) return;
  changeOnce(Passato, Stanza);
  // Fading starts in the same step as the change, and the object goes in the step that reaches 0.
  white_ = lower(white_, 0.2f);
  if (white_ <= 0) destroy();
}

void OBJ_ANIMA_AREA_SINISTRA::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float area = static_cast<float>(gl.AreaSinistra), hh = static_cast<float>(gl.HeaderH);
  // The small card begins white and the colour fades in over it; the large one is coloured from
  // the start.
  if (small()) {
    r.drawRect(left_, colourTop_, right_, colourBottom_, kWhite, white_);
    r.drawRect(left_, colourTop_, right_, colourBottom_, ColoreRettangoloA, colourFade_);
  } else {
    r.drawRect(left_, colourTop_, right_, colourBottom_, ColoreRettangoloA, white_);
  }
  r.drawRect(left_, bodyTop_, right_, bodyBottom_, kWhite, white_);
  if (!small() && picture_ > 0) {
    const float px = area - 65, py = colourBottom_ - 39;
    r.drawCircle(px, py, 30, kWhite, picture_);
    kit::drawCentred(app(), r, kit::kSprPlay, px, py, 24, 0, kit::kGrigio, picture_);
    if (!SpriteProgramma.empty())
      kit::drawCentred(app(), r, SpriteProgramma, 25 + (area - 50) / 2, colourBottom_ - 75, 0, 0, kWhite, picture_);
    r.drawText(45, bodyTop_ + 21, TestoPrincipale,
               TextStyle{.font = "OpenSans24bold", .color = kBlack, .alpha = picture_, .scale = 0.8f});
    r.drawText(area - 35, bodyTop_ + 70, SottoTesto,
               TextStyle{.font = "OpenSans18", .color = kit::kVerdeScuro, .alpha = picture_, .halign = HAlign::Right,
                         .scale = 0.7f});
  }
  // Once recoloured, the header band is painted solid, without white_, so it stays while the card
  // fades.
  if (recoloured_) r.drawRect(0, kit::kTopBar, area, kit::kTopBar + hh, ColoreRettangoloA);
  paintSideWhite(gl, r, kit::kTopBar);
}

// ---- wipes ----

void POPOUT::step() {
  // The white sheet moves right and uncovers the screen from the left. From 0 on a width of 720,
  // the seventh step reaches 833 and removes it.
  x += 119;
  if (x > g().Larghezza) destroy();
}

void POPOUT::drawGui(Renderer& r) {
  r.drawSpriteStretched(kit::kSprPixel, 0, x, 0, static_cast<float>(g().Larghezza), static_cast<float>(g().Altezza));
}

// Larghezza is this object's own growing width here, not the screen width in g().
void OBJ_QUINTAX::step() { Larghezza += 71; }

void OBJ_QUINTAX::drawGui(Renderer& r) {
  r.drawRect(0, 0, Larghezza, static_cast<float>(g().Altezza), kit::kVerdeBarra);
}

// ---- launchers ----

namespace {

// T must have Stanza and ColoreCerchio. Both are set after creation, so began() cannot use them.
template <class T>
T* circleAt(App& app, Point p, ScreenId screen, Color colour) {
  auto* t = app.runtime().create<T>(p.x, p.y);
  t->Stanza = screen;
  t->ColoreCerchio = colour;
  return t;
}

template <class T>
T* backSlide(App& app, ScreenId screen, Color colour, std::string_view title) {
  // Clears the stored scroll position, so a screen that reads it opens at its top.
  app.globals().GlobalYview = 0;
  auto* t = app.runtime().create<T>(0, 0);
  t->Stanza = screen;
  t->ColoreRettangolo = colour;
  // Copied into a string because the text behind the view may not last as long as the slide.
  t->TestoHeader = std::string(title);
  return t;
}

}  // namespace

// Differs from startMenuCircle() only in clearing the stored scroll position first.
OBJ_ANIMA_MENU* SCR_MENU_TOUCH(App& app, ScreenId screen, Color colour) {
  app.globals().GlobalYview = 0;
  return startMenuCircle(app, screen, colour);
}

OBJ_ANIMA_MENU* startMenuCircle(App& app, ScreenId screen, Color colour) {
  return circleAt<OBJ_ANIMA_MENU>(app, touchPoint(app), screen, colour);
}

OBJ_ANIMA_BACK* SCR_ANIMA_BACK(App& app, ScreenId screen, Color colour, std::string_view title) {
  return backSlide<OBJ_ANIMA_BACK>(app, screen, colour, title);
}

OBJ_ANIMA_BACK_BIG* SCR_ANIMA_BACK_BIG(App& app, ScreenId screen, Color colour, std::string_view title) {
  return backSlide<OBJ_ANIMA_BACK_BIG>(app, screen, colour, title);
}

// Leaves GlobalYview alone, so a caller can store its scroll position just before the ripple, as
// the test list's rows do.
OBJ_ANIMA_RIPPLE_START* SCR_RIPPLE_TOUCH_START(App& app, ScreenId screen, Color colour) {
  return circleAt<OBJ_ANIMA_RIPPLE_START>(app, touchPoint(app), screen, colour);
}

OBJ_ANIMA_RIPPLE_START* SCR_RIPPLE_TOUCH_ALLENAMENTO(App& app, ScreenId screen, Color colour) {
  const AppGlobals& g = app.globals();
  // Grows from the middle of the screen instead of from the touch.
  const Point centre{static_cast<float>(g.Larghezza / 2), static_cast<float>(g.Altezza / 2)};
  return circleAt<OBJ_ANIMA_RIPPLE_START>(app, centre, screen, colour);
}

OBJ_ANIMA_RIPPLE_SINISTRA* SCR_RIPPLE_TOUCH_SINISTRA(App& app, ScreenId screen, Color colour) {
  return circleAt<OBJ_ANIMA_RIPPLE_SINISTRA>(app, touchPoint(app), screen, colour);
}

OBJ_ANIMA_OVERLAY* SCR_OVERLAY_TOUCH(App& app, ScreenId screen, Color colour) {
  const Point p = touchPoint(app);
  auto* t = app.runtime().create<OBJ_ANIMA_OVERLAY>(p.x, p.y);
  t->ColoreOverlay = colour;
  t->Stanza = screen;
  return t;
}

OBJ_ANIMA_RIPPLE_SCRIPT* SCR_TRANS_RIPPLE_SCRIPT(App& app, int routineNumber, Color colour, int depth) {
  (void)depth;  // has no effect
  const Point p = touchPoint(app);
  auto* t = app.runtime().create<OBJ_ANIMA_RIPPLE_SCRIPT>(p.x, p.y);
  t->ColoreCerchio = colour;
  t->Script = routineNumber;
  // Must be set before the one-frame timer from began() fires, as must Script, because timer()
  // reads both.
  t->QuandoScripto = "SUBITO";
  return t;
}
