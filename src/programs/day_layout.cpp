/*
 * Supplies the parts the day pages share: cards with their icons, the start placard, the title
 * band and the list background. createCards() returns the running y, from which the page goes on
 * to place the placard. The creating functions fill in fields on objects just made; the drawing
 * functions keep no state and belong in a page's draw().
 */
#include "programs/day_layout.h"

#include "kit/style.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "programs/exercise_cards.h"
#include "services/program_files.h"

namespace day_layout {

double createCards(AppObject& screen, const ProgramDay& day, const CardSpec& layout, double y) {
  Runtime& rt = screen.runtime();
  int n = 0;
  for (const DayExercise& e : day.exercises) {
    ++n;
    const float fy = static_cast<float>(y);
    ExerciseCard* card = layout.big ? static_cast<ExerciseCard*>(rt.create<OBJ_ITEM_ANTEPRIMA_BIG>(25, fy))
                                  : rt.create<OBJ_ITEM_ANTEPRIMA>(25, fy);
    // Card and icon carry the same number and id. Numbers start at 1, since OBJ_ITEM_ANTEPRIMA
    // draws number 0 as a bare plate.
    card->NumeroEsercizio = n;
    card->IdEsercizio = e.IdEsercizio;
    card->height = layout.height;
    card->BarraSottoH = layout.barH;
    auto* icon = rt.create<OBJ_ITEM_ANTEPRIMA_SPRITE>(25, fy);
    icon->NumeroEsercizio = n;
    icon->IdEsercizio = e.IdEsercizio;
    icon->Sprite_W = icon->Sprite_H = layout.iconScale;
    icon->SpriteOffsetY = layout.iconY;
    // The step runs from top to top: with 170 and a start at 251, three cards sit at 251, 421 and
    // 591, and 761 is returned. An empty day returns y unchanged.
    y += layout.step;
  }
  return y;
}

OBJ_ITEM_NEUTRO_SCRIPT* createStartPlacard(AppObject& screen, double y, const std::string& text, double textH,
                                           int script) {
  auto* p = screen.runtime().create<OBJ_ITEM_NEUTRO_SCRIPT>(0, static_cast<float>(y), kBeneath);
  p->TestoPrincipale = text;
  p->AltezzaTesto = textH;
  p->Versione = "Scalino";
  p->ScriptDaEseguire = script;
  p->TargetRoom = ROOM_PREPARATI;
  p->ColoreTransi = kit::kVerdeStart;
  // Copied now, so the page must set ColoreHeader to the program colour before this call.
  p->ColoreBlend = screen.g().ColoreHeader;
  p->AltraBarraH = kBottomBarH;
  return p;
}

void drawTitleBand(Renderer& r, double top, double width, const std::string& text) {
  const float t = static_cast<float>(top), w = static_cast<float>(width), h = static_cast<float>(kTitleBandH);
  r.drawRect(0, t, w, t + h, kWhite);
  r.drawRect(0, t + h - 1, w, t + h, kBlack, 0.2f);
  r.drawText(w / 2, t + h / 2, text,
             TextStyle{.font = "OpenSans18",
                       .color = kit::kGrigioInchiostro,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle});
}

void drawListBackground(Renderer& r, double top, double height, double width) {
  const float t = static_cast<float>(top), b = static_cast<float>(top + height),
              w = static_cast<float>(width);
  r.drawRect(0, t, w, b, kit::kGrigioSfondo);
  drawShade(r, 0, w, b, 1);
}

}  // namespace day_layout
