/*
 * Two totals are turned into text once in create() and drawn as large figures under a picture
 * band. The minutes come from the globals and the calories from the settings file, so a change to
 * either shows only when the screen is built again. A user with Auth at 0 is handed over to the
 * login after the page is complete.
 */
#include "programs/obj_main_statistiche.h"

#include <cmath>

#include "core/analytics.h"
#include "kit/style.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "kit/transitions.h"
#include "platform/numbers.h"
#include "services/login_handover.h"

// Halves round away from zero: 12.5 becomes 13 and 12.4 becomes 12. Calories get no such rounding.
std::string statisticsMinutes(double minutes) { return numberToText(std::round(minutes)); }

std::string statisticsCalories(double calories) { return numberToText(calories); }

void OBJ_MAIN_STATISTICHE::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  txt_ = SCR_TXT_MAIN_STATISTICHE(gl.GlobalLingua);
  rt.camera().y = 0;  // one screen high whatever height the opener gave it: no scroller
  ScreenFrame::build(*this);
  ScreenFrame::header(*this, kColore, txt_.TxtTitoloRoom);
  band_ = PictureBand{"SPR_ICONA_STATISTICHE", kBandH, kColore};

  minutes_ = statisticsMinutes(gl.MinutiAllenamento);
  // A missing calorie entry reads as 0.
  calories_ = statisticsCalories(readSetting(app(), SettingsFile::kInfoBase, "CalorieTotali", 0));
  SCR_ANALYTICS_SCREEN_VIEW(app());

  if (gl.Auth == 0) handOverToLogin(app(), ROOM_MAIN_STATISTICHE);
}

void OBJ_MAIN_STATISTICHE::draw(Renderer& r) {
  const AppGlobals& gl = g();
  SCR_DRAW_IMMAGINE_HEAD(*this, band_, r);
  const float col = static_cast<float>(gl.AreaSinistra), top = static_cast<float>(kit::contentTop(gl) + kBandH);
  const float cx = col / 2;
  r.drawRect(0, top, col, top + static_cast<float>(gl.Altezza), kWhite);
  r.drawRect(0, top, col, top + 1, kit::kArgento);
  const TextStyle label{.font = "OpenSans18", .color = kit::kGrigio, .halign = HAlign::Center};
  // Carries no colour of its own; each figure copies it and sets one.
  const TextStyle figure{.font = "RobotoThinNumeri71", .halign = HAlign::Center};
  r.drawText(cx, 400, txt_.TxtMinuti, label);
  TextStyle green = figure;
  green.color = kVerdeMinuti;
  r.drawText(cx, 440, minutes_, green);
  r.drawText(cx, 600, txt_.TxtCalorie, label);
  TextStyle blue = figure;
  blue.color = kBluCalorie;
  r.drawText(cx, 640, calories_, blue);
}
