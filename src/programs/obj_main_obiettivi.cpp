/*
 * The list creates one object per goal and leaves drawing and row taps to it, handling only a tap
 * on the right half of the header itself. Rows and list cooperate through globals: the achieved
 * goals are loaded before the rows ask for them, and a tapped row stores its index and the scroll
 * position before the detail opens. When the list is built again, it takes its camera position
 * from there. A row learns its index only after its own create(), so its texts are prepared at the
 * first draw.
 */
#include "programs/obj_main_obiettivi.h"

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "kit/list_rows.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "programs/goals.h"

namespace {
constexpr int kStatisticsHeight = 1071;
}  // namespace

TxtMainObiettivi SCR_TXT_MAIN_OBIETTIVI(std::string_view lingua) {
  if (lingua == "it") return {"COMPLETA GLI OBIETTIVI:"};
  if (lingua == "es") return {"COMPLETA LOS OBJETIVOS:"};
  return {"ACCOMPLISH GOALS:"};
}

TxtItemObiettivo SCR_TXT_ITEM_OBIETTIVO(std::string_view lingua) {
  if (lingua == "it") return {"Obiettivo", "Facile", "Difficile"};
  if (lingua == "es") return {"Objetivo", "Fácil", "Difícil"};
  return {"CHALLENGE", "Easy", "Hard"};
}

// ---- the list ----

void OBJ_MAIN_OBIETTIVI::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  const TxtMainObiettivi txt = SCR_TXT_MAIN_OBIETTIVI(gl.GlobalLingua);
  // A goal's detail returns here; the list itself goes back where it was opened from.
  if (gl.StanzaPrecedente == ROOM_MAIN_OBIETTIVI) gl.StanzaPrecedente = gl.RitornoObiettivi;
  else gl.RitornoObiettivi = gl.StanzaPrecedente;
  gl.ColoreHeader = kit::kGrigioScuro;
  // GlobalYview holds what a row stored when it was tapped, so coming back from a goal shows the
  // same part of the list.
  rt.camera().y = static_cast<float>(gl.GlobalYview);

  // The top bar like every main screen: the rows scroll under it, not through an empty strip.
  ScreenFrame::Parts parts;
  parts.side = ScreenFrame::Side::None;
  ScreenFrame::build(*this, parts);

  loadAchievedGoals(app());
  gl.TotaleObiettivi = kTotaleObiettivi;
  double y = kRowTop;
  for (int row = 0; row < kTotaleObiettivi; ++row) {
    y = kRowTop + kRowStep * row;
    rt.create<OBJ_ITEM_OBIETTIVO>(25, static_cast<float>(y))->Riga = row;
  }
  // y is the top of the last row here, not its end: with eight rows it is 180 + 170 * 7 = 1370,
  // and the page becomes 1640 high.
  applyTallScreenRule(*this, y + kRowStep + 100);
  ScreenFrame::header(*this, kit::kGrigioScuro, txt.TitoloRoom);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_MAIN_OBIETTIVI::globalRelease(float x, float y) {
  const AppGlobals& gl = g();
  Runtime& rt = runtime();
  const Camera& cam = rt.camera();
  // The header stays in place while the page scrolls, so its zone in page coordinates moves with
  // the camera.
  const double bandTop = static_cast<double>(cam.y) + kit::kTopBar;
  const HitRect statistics{cam.x + gl.AreaSinistra / 2, bandTop, cam.x + gl.AreaSinistra, bandTop + gl.HeaderH};
  if (statistics.contains(x, y)) {
    setOpeningHeight(app(), ROOM_MAIN_STATISTICHE, kStatisticsHeight);
    rt.gotoRoom(ROOM_MAIN_STATISTICHE);
  }
}

// ---- a row ----

void OBJ_ITEM_OBIETTIVO::create() { txt_ = SCR_TXT_ITEM_OBIETTIVO(g().GlobalLingua); }

void OBJ_ITEM_OBIETTIVO::prepare() {
  // Recorded before the range check, so an index out of range is not tried again at each draw.
  preparedFor_ = Riga;
  if (Riga < 0 || Riga >= kTotaleObiettivi) return;
  const GoalRow& goal = goalRow(Riga);
  number_ = goalNumberText(Riga + 1);
  label_ = txt_.TxtObiettivo + " " + number_;
  icon_ = "SPR_O" + std::string(goal.id) + "_ICONA";
  const bool facile = goal.livello == "Facile";
  // level_ points into this object's own txt_, so a copied row would point at the original's
  // texts. A level other than exactly "Facile" counts as difficult.
  level_ = facile ? &txt_.Facile : &txt_.Difficile;
  colour_ = levelColour(goal.livello);
}

// number_ is empty until prepare() has run, so the answer before the first draw is false.
bool OBJ_ITEM_OBIETTIVO::achieved() const { return !number_.empty() && goalAchieved(g(), number_); }

void OBJ_ITEM_OBIETTIVO::globalRelease(float px, float py) {
  AppGlobals& gl = g();
  // The index is checked before it can reach GlobalRigaArrayCorrente, which the detail screen
  // depends on.
  if (Riga < 0 || Riga >= kTotaleObiettivi || !inputOpen(gl)) return;
  if (!HitRect{x, y, x + kW, y + kH}.contains(px, py)) return;
  const Camera& cam = runtime().camera();
  // Below the header: the top of a row scrolled under it takes no tap.
  if (!ContentBand{cam.y + kit::contentTop(gl) + 40, cam.y + gl.Altezza}.contains(py)) return;
  gl.GlobalRigaArrayCorrente = Riga;
  gl.GlobalYview = cam.y;
  runtime().gotoRoom(ROOM_OBIETTIVO);
}

void OBJ_ITEM_OBIETTIVO::draw(Renderer& r) {
  if (preparedFor_ != Riga) prepare();
  r.drawRect(x, y, x + kW, y + kH, kWhite);
  r.drawRect(x, y + kH, x + kW, y + kH + 3, kit::kGrigioRiga);
  // A row that never got a valid index stops here as a blank card, before level_ is dereferenced.
  if (!level_) return;
  kit::drawCentred(app(), r, icon_, x + 95, y + 75, 0);
  r.drawRect(x, y, x + kW, y + 1, colour_);
  r.drawText(x + 380, y + 11, label_, TextStyle{.font = "OpenSans14bold", .color = colour_, .halign = HAlign::Right});
  r.drawText(x + 380, y + 40, *level_,
             TextStyle{.font = "OpenSans18", .color = kit::kGrigioRiga, .halign = HAlign::Right});
  r.drawSprite("SPR_CHECK", achieved() ? 1 : 0, x + 335, y + 90, 1, 1, 0, kit::kGrigioRiga);
}
