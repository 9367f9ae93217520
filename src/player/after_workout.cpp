/*
 * Chooses the screen that follows a workout and makes the move. The offers are read from the
 * program's info file; two functions without side effects turn them and the count of recorded
 * workouts into a screen id, and goAfterWorkout then acts on it.
 */
#include "player/after_workout.h"

#include "core/app.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "services/program_files.h"

AfterWorkoutOffers readAfterWorkoutOffers(App& app, std::string_view program) {
  const ProgramInfo info = readProgramInfo(app, program, app.globals().GlobalLingua);
  return {info.PropongoRipeti, info.PropongoPostAllenamento, info.IdPostAllenamento};
}

ScreenId afterFinale(const AfterWorkoutOffers& o, double numeroAllenamenti) {
  if (o.PropongoRipeti == 1) return ROOM_RIPETI_ALLENAMENTO;
  if (o.PropongoRipeti == 0 && o.PropongoPostAllenamento == 1) return ROOM_POST_ALLENAMENTO;
  if (numeroAllenamenti >= 1) return ROOM_FRASI_DA_CONDIVIDERE;
  return ROOM_MAIN_HOME;
}

ScreenId afterRepeatDeclined(const AfterWorkoutOffers& o, double numeroAllenamenti) {
  if (o.PropongoPostAllenamento == 1) return ROOM_POST_ALLENAMENTO;
  // A count of exactly 1 goes home here, while afterFinale already shows the tip page for it.
  if (numeroAllenamenti > 1) return ROOM_FRASI_DA_CONDIVIDERE;
  return ROOM_MAIN_HOME;
}

void goAfterWorkout(App& app, ScreenId next, const AfterWorkoutOffers& o) {
  Runtime& rt = app.runtime();
  if (next == ROOM_MAIN_HOME) {
    rt.gotoRoom(ROOM_MAIN_HOME);
    return;
  }
  if (next == ROOM_POST_ALLENAMENTO) app.globals().GlobalProgrammaCorrente = o.IdPostAllenamento;
  // The last touch is in room coordinates; taking off the camera position gives the overlay its
  // place on the screen.
  const TouchState& t = rt.touch();
  auto* overlay = rt.create<OBJ_ANIMA_OVERLAY>(t.lastX - rt.camera().x, t.lastY - rt.camera().y);
  overlay->Stanza = next;
  overlay->ColoreOverlay = kit::kTealOverlay;
}
