/*
 * Builds the fixed week from GlobalProgrammaCorrente: SCR_VECCHIA_DIETA sets that global and
 * changes room, and create() then reads the program's data and lays out the header, the picture
 * band and the weekday rows. The y returned by the rows gives measured_, which sizes the screen
 * and is passed on when drawing.
 */
#include "tracking_diet/obj_dieta_settimana.h"

#include "core/analytics.h"
#include "core/screen_table.h"
#include "kit/circle_button.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "services/program_files.h"
#include "tracking_diet/diet_files.h"

double SCR_DIETA_SETTIMANA(AppObject& week, double y) {
  return addDietWeekRows(week, y, 105, ROOM_DIETA_GIORNO, true);
}

void SCR_VECCHIA_DIETA(App& app, Instance*) {
  // Set before the room change, because create() of the week reads this global to find its
  // program.
  app.globals().GlobalProgrammaCorrente = std::string(kDietaSemplice);
  app.runtime().gotoRoom(ROOM_DIETA_SETTIMANA);
}

void OBJ_DIETA_SETTIMANA::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  const TxtDietaSettimana txt = SCR_TXT_DIETA_SETTIMANA(gl.GlobalLingua);
  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);
  rt.camera().y = static_cast<float>(gl.GlobalYview);
  gl.StanzaPrecedente = ROOM_MAIN_HOME;

  // Read as every program is, though the week shows neither.
  const ProgramInfo info = readProgramInfo(app(), gl.GlobalProgrammaCorrente, gl.GlobalLingua);
  gl.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
  gl.GlobaMusicaCorrente = info.GlobaMusicaCorrente;

  ScreenFrame::header(*this, dieta::kViola, txt.TitoloStanza);
  rt.create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0)->Stanza = ROOM_DIETA_INFO;
  picture_ = PictureBand{dieta::kSprDieta, kPictureH, dieta::kViola};
  // The camera has already taken the saved scroll position, so it is cleared after this one use.
  gl.GlobalYview = 0;

  const double y = SCR_DIETA_SETTIMANA(*this, kit::contentTop(gl) + 35 + kPictureH);
  measured_ = y + 35;
  applyTallScreenRule(*this, measured_);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_DIETA_SETTIMANA::step() { lockWhenOverlayStarted(app()); }

void OBJ_DIETA_SETTIMANA::draw(Renderer& r) { drawDietWeekPage(*this, r, picture_, measured_); }
