/*
 * Runs the command bar of the workout screens and the two full-screen pages it opens, the leave
 * question and the pause page. A release is turned into screen coordinates and tested against the
 * same zones the drawing uses. Opening a page pauses the audio and deactivates the other objects;
 * closing it must undo both, unless the user leaves the workout, which stops the audio for good.
 * The sound toggles change flags in the app's globals, save them and start or stop the matching
 * sound.
 */
#include "player/obj_barra_comandi.h"

#include <limits>

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "core/stores.h"
#include "player/player_screen.h"
#include "kit/workout_audio.h"

namespace {

constexpr Color kGrigioBarra{240, 240, 240};
constexpr Color kGrigioTesto{60, 60, 60};
constexpr float kShadow[5] = {0.3f, 0.2f, 0.1f, 0.05f, 0.02f};
constexpr float kOverlayDepth = -1000;  // over the whole screen, under the transitions
constexpr float kBarDepth = -20;

// A quarter of the width, 20 from the right edge: on a 576 screen it runs from x 412 to 556.
HitRect stopZone(double w) {
  const float W = static_cast<float>(w);
  return {W - 20 - W / 4, OBJ_BARRA_COMANDI::kButtonTop, W - 20,
          OBJ_BARRA_COMANDI::kButtonTop + OBJ_BARRA_COMANDI::kButtonH};
}
// Also a quarter wide, ending 10 before the stop button: on a 576 screen from x 258 to 402.
HitRect pauseZone(double w) {
  const float W = static_cast<float>(w);
  return {W - 30 - W / 2, OBJ_BARRA_COMANDI::kButtonTop, W - 30 - W / 4,
          OBJ_BARRA_COMANDI::kButtonTop + OBJ_BARRA_COMANDI::kButtonH};
}

// The toggles' x ranges on the line y 974: music, breathing, voice, 73 apart from x 5. No
// screen is narrower than 576, so the pause button (from x 258) never reaches them.
constexpr float kToggleLeft = 5, kToggleStep = 73, kToggleW = 70;
// The toggles take every release below their line.
constexpr double kBelowEverything = std::numeric_limits<double>::infinity();

// Toggles 0, 1 and 2 start at x 5, 78 and 151, so the last one ends at 221.
float toggleX(int i) { return kToggleLeft + i * kToggleStep; }

void button(Renderer& r, const HitRect& z, Color c, std::string_view label) {
  r.drawRect(z.left, z.top, z.right, z.bottom, c);
  // Five one-pixel lines under the button fade from 0.3 to 0.02 opacity as its shadow; the half
  // pixel puts each line on the middle of its row.
  for (int i = 0; i < 5; ++i)
    r.drawLine(z.left, z.bottom + i + 0.5f, z.right, z.bottom + i + 0.5f, 1, kBlack, kShadow[i]);
  r.drawText((z.left + z.right) / 2, (z.top + z.bottom) / 2, label,
             TextStyle{.font = "OpenSans18bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}

HitRect centredButton(double w, float top) {
  const float cx = static_cast<float>(w / 2);
  return {cx - OBJ_VUOI_ABBANDONARE::kButtonW / 2, top, cx + OBJ_VUOI_ABBANDONARE::kButtonW / 2,
          top + OBJ_VUOI_ABBANDONARE::kButtonH};
}

}  // namespace

// ---- texts ----

TxtBarraComandi SCR_TXT_BARRA_COMANDI(std::string_view lingua) {
  // Spanish has no texts of its own here and gets the English ones, unlike the leave question.
  if (lingua == "it") return {"ESCI", "PAUSA", "START"};
  return {"EXIT", "PAUSE", "START"};
}

TxtVuoiAbbandonare SCR_TXT_VUOI_ABBANDONARE(std::string_view lingua) {
  if (lingua == "it") return {"Vuoi abbandonare l'allenamento?", "NO", "SI"};
  if (lingua == "es") return {"¿Quieres abandonar el entrenamiento?", "NO", "SI"};
  return {"Do you want to leave this workout?", "NO", "YES"};
}

TxtAnnulla SCR_TXT_ANNULLA(std::string_view lingua) {
  (void)lingua;
  return {"Stop", "Pause"};
}

TxtItemAbbandona SCR_TXT_ITEM_ABBANDONA(std::string_view lingua) {
  if (lingua == "it") return {"Abbandona"};
  if (lingua == "es") return {"Abandona"};
  return {"Leave"};
}

// ---- command bar ----

void OBJ_BARRA_COMANDI::create() {
  depth = static_cast<int>(kBarDepth);
  screen_ = runtime().currentRoomName();
  txt_ = SCR_TXT_BARRA_COMANDI(g().GlobalLingua);
}

// On this screen the toggles are neither drawn nor answer releases; globalRelease and drawGui both
// ask here, so the two stay in step.
bool OBJ_BARRA_COMANDI::onGetReady() const { return screen_ == "ROOM_PREPARATI"; }

void OBJ_BARRA_COMANDI::globalRelease(float x, float y) {
  if (runtime().find<OBJ_VUOI_ABBANDONARE>()) return;  // the question answers for itself
  Runtime& rt = runtime();
  const float sx = x - rt.camera().x, sy = y - rt.camera().y;
  const double w = g().Larghezza;
  if (stopZone(w).contains(sx, sy)) {
    app().audio().pauseAll();
    // The bar itself stays active because its backRelease answers the question for the back key;
    // that is why globalRelease first checks whether the question is open. The question is created
    // after this call, so it is not deactivated with the rest.
    rt.deactivateAllExcept({this});
    rt.create<OBJ_VUOI_ABBANDONARE>(0, 0, static_cast<int>(kOverlayDepth));
    return;
  }
  if (pauseZone(w).contains(sx, sy)) {
    // Attesa -1 is the state in which drawGui labels this button START. A release then stops the
    // sound and sets PASSAGGIO to 1 on the player screen, the sign on which ExecutionScreen ends
    // its exercise. In any other state the button pauses, and the pause page deactivates the other
    // objects in its own create.
    if (Attesa != -1) {
      app().audio().pauseAll();
      rt.create<OBJ_PAUSA_RESTART>(0, 0, static_cast<int>(kOverlayDepth));
    } else {
      app().audio().stopAll();
      if (auto* screen = rt.find<PlayerScreen>()) screen->PASSAGGIO = 1;
    }
    return;
  }
  if (onGetReady()) return;
  for (int i = 0; i < 3; ++i) {
    // The ranges are 70 wide and 73 apart, so they do not overlap and one release changes at most
    // one toggle.
    if (!HitRect{toggleX(i), kToggleZone, toggleX(i) + kToggleW, kBelowEverything}.contains(sx, sy)) continue;
    if (i == 0) toggleMusic();
    else if (i == 1) toggleBreathing();
    else toggleVoice();
  }
}

void OBJ_BARRA_COMANDI::toggleMusic() {
  AppGlobals& gl = g();
  WorkoutAudio a(app());
  if (gl.StatoMusica == 1) {
    a.stopMusic();
    gl.StatoMusica = 0;
  } else {
    gl.StatoMusica = 1;
    a.startMusic(player::kPrioritaMusicaComandi);
  }
  (void)writeSetting(app(), SettingsFile::kInfoBase, "StatoMusica", gl.StatoMusica);  // this workout follows the tap either way
}

void OBJ_BARRA_COMANDI::toggleBreathing() {
  AppGlobals& gl = g();
  WorkoutAudio a(app());
  // A stored value other than 1 counts as off, so the first tap turns it to 1. The flag changes
  // before the sound does, and the test below reads the new value.
  gl.StatoRespiro = gl.StatoRespiro == 1 ? 0 : 1;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "StatoRespiro", gl.StatoRespiro);  // this workout follows the tap either way
  if (gl.StatoRespiro == 0) a.stopBreathing();
  else a.keepBreathingLoop(gl.Respiro);  // the animation keeps it going from then on
}

// Switching the voice on just sets the flag and plays nothing here. Switching it off silences
// everything through stopAll, music included, which is why the music is started again afterwards.
void OBJ_BARRA_COMANDI::toggleVoice() {
  AppGlobals& gl = g();
  gl.StatoVoce = gl.StatoVoce == 1 ? 0 : 1;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "StatoVoce", gl.StatoVoce);  // this workout follows the tap either way
  if (gl.StatoVoce == 1) return;
  app().audio().stopAll();
  WorkoutAudio(app()).startMusic(player::kPrioritaMusicaComandi);
}

// The back key counts as NO while the question is open; otherwise the bar does nothing with it.
void OBJ_BARRA_COMANDI::backRelease() {
  if (auto* q = runtime().find<OBJ_VUOI_ABBANDONARE>()) q->answerNo();
}

void OBJ_BARRA_COMANDI::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza);
  r.drawRect(0, kTop, W, static_cast<float>(gl.Altezza), kGrigioBarra);
  r.drawLine(0, kTop + 0.5f, W, kTop + 0.5f, 1, kit::kGrigioRiga);
  button(r, stopZone(gl.Larghezza), kit::kRosa, txt_.TxtStop);
  // Tests Attesa just as globalRelease does; change one without the other and the label no longer
  // tells what the button does.
  if (Attesa == -1) button(r, pauseZone(gl.Larghezza), kit::kVerdeBarra, txt_.TxtStart);
  else button(r, pauseZone(gl.Larghezza), kit::kGialloAmbra, txt_.TxtPausa);
  if (onGetReady()) return;
  const char* icons[3] = {gl.StatoMusica == 1 ? "SPR_MUSIC_ON" : "SPR_MUSIC_OFF",
                          gl.StatoRespiro == 1 ? "SPR_RESPIRO_ON" : "SPR_RESPIRO_OFF",
                          gl.StatoVoce == 1 ? "SPR_VOCE_ON" : "SPR_VOCE_OFF"};
  // The toggle pictures have their origin at the middle of their left edge.
  for (int i = 0; i < 3; ++i)
    if (app().assets().isSprite(icons[i])) r.drawSprite(icons[i], 0, toggleX(i), kToggleLine);
}

