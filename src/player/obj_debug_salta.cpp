/*
 * Debug shortcuts for a workout, which write straight to the shared repetition count and to the
 * countdown timers.
 */
#include "player/obj_debug_salta.h"

#include "player/player_timers.h"

void SCR_DEBUG_SALTA(App& app) {
  if (app.globals().GlobalDebug == 1) app.runtime().create<OBJ_DEBUG_SALTA>();
}

void OBJ_DEBUG_SALTA::globalRelease(float x, float y) {
  (void)x;
  g().GlobalRipetizioniEffettuate += 1;
  if (y >= kZonaAlta) return;
  // Whichever countdown exists is cut to 1, and a missing one is skipped.
  if (auto* t = runtime().find<OBJ_TIMER_PREPARATI>()) t->timer = 1;
  if (auto* t = runtime().find<OBJ_TIMER_ESECUZIONE>()) t->timer = 1;
}

void OBJ_DEBUG_SALTA::rightRelease(float x, float y) {
  (void)x;
  (void)y;
  g().GlobalRipetizioniEffettuate = 300;
}

void registerDebugSalta(App& app) { app.runtime().registerClass<OBJ_DEBUG_SALTA>(OBJ_DEBUG_SALTA::kName); }
