/*
 * Lays out the exercise catalogue once, as a column of titles and cards, and leaves the drawing of
 * those rows to the objects it creates. A running y places each row and ends as the content's
 * height, which the scrolling rule and the background both use. An empty catalogue shows a picture
 * and a message instead.
 */
#include "programs/obj_elenco_esercizi.h"

#include "core/analytics.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "kit/list_rows.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "programs/exercise_cards.h"
#include "services/exercise_catalogue.h"

namespace {
}

void OBJ_ELENCO_ESERCIZI::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  const TxtElencoEsercizi title = SCR_TXT_ELENCO_ESERCIZI(gl.GlobalLingua);
  riposo_ = SCR_TXT_RIPOSO(gl.GlobalLingua);
  rt.camera().y = static_cast<float>(gl.GlobalYview);

  const ExerciseCatalogue cat = readExerciseCatalogue(app(), gl.GlobalLingua);
  gl.GlobalTotaleEsercizi = cat.GlobalTotaleEsercizi;
  gl.GlobalTitoloProgramma = title.TxtElencoEsercizi;

  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);

  // ---- the rows ----
  quiY_ = kit::contentTop(gl) + 25;
  rest_ = gl.GlobalTotaleEsercizi <= 0;
  for (std::size_t k = 0; k < cat.rows.size(); ++k) {
    const CatalogueRow& row = cat.rows[k];
    // Titles use up numbers too: when the first row is a title, the first card gets 2.
    const int n = static_cast<int>(k) + 1;
    const float y = static_cast<float>(quiY_);
    if (row.titolo()) {
      createCatalogueTitle(rt, y, row.Frase, kTitleH);
      quiY_ += kTitleH;
    } else {
      auto* c = rt.create<OBJ_ITEM_ANTEPRIMA_ELENCO>(25, y);
      c->NumeroEsercizio = n;
      c->IdEsercizio = row.IdEsercizio;
      // The icon is a separate object at the card's position and carries the same number and id,
      // so the two must be kept in step.
      auto* icon = rt.create<OBJ_ITEM_ANTEPRIMA_SPRITE>(25, y);
      icon->NumeroEsercizio = n;
      icon->IdEsercizio = row.IdEsercizio;
      quiY_ += kCardStep;
    }
  }

  // Must follow the loop, since only then does the running y include every row.
  applyTallScreenRule(*this, quiY_ + 70);
  ScreenFrame::header(*this, gl.ColoreHeader, title.TxtElencoEsercizi);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_ELENCO_ESERCIZI::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float col = static_cast<float>(gl.AreaSinistra), top = static_cast<float>(kit::contentTop(gl));
  if (!rest_) {
    r.drawRect(0, top, col, static_cast<float>(quiY_ + 10), kit::kGrigioSfondo);
    return;
  }
  const float h = static_cast<float>(app().assets().height(kSprRiposo));
  // The picture's top lies 50 below the bar, and the message is centred 20 below its bottom edge,
  // whatever the picture's height.
  kit::drawCentred(app(), r, kSprRiposo, col / 2, static_cast<float>(kit::kTopBar) + h / 2 + 50, 0);
  r.drawText(col / 2, static_cast<float>(kit::kTopBar) + h + 70, riposo_.TxtTornaDomani,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = col - 40, .lineSep = 30});
}
