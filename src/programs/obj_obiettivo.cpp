/*
 * Shows one goal over the goals list and records it as achieved. create() takes the row in
 * GlobalRigaArrayCorrente and fills the texts, the picture name and achieved_ once; the other
 * handlers then read those fields. draw() paints in room coordinates and drawGui() in screen
 * coordinates, while releases are tested in room coordinates, so the button rectangles in
 * globalRelease() and drawGui() have to be changed together.
 */
#include "programs/obj_obiettivo.h"

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "kit/navigation.h"
#include "core/screen_table.h"
#include "programs/goals.h"

// The braces fill TxtOverObiettivo by position, so the texts must keep the order of its fields; a
// swap would still compile. A language other than "it" and "es" gets English.
TxtOverObiettivo SCR_TXT_OVER_OBIETTIVO(std::string_view lingua) {
  if (lingua == "it")
    return {"Livello di difficoltà:", "Ce l'ho fatta!", "Non ci riesco!", "CHIUDI", "OBIETTIVO COMPLETO"};
  if (lingua == "es")
    return {"Grado de dificultad:", "Lo conseguí!", "No puedo!", "CIERRA", "OBJETIVO COMPLETADO"};
  return {"Level of difficulty:", "I did it!", "I can't!", "CLOSE", "TARGET COMPLETED"};
}

void OBJ_OBIETTIVO::create() {
  AppGlobals& gl = g();
  txt_ = SCR_TXT_OVER_OBIETTIVO(gl.GlobalLingua);
  const GoalRow& goal = goalRow(gl.GlobalRigaArrayCorrente);
  // Rows count from 0 and goal numbers from 1: row 4 is goal 5, the number used both to look up
  // achieved_ and to mark the goal.
  number_ = gl.GlobalRigaArrayCorrente + 1;
  text_ = readGoalText(app(), goal.id, gl.GlobalLingua);
  heading_ = txt_.TxtLivello + " " + std::string(SCR_TXT_LIVELLI_MULTI(gl.GlobalLingua, goal.livello));
  illustration_ = "SPR_O" + std::string(goal.id) + "_ILLUSTRAZIONE";
  achieved_ = goalAchieved(gl, goalNumberText(number_));
  // The close button and the back key return to the list, so the new tick shows there.
  gl.StanzaPrecedente = ROOM_MAIN_OBIETTIVI;
  // draw() adds no camera offset, so the camera has to be at the top for picture and text to line
  // up with the bars of drawGui().
  runtime().camera().y = 0;
  buildOverlayFrame();
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_OBIETTIVO::leave() {
  app().audio().stopAll();
  runtime().gotoRoom(g().StanzaPrecedente);
}

void OBJ_OBIETTIVO::globalRelease(float px, float py) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  const float camY = runtime().camera().y, a = static_cast<float>(gl.Altezza);
  const float m = static_cast<float>(gl.GlobalMezzoOverlay);
  // The buttons' band, from x `left` to `right`.
  auto button = [&](float left, float right) { return HitRect{left, camY + a - 98, right, camY + a - 38}; };
  if (achieved_) {
    if (button(c.left + 15, c.centre + m - 15).contains(px, py)) leave();
    return;
  }
  // Each button stops 5 short of the centre line: with a centre of 240 they end at 235 and start
  // at 245, and a release at 240 does nothing.
  if (button(c.left + 15, c.centre - 5).contains(px, py)) {
    app().audio().stopAll();
    if (!markGoalAchieved(app(), number_)) return;  // not saved: the page stays, nothing says done
    app().messages().show(txt_.TxtCompletato);
    runtime().gotoRoom(gl.StanzaPrecedente);
  } else if (button(c.centre + 5, c.centre + m - 15).contains(px, py)) {
    leave();
  }
}

void OBJ_OBIETTIVO::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  kit::drawCentred(app(), r, illustration_, c.centre, 250, 0);
  r.drawText(c.centre, static_cast<float>(gl.Altezza / 2), text_,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = static_cast<float>(gl.GlobalOverlayW - 60), .lineSep = kLineSep});
}

void OBJ_OBIETTIVO::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const OverlayCard c = card();
  const float a = static_cast<float>(gl.Altezza), w = static_cast<float>(gl.GlobalOverlayW);
  const float m = static_cast<float>(gl.GlobalMezzoOverlay);
  r.drawRect(c.left, 35, c.left + w, 35 + 71, kit::kBluApp);
  r.drawText(c.centre - 150, 71, heading_,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .valign = VAlign::Middle, .wrapWidth = w - 60,
                       .lineSep = kLineSep});
  // The strip reaches 10 px beyond the buttons above and below, and is painted first so that they
  // lie on top.
  r.drawRect(c.left, a - 108, c.left + w, a - 28, kWhite);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  const float top = a - 98, bottom = top + 60, mid = top + 30;
  if (achieved_) {
    r.drawRect(c.left + 15, top, c.centre + m - 15, bottom, kit::kRosa);
    r.drawText(c.centre, mid, txt_.TxtChiudi, label);
    return;
  }
  r.drawRect(c.left + 15, top, c.centre - 5, bottom, kit::kVerdeChiaro);
  r.drawRect(c.centre + 5, top, c.centre + m - 15, bottom, kit::kRosa);
  r.drawText((c.left + 15 + c.centre - 5) / 2, mid, txt_.TxtFatto, label);
  r.drawText((c.centre + 5 + c.centre + m - 15) / 2, mid, txt_.TxtNonCiRiesco, label);
}