// ---- leave question ----

void OBJ_VUOI_ABBANDONARE::create() {
  runtime().camera().y = 0;
  txt_ = SCR_TXT_VUOI_ABBANDONARE(g().GlobalLingua);
  // The column stays narrow; a word longer than it ("entrenamiento?") shrinks the question
  // rather than being cut in two.
  domandaScale_ = kit::shrinkToFit(app().renderer(), txt_.TxtDomanda, domandaStyle(1), kDomandaW, 0.5f, true);
}

TextStyle OBJ_VUOI_ABBANDONARE::domandaStyle(float scale) {
  return TextStyle{.font = "OpenSans24", .color = kGrigioTesto, .halign = HAlign::Center, .valign = VAlign::Middle,
                   .wrapWidth = kDomandaW / scale, .scale = scale};
}

// A release outside both buttons leaves the question open.
void OBJ_VUOI_ABBANDONARE::globalRelease(float x, float y) {
  const float sx = x - runtime().camera().x, sy = y - runtime().camera().y;
  if (centredButton(g().Larghezza, kNoTop).contains(sx, sy)) answerNo();
  else if (centredButton(g().Larghezza, kSiTop).contains(sx, sy)) answerYes();
}

// Undoes what the stop button did: the objects wake, the paused audio goes on and the question
// removes itself. Both the NO button and the back key end here.
void OBJ_VUOI_ABBANDONARE::answerNo() {
  runtime().activateAll();
  app().audio().resumeAll();
  destroy();
}

