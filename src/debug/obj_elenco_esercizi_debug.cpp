/*
 * Builds a scrolling page from the exercise catalogue: title strips, and cards whose buttons play
 * voice clips. The screen reads the rows, creates the objects down the QuiY cursor and takes the
 * page height from where the cursor ends. Each card then loads its own text and clips on a timer,
 * tests releases against its own buttons and plays through the shared audio player.
 */
#include "debug/obj_elenco_esercizi_debug.h"

#include "core/analytics.h"
#include "core/screen_table.h"
#include "engine/hit_rect.h"
#include "kit/cards.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "services/exercise_catalogue.h"
#include "services/program_files.h"

namespace {

constexpr float kBottomMargin = 60;
// The English clips of a card, in the order they stack.
constexpr const char* kTipi[] = {"SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B", "NOME"};
constexpr const char* kSprAudio = "SPR_VOCE_ON";

}  // namespace

// ---- OBJ_ELENCO_ESERCIZI_DEBUG ----

void OBJ_ELENCO_ESERCIZI_DEBUG::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  const TxtElencoEsercizi title = SCR_TXT_ELENCO_ESERCIZI(gl.GlobalLingua);
  txtRiposo_ = SCR_TXT_RIPOSO(gl.GlobalLingua);
  rt.camera().y = static_cast<float>(gl.GlobalYview);

  const ExerciseCatalogue cat = readExerciseCatalogue(app(), gl.GlobalLingua);
  gl.GlobalTotaleEsercizi = cat.GlobalTotaleEsercizi;
  gl.GlobalTitoloProgramma = title.TxtElencoEsercizi;
  NumeroElementi = cat.NumeroElementi;

  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);

  QuiY = kit::contentTop(gl) + 25;
  // This only changes what draw paints; the loop below still runs over whatever rows the catalogue
  // gave.
  riposo_ = gl.GlobalTotaleEsercizi <= 0;
  for (std::size_t k = 0; k < cat.rows.size(); ++k) {
    const CatalogueRow& row = cat.rows[k];
    // Counts every row from 1, titles included, so card numbers can skip: with a title first, the
    // first card is 2. 0 stays free to mean "not set", which the card's draw checks.
    const int n = static_cast<int>(k) + 1;
    const float y = static_cast<float>(QuiY);
    if (row.titolo()) {
      createCatalogueTitle(rt, y, row.Frase, kTitleH);
      QuiY += kTitleH;
      continue;
    }
    auto* c = rt.create<OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG>(25, y);
    c->NumeroEsercizio = n;
    c->IdEsercizio = row.IdEsercizio;
    c->ColoreHeader = gl.ColoreHeader;
    auto* icon = rt.create<OBJ_ITEM_ANTEPRIMA_SPRITE>(25, y);
    icon->NumeroEsercizio = n;
    icon->IdEsercizio = row.IdEsercizio;
    QuiY += kCardStep;
  }

  // Has to follow the loop, when QuiY stands just past the last row.
  ScreenFrame::contentHeight(*this, QuiY + 70);
  ScreenFrame::header(*this, gl.ColoreHeader, gl.GlobalTitoloProgramma, gl.AreaSinistra);
  SfondoScrollY = kit::contentTop(gl);
  // Read after contentHeight, so the background fits the rows just laid out and stops 60 short of
  // the room's end.
  SfondoScrollH = runtime().roomHeight() - kBottomMargin - SfondoScrollY;
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_ELENCO_ESERCIZI_DEBUG::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float col = static_cast<float>(gl.AreaSinistra);
  if (!riposo_) {
    r.drawRect(0, static_cast<float>(SfondoScrollY), col, static_cast<float>(SfondoScrollY + SfondoScrollH),
               kit::kGrigioSfondo);
    return;
  }
  const float h = static_cast<float>(app().assets().height(kSprRiposo));
  // Places the picture's top edge 50 below the top bar. A picture 200 high has its centre 150
  // below the bar, and the text is centred another 170 down.
  const float centreY = static_cast<float>(kit::kTopBar) + h / 2 + 50;
  kit::drawCentred(app(), r, kSprRiposo, col / 2, centreY, 0);
  r.drawText(col / 2, centreY + h / 2 + 70, txtRiposo_.TxtTornaDomani,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = col - 40, .lineSep = 30});
}

// ---- OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG ----

void OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG::create() {
  width = g().AreaSinistra - 50;
  // The creator assigns IdEsercizio only after create has returned; a lookup made here would still
  // use the default "none".
  setTimer(kit::kSetupTimer, 1);
}

void OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG::timer(int n) {
  if (n != kit::kSetupTimer) return;
  TitoloEsercizio = readExerciseText(app(), IdEsercizio, g().GlobalLingua, kPreviewTextDefaults).Nome;
  code_ = "E" + IdEsercizio;
  // Cleared so that running the set-up again does not list the clips twice.
  buttons_.clear();
  // The first button sits at y + 160. Four clips end at y + 160 + 3 * 60 + 50 = y + 390, just
  // inside the 400 step between cards; a fifth would run into the next row.
  float by = y + static_cast<float>(kH) + kButtonsBelow;
  for (const char* tipo : kTipi) {
    // For id "12" the last type gives "SOU_E12_NOME_en". The suffix is fixed, so the clips stay
    // English even when the title above is in another language.
    std::string clip = "SOU_E" + IdEsercizio + "_" + tipo + "_en";
    if (!app().assets().isSound(clip)) continue;  // a missing clip takes no place
    buttons_.push_back(ClipButton{std::move(clip), x, by});
    by += kButtonStep;
  }
}

void OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG::globalRelease(float px, float py) {
  if (!inputOpen(g())) return;
  for (const ClipButton& b : buttons_) {
    if (HitRect{b.x, b.y, b.x + kButton, b.y + kButton}.contains(px, py)) {
      // Stops every sound the player has running, not just this card's, so a new clip does not
      // overlap an earlier one.
      app().audio().stopAll();
      app().audio().play(b.clip, 1, false);
      // Buttons are 50 high and 60 apart, so no second one could match the same point.
      return;
    }
  }
}

void OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(kH);
  drawCardPlate(r, x, y, w, h);
  // Until the creator has set the number, only the bare plate is drawn.
  if (NumeroEsercizio != 0) {
    r.drawRect(x + 190, y + 1, x + 220, y + 150, kWhite);
    r.drawText(x + w - 20, y + 11, TitoloEsercizio,
               TextStyle{.font = "OpenSans18", .color = kit::kBluApp, .halign = HAlign::Right, .wrapWidth = w - 200,
                         .lineSep = 30, .scale = 0.8f});
    r.drawText(x + 10, y + 120, code_, TextStyle{.font = "OpenSans18", .color = kit::kArgento, .scale = 0.5f});
  }
  // The list stays empty until the set-up timer has run, and for an exercise without English clips
  // it remains so.
  for (const ClipButton& b : buttons_) {
    r.drawRect(b.x, b.y, b.x + kButton, b.y + kButton, kit::kGrigioSfondo);
    r.drawSpriteStretched(kSprAudio, 0, b.x, b.y, kButton, kButton);
  }
}
