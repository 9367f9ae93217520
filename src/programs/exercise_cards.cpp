/*
 * Draws the cards of the day pages and turns taps on them into the next screen. An exercise card
 * stores its exercise and the scroll in the globals, then opens a preview through an overlay
 * placed at the touch point. The placard works out its geometry once its creator has filled in the
 * fields, accepts one tap and runs the routine whose number it holds, with routineArgs() supplying
 * screen and colour. The tip is for reading alone. Two start functions lead straight to the
 * get-ready screen at exercise 1.
 */
#include "programs/exercise_cards.h"

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "platform/numbers.h"
#include "services/program_files.h"

TxtItemAnteprima SCR_TXT_ITEM_ANTEPRIMA(std::string_view lingua) {
  if (lingua == "it") return {"Esercizio", "anteprima"};
  if (lingua == "es") return {"Ejercicio", "avance"};
  return {"Exercise", "preview"};
}

// ---- ExerciseCard ----

void ExerciseCard::create() {
  // createCards() places cards at x = 25, so 50 less than the column leaves equal margins on both
  // sides.
  width = g().AreaSinistra - 50;
  txt_ = SCR_TXT_ITEM_ANTEPRIMA(g().GlobalLingua);
}

void ExerciseCard::globalRelease(float px, float py) {
  AppGlobals& gl = g();
  if (!inputOpen(gl) || !HitRect::holdingTopLeftOfSize(x, y, width, height).contains(px, py)) return;
  const Camera& cam = runtime().camera();
  // Below the top bar and header, above the bar at the bottom of the column.
  if (!ContentBand{cam.y + kit::contentTop(gl) + 30, cam.y + gl.Altezza - BarraSottoH}.contains(py)) return;
  // Stored before the overlay is made, for the screens that follow; the day screen restores
  // GlobalYview when it is built again.
  gl.GlobalIdEsercizio = IdEsercizio;
  gl.GlobalNumeroEsercizio = NumeroEsercizio;
  gl.GlobalYview = cam.y;
  // The touch arrives in room coordinates and the overlay is placed relative to the view, so the
  // camera is taken off.
  auto* t = runtime().create<OBJ_ANIMA_OVERLAY>(px - cam.x, py - cam.y);
  t->ColoreOverlay = gl.ColoreHeader;
  t->Stanza = preview_;
}

void OBJ_ITEM_ANTEPRIMA::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  drawCardPlate(r, x, y, w, h);
  if (NumeroEsercizio == 0) return;
  // The label is rebuilt when the number changes, not on each draw.
  if (labelFor_ != NumeroEsercizio) {
    label_ = txt_.TxtEsercizio + " " + std::to_string(NumeroEsercizio);
    labelFor_ = NumeroEsercizio;
  }
  const float right = x + w - 20;
  r.drawText(right, y + 11, label_,
             TextStyle{.font = "OpenSans18", .color = kit::kBluApp, .halign = HAlign::Right});
  r.drawText(right, y + 40, txt_.TxtAnteprima,
             TextStyle{.font = "OpenSans14", .color = kit::kVerdeBarra, .halign = HAlign::Right});
  kit::drawCentred(app(), r, "SPR_ICO_LENTE", x + w - 41, y + h - 41, 0, 0, kit::kArgento);
}

// ---- OBJ_ITEM_ANTEPRIMA_ELENCO ----

void OBJ_ITEM_ANTEPRIMA_ELENCO::create() {
  // The base create() must still run: it sets the width and the texts.
  ExerciseCard::create();
  // IdEsercizio is filled in after creation, so reading the name has to wait for the timer.
  setTimer(kit::kSetupTimer, 1);
}

void OBJ_ITEM_ANTEPRIMA_ELENCO::timer(int n) {
  if (n != kit::kSetupTimer) return;
  nome_ = readExerciseText(app(), IdEsercizio, g().GlobalLingua, kPreviewTextDefaults).Nome;
  code_ = "E" + IdEsercizio;
}

