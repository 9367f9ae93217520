/*
 * Places two titled sections, a grid of apps and a list of videos, one below the other along the
 * running QuiY. The room height follows from where QuiY ends, so create fills the column before it
 * applies the height rule, then adds the frame and header.
 */
#include "home/obj_main_risorse.h"

#include "core/analytics.h"
#include "kit/list_rows.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "home/resource_rows.h"
#include "kit/style.h"

namespace {

constexpr double kTitleRow = 60;

struct SectionTitles {
  std::string_view TxtApps, TxtVideoWorkout;
};

SectionTitles sectionTitles(std::string_view lingua) {
  if (lingua == "it") return {"Scopri Altre App Taverix", "Video Workout Taverix"};
  if (lingua == "es") return {"More Taverix Apps", "Video Workout Taverix"};
  return {"More Taverix Apps", "Taverix Video Workouts"};
}

}  // namespace

TxtMainRisorse SCR_TXT_MAIN_RISORSE(std::string_view lingua) {
  if (lingua == "it") return {"Risorse Utili:"};
  if (lingua == "es") return {"Recursos Útiles:"};
  return {"Utilities:"};
}

void OBJ_MAIN_RISORSE::create() {
  AppGlobals& gl = g();
  const TxtMainRisorse txt = SCR_TXT_MAIN_RISORSE(gl.GlobalLingua);
  gl.GlobalYview = 0;
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  // Set before SCR_MAIN_RISORSE, which passes it to the grid. An AreaSinistra of 450 gives 187.5.
  PlaccaPiccola_W = (gl.AreaSinistra - 75) / 2;

  QuiY = kit::contentTop(gl) + 30;
  SCR_MAIN_RISORSE();

  // The first entry of a run rebuilds the screen at its full height; later entries fit at once.
  applyTallScreenRule(*this, QuiY + 10);

  ScreenFrame::Parts parts;
  ScreenFrame::build(*this, parts);
  runtime().createByName("OBJ_DEBUG_GO_RESETTA");
  ScreenFrame::header(*this, kit::kGrigioScuro, txt.TitoloRoom, gl.AreaSinistra);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_MAIN_RISORSE::SCR_MAIN_RISORSE() {
  const SectionTitles titles = sectionTitles(g().GlobalLingua);
  sectionTitle(titles.TxtApps);
  buildAppGrid(*this, SCR_MOD_ORDINE_APP(), QuiY, PlaccaPiccola_W);
  // The grid's height is a fixed constant added here, whereas buildVideoList returns the y to
  // continue from.
  QuiY += kAppGridH;
  sectionTitle(titles.TxtVideoWorkout);
  QuiY = buildVideoList(*this, SCR_MOD_ORDINE_VIDEO(), QuiY);
  QuiY += 25;
}

// Creates the title at QuiY and moves QuiY down by its height, so a title at 200 puts its
// section's content at 260.
void OBJ_MAIN_RISORSE::sectionTitle(std::string_view text) {
  auto* t = runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(25, static_cast<float>(QuiY));
  t->TestoTitolo = std::string(text);
  t->AltezzaPlacca = kTitleRow;
  t->Carattere = 1;
  t->ColoreFont = kBlack;
  QuiY += kTitleRow;
}
