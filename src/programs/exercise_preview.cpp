/*
 * Resolves one exercise into stored texts, an animation and clip buttons when the screen is
 * created; the drawing and touch methods then work from that stored state. The subclass supplies
 * the exercise id and the kind, which decides the extra name button and whether other sounds are
 * stopped. Title and text scroll with the page, while the panel and buttons are kept in screen
 * space. A press only dims a button; its clip plays on release.
 */
#include "programs/exercise_preview.h"

#include "core/analytics.h"
#include "core/build_settings.h"
#include "engine/hit_rect.h"
#include "kit/list_rows.h"
#include "kit/scrollers.h"
#include "kit/obj_animazione.h"
#include "kit/style.h"
#include "services/exercise_catalogue.h"
#include "services/program_files.h"

namespace {
// Lower part of the content: 40 + 15 + 50 + 25 under the text, plus the 15 between title and text.
constexpr double kContentBase = 495;

TextStyle previewText(Color c, float wrap) {
  return TextStyle{.font = "OpenSans18", .color = c, .wrapWidth = wrap, .lineSep = ExercisePreview::kLineSep};
}
}  // namespace

// The text starts 40 inside the card, so 80 less than the overlay leaves the same margin on the
// right. Measuring and drawing both use this width; if they differed, the stored heights would not
// match the text on screen.
float ExercisePreview::wrap() const { return static_cast<float>(g().GlobalOverlayW - 80); }

void ExercisePreview::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  App& a = app();

  // ---- the exercise ----
  gl.GlobalIdEsercizio = rowExerciseId();
  // A reference to the global, not a copy: assigning GlobalIdEsercizio before the end of this
  // method would change the sprite and clip names built below.
  const std::string& id = gl.GlobalIdEsercizio;
  const ExerciseText ex = readExerciseText(a, id, gl.GlobalLingua, kPreviewTextDefaults);
  gl.Respiro = ex.Respiro;
  title_ = ex.Nome;
  text_ = ex.Descrizione + " " + ex.Consigli;

  // ---- the animation, timed so it counts nothing aloud ----
  const float centre = static_cast<float>(gl.Larghezza / 2);
  // The pointer stays null when no animation is made, and the rest of the screen is still built.
  if ((animation_ = createExerciseAnimation(a, ex.Animazione, centre, kPanelTop + kPanelH / 2, -1))) {
    ExerciseAnimation& an = *animation_;
    an.xscale = an.yscale = 1;  // the panel's size, smaller than the player's
    an.sprite = "SPR_E" + id + (ex.split() ? "_ESECUZIONE_DX" : "_ESECUZIONE");
    if (ex.split()) an.lato = "dx";
    an.ContrazioneInizio = ex.SecondiContraiInizio;
    an.ContrazioneFine = ex.SecondiContraiFine;
    an.TipoRespiro = gl.Respiro;
    an.OrdineRespiro = ex.OrdineRespiro;
  }

  // ---- heights, frame, tall-screen rule ----
  Renderer& m = a.renderer();
  titleH_ = m.textHeight(title_, previewText(kit::kVerdeScuro, wrap()));
  contentH_ = kContentBase + titleH_ + m.textHeight(text_, previewText(kBlack, wrap()));
  rt.camera().y = 0;
  FrameParts parts;
  parts.frame = gl.ColoreHeader;
  buildOverlayFrame(parts);
  rt.setRoomBackground(rt.currentRoom(), kSfondo);  // after the frame, which sets its own
  applyTallScreenRule(*this, contentH_);

  // ---- clip buttons: only those whose clip exists, with no gaps ----
  const std::string base = "SOU_E" + id + "_", lang = "_" + std::string(linguaCode(gl.GlobalLingua));
  std::vector<std::string> clips = {base + "SENONCELAFAI" + lang, base + "CONSIGLIO_A" + lang,
                                    base + "CONSIGLIO_B" + lang};
  if (kind_.nameClip) clips.push_back(base + "NOME" + lang);
  const float bx = centre - static_cast<float>(gl.GlobalMezzoOverlay) + 10;
  for (std::string& clip : clips) {
    // The position comes from the buttons kept so far, not from the loop index: if the first clip
    // is missing, the second sits at 60 and the third at 120.
    if (!a.assets().isSound(clip)) continue;
    const float by = kButtonTop + kButtonStep * static_cast<float>(buttons_.size());
    buttons_.push_back(ClipButton{std::move(clip), bx, by, 1});
  }
  SCR_ANALYTICS_SCREEN_VIEW(a);
}

// Buttons are stored in screen space and touches arrive in room space, so the camera's y is added:
// scrolled by 200, a button at 60 is hit from 260. The result points into the vector, which is
// filled only in create; it is null when no button is hit.
ExercisePreview::ClipButton* ExercisePreview::buttonAt(float px, float py) {
  const float camY = runtime().camera().y;
  for (ClipButton& b : buttons_)
    if (HitRect::ofSize(b.x, camY + b.y, kButtonSize, kButtonSize).contains(px, py)) return &b;
  return nullptr;
}

void ExercisePreview::globalPress(float px, float py) {
  if (!inputOpen(g())) return;
  if (ClipButton* b = buttonAt(px, py)) b->alpha = 0.7f;
}

void ExercisePreview::touchCancel() {
  for (ClipButton& b : buttons_) b.alpha = 1;
}

void ExercisePreview::globalRelease(float px, float py) {
  // Runs before the input check, so a dimmed button recovers even if input closed during the
  // press. The clip that plays is the one under the release, whichever button was pressed.
  touchCancel();
  if (!inputOpen(g())) return;
  ClipButton* b = buttonAt(px, py);
  if (!b) return;
  AudioPlayer& audio = app().audio();
  if (kind_.silenceFirst) audio.stopAll();
  audio.play(b->clip, 1, false);
}

void ExercisePreview::draw(Renderer& r) {
  const float x = card().left + 40;
  r.drawText(x, kTitleTop, title_, previewText(kit::kVerdeScuro, wrap()));
  r.drawText(x, kTitleTop + titleH_ + 15, text_, previewText(kBlack, wrap()));
}

void ExercisePreview::drawGui(Renderer& r) {
  const OverlayCard c = card();
  r.drawRect(c.left, kPanelTop, c.left + static_cast<float>(g().GlobalOverlayW), kPanelTop + kPanelH, kWhite);
  for (const ClipButton& b : buttons_) {
    r.drawRect(b.x, b.y, b.x + kButtonSize, b.y + kButtonSize, kit::kGrigioSfondo, b.alpha);
    r.drawSpriteStretched(kSprPulsanteAudio, 0, b.x, b.y, kButtonSize, kButtonSize, kWhite, b.alpha);
  }
}

std::string OBJ_ANTEPRIMA::rowExerciseId() {
  const AppGlobals& gl = g();
  const ProgramDay day = readProgramDay(app(), gl.GlobalProgrammaCorrente, gl.GlobalGiornoCorrente);
  const int n = gl.GlobalNumeroEsercizio;
  // Rows count from 1: with five exercises, 5 reads index 4, while 0 or 6 gives the id of a
  // default exercise instead of reading out of range.
  if (n < 1 || n > static_cast<int>(day.exercises.size())) return DayExercise{}.idFromNumber();
  return day.exercises[n - 1].idFromNumber();
}

std::string OBJ_ANTEPRIMA_ELENCO::rowExerciseId() { return catalogueExerciseId(app(), g().GlobalNumeroEsercizio); }