void OBJ_ITEM_ANTEPRIMA_ELENCO::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  drawCardPlate(r, x, y, w, h);
  if (NumeroEsercizio == 0) return;
  r.drawText(x + w - 20, y + 11, nome_,
             TextStyle{.font = "OpenSans18",
                       .color = kit::kBluApp,
                       .halign = HAlign::Right,
                       .wrapWidth = w - 200,
                       .scale = 0.8f});
  r.drawText(
      x + 10, y + h - 30, code_,
      TextStyle{.font = "OpenSans18", .color = kit::kArgento, .valign = VAlign::Middle, .scale = 0.5f});
}

// ---- OBJ_ITEM_AVVISO ----

namespace {
// Shared by measure() and draw(): a font, wrap or line spacing changed for one alone would make
// the measured height wrong for the text shown.
TextStyle tipText(double areaSinistra) {
  return TextStyle{.font = "OpenSans18",
                   .color = kit::kGrigio,
                   .halign = HAlign::Left,
                   .valign = VAlign::Middle,
                   .wrapWidth = static_cast<float>(areaSinistra - 150),
                   .lineSep = static_cast<float>(OBJ_ITEM_AVVISO::kLineSep)};
}
}  // namespace

double OBJ_ITEM_AVVISO::measure(Renderer& r, std::string_view text, double areaSinistra) {
  return r.textHeight(text, tipText(areaSinistra));
}

void OBJ_ITEM_AVVISO::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.AreaSinistra - 50), h = static_cast<float>(height());
  drawCardPlate(r, x, y, w, h);
  r.drawCircle(x + 60, y + 58, 30, ColoreSfondoFrase, 0.8f);
  kit::drawCentred(app(), r, kit::kSprTick, x + 60, y + 58, 32);
  TextStyle s = tipText(gl.AreaSinistra);
  s.scale = 0.9f;
  r.drawText(x + 115, y + h / 2, FraseIntroduttiva, s);
}

// ---- OBJ_ITEM_NEUTRO_SCRIPT ----

namespace {
TextStyle placardText(double wrap) {
  return TextStyle{.font = "OpenSans14bold",
                   .color = kWhite,
                   .halign = HAlign::Center,
                   .valign = VAlign::Middle,
                   .wrapWidth = static_cast<float>(wrap),
                   .lineSep = static_cast<float>(OBJ_ITEM_NEUTRO_SCRIPT::kLineSep)};
}
}  // namespace

double OBJ_ITEM_NEUTRO_SCRIPT::measure(Renderer& r, std::string_view text, double areaSinistra) {
  return r.textHeight(text, placardText(areaSinistra - 160));
}

void OBJ_ITEM_NEUTRO_SCRIPT::create() {
  DeferredSetup::create();
  // Remembered from creation, so a later change of the global does not alter which program a tap
  // writes back.
  ProgrammaCorrente = g().GlobalProgrammaCorrente;
}

// Has to run after the creator has set AltezzaTesto. With y = 600 and a text of 60, the text's
// middle is 600 + 10 + 30 = 640 and the circle's 640 + 30 + 40 = 710. Until ready_ is set the
// placard neither draws nor takes taps.
void OBJ_ITEM_NEUTRO_SCRIPT::setup() {
  const double col = g().AreaSinistra;
  w_ = scalino() ? col : col - 50;
  textX_ = x + col / 2;
  textY_ = y + 10 + AltezzaTesto / 2;
  circleY_ = textY_ + AltezzaTesto / 2 + 40;
  ready_ = true;
}

RoutineArgs OBJ_ITEM_NEUTRO_SCRIPT::routineArgs(int) const {
  RoutineArgs a;
  a.screen = TargetRoom;
  a.colour = ColoreTransi;
  return a;
}