// The exercise and circuit counters go back to 1, so the abandoned workout leaves no position
// behind. The audio, paused until now, is stopped rather than resumed before the room changes.
void OBJ_VUOI_ABBANDONARE::answerYes() {
  AppGlobals& gl = g();
  gl.GlobalNumeroEsercizio = 1;
  gl.GlobalCicloCorrente = 1;
  app().audio().stopAll();
  runtime().activateAll();  // the objects that outlive the screen see it end
  runtime().gotoRoom(gl.StanzaPrecedente);
}

void OBJ_VUOI_ABBANDONARE::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza), H = static_cast<float>(gl.Altezza);
  r.drawRect(0, 0, W, H, kWhite);
  r.drawText(W / 2, H / 4 + 60, txt_.TxtDomanda, domandaStyle(domandaScale_));
  button(r, centredButton(gl.Larghezza, kNoTop), kit::kVerdeBarra, txt_.TxtNo);
  button(r, centredButton(gl.Larghezza, kSiTop), kit::kRosa, txt_.TxtSi);
}

// ---- pause page ----

void OBJ_PAUSA_RESTART::create() { runtime().deactivateAllExcept({this}); }

// The position does not matter: a release anywhere on the page resumes the workout, in the same
// order as answerNo.
void OBJ_PAUSA_RESTART::globalRelease(float x, float y) {
  (void)x;
  (void)y;
  runtime().activateAll();
  app().audio().resumeAll();
  destroy();
}

void OBJ_PAUSA_RESTART::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float W = static_cast<float>(gl.Larghezza), H = static_cast<float>(gl.Altezza);
  // The header colour fills the screen, and the play symbol is given the same colour, so it looks
  // cut out of the circle.
  r.drawRect(0, 0, W, H, gl.ColoreHeader);
  kit::drawCentred(app(), r, "SPR_CERCHIO_PULITO", W / 2, H / 2, 200);
  kit::drawCentred(app(), r, kit::kSprPlay, W / 2 + 6, H / 2, 90, 0, gl.ColoreHeader);
}

void registerCommandBar(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_BARRA_COMANDI, OBJ_VUOI_ABBANDONARE, OBJ_PAUSA_RESTART>();
}
