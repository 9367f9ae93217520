/*
 * Lays out a list of choices and runs the hidden debug switch behind it. A subclass calls
 * buildChoiceFrame, then addChoice for each row, then finishChoices, which takes the height from
 * where the list ended. The input handlers only raise Toucher; step() compares it with the
 * threshold and acts.
 */
#include "settings/choice_screen.h"

#include <string>

#include "kit/list_rows.h"
#include "kit/style.h"
#include "settings/obj_setting.h"

void ChoiceScreen::buildChoiceFrame() {
  buildOverlayFrame();
  runtime().camera().y = 0;
  Toucher = 0;
  look.plate = kit::kGialloPlacca;
  look.buttonText = std::string(SCR_TXT_SETTING(g().GlobalLingua).TxtChiudi);
  QuiY = 350;
}

void ChoiceScreen::addChoice(std::string_view text, int routine, bool ticked) {
  addRow(std::string(text), routine, ticked ? OBJ_ITEM_SETTING::kTick : OBJ_ITEM_SETTING::kNoIcon);
}

void ChoiceScreen::finishChoices() {
  AltezzaRoom = QuiY + 230;
  finishList(230);
}

void ChoiceScreen::globalRelease(float x, float y) {
  ++Toucher;  // before any gate: releases under a dialog count too
  OverlayListScreen::globalRelease(x, y);
}

void ChoiceScreen::touchCancel() { ++Toucher; }  // the end of a drag counts as well

void ChoiceScreen::step() {
  const int n = threshold();
  // Tested with "less than", so several releases between two steps cannot jump past the threshold.
  if (Toucher < n) return;
  Toucher = 0;
  thresholdReached(n);
  AppGlobals& gl = g();
  gl.GlobalDebug = gl.GlobalDebug == 1 ? 0 : 1;
  app().messages().show(gl.GlobalDebug == 1 ? "Debug 1" : "Debug 0");
  runtime().setPerformanceOverlay(gl.GlobalDebug == 1);
}