void OBJ_ITEM_NEUTRO_SCRIPT::globalRelease(float px, float py) {
  AppGlobals& gl = g();
  // A plate that is not docked ignores releases here, as does one already tapped.
  if (!scalino() || !ready_ || acted_ || !inputOpen(gl)) return;
  const Camera& cam = runtime().camera();
  const double roomH = runtime().roomHeight(), h = plateHeight();
  // A negative BarraRealeH means the bar is as high as AltraBarraH.
  const double bar = BarraRealeH < 0 ? AltraBarraH : BarraRealeH;
  // Where the plate rests at the end of the page, never on the bar below it nor on the side menu.
  if (!HitRect{cam.x, roomH - h - AltraBarraH, cam.x + gl.AreaSinistra, roomH - AltraBarraH}.contains(px, py))
    return;
  // With a room of 1500, a plate of 160 and AltraBarraH 100 the rectangle above spans 1240 to
  // 1400; scrolled to the end, a bar of 140 cuts it off at 1360.
  if (!(py < cam.y + gl.Altezza - bar)) return;
  acted_ = true;  // one tap, one start
  AlfaPlacca = 0.5;
  // START_RIPPLE begins the day already current at its first exercise; another script gets the
  // remembered program instead. Either global must be set before run().
  if (ScriptDaEseguire == routine::START_RIPPLE) {
    gl.GlobalNumeroEsercizio = 1;
  } else {
    gl.GlobalProgrammaCorrente = ProgrammaCorrente;
  }
  app().routines().run(ScriptDaEseguire, app(), this);
}

void OBJ_ITEM_NEUTRO_SCRIPT::draw(Renderer& r) {
  if (!ready_) return;
  const AppGlobals& gl = g();
  const float h = static_cast<float>(plateHeight()), w = static_cast<float>(w_);
  // The docked plate follows the camera and stays above the bar, while text and circle keep their
  // place on the page. Scrolling to the end brings them together.
  float top = y;
  if (scalino())
    top = runtime().camera().y + static_cast<float>(gl.Altezza) - h - static_cast<float>(AltraBarraH);
  r.drawRect(x, top, x + w, top + h, ColoreBlend, static_cast<float>(AlfaPlacca));
  const float tx = static_cast<float>(textX_);
  r.drawCircle(tx, static_cast<float>(circleY_), 22, kWhite);
  kit::drawCentred(app(), r, SpriteIcona, tx, static_cast<float>(circleY_), 26, -90, ColoreBlend);
  r.drawText(tx, static_cast<float>(textY_), TestoPrincipale, placardText(w_ - 110));
  if (!SottoTesto.empty())
    r.drawText(x + w - 10, top + h - 30, SottoTesto,
               TextStyle{.font = "OpenSans18",
                         .color = kit::kVerdeScuro,
                         .halign = HAlign::Right,
                         .valign = VAlign::Bottom,
                         .scale = 0.7f});
  if (scalino())
    drawShade(r, x, x + w, top + h, -1);
  else
    r.drawRect(x, top + h, x + w, top + h + 3, kit::kGrigioRiga);
}

// ---- the workout start ----

void SCR_START_ALLENAMENTO(App& app, Instance*) {
  app.globals().GlobalNumeroEsercizio = 1;
  SCR_RIPPLE_TOUCH_START(app, ROOM_PREPARATI, kit::kVerdeStart);
}

// Tests a strip 60 high, set in 10 from the column's sides and from the bottom of the view: for a
// view of 1280 at scroll 0, y from 1210 to 1270. True tells the caller that the release started
// the workout; on false nothing has been changed.
bool SCR_PREMI_START(App& app, float px, float py) {
  const Camera& cam = app.runtime().camera();
  const double col = app.globals().AreaSinistra;
  const HitRect bar{cam.x + 10, cam.y + cam.height - 70, cam.x + col - 10, cam.y + cam.height - 10};
  if (!bar.contains(px, py)) return false;
  app.globals().GlobalNumeroEsercizio = 1;
  SCR_RIPPLE_TOUCH_START(app, ROOM_PREPARATI, kit::kVerdeStart);
  return true;
}

void registerExerciseCards(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_ITEM_ANTEPRIMA, OBJ_ITEM_ANTEPRIMA_BIG, OBJ_ITEM_ANTEPRIMA_ELENCO, OBJ_ITEM_AVVISO,
                     OBJ_ITEM_NEUTRO_SCRIPT>();
  // Puts the function under a routine number, so a placard holding that number in ScriptDaEseguire
  // can run it.
  app.routines().add(routine::SCR_START_ALLENAMENTO, "SCR_START_ALLENAMENTO", SCR_START_ALLENAMENTO);
}
