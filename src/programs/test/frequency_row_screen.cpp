/*
 * Builds a page with two frequency rows of the current program, using its stored information and
 * progress, and registers both the page's controller and its room.
 */
#include "programs/test/frequency_row_screen.h"

#include "core/app.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "programs/calendar_rows.h"
#include "services/program_files.h"
#include "services/program_progress.h"

namespace {

class OBJ_PROVA_FREQUENZA final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_PROVA_FREQUENZA";

  void create() override {
    AppGlobals& gl = g();
    ScreenFrame::Parts parts;
    parts.recordPrevious = true;
    ScreenFrame::build(*this, parts);
    const std::string program = gl.GlobalProgrammaCorrente;
    const ProgramInfo info = readProgramInfo(app(), program, gl.GlobalLingua);
    const int unlocked = readProgress(app(), program).GiornoProgramma;
    gl.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
    double quiY = kit::contentTop(gl);
    // With day 5 unlocked the rows are for days 5 and 6, so one row sits at the unlocked limit and
    // the other just past it.
    for (int day : {unlocked, unlocked + 1}) {
      auto* row = runtime().create<OBJ_ITEM_FREQUENZA_PROGRAMMA>(0, static_cast<float>(quiY));
      // These fields are set once the row exists, so its constructor cannot depend on them.
      row->IdProgramma = program;
      row->IdGiorno = day;
      row->GiornoSbloccato = unlocked;
      quiY += OBJ_ITEM_FREQUENZA_PROGRAMMA::kAltezza;
    }
    ScreenFrame::header(*this, info.Colore, info.GlobalTitoloProgramma);
  }
};

}  // namespace

void registerProgramsTestScreens(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClass<OBJ_PROVA_FREQUENZA>(OBJ_PROVA_FREQUENZA::kName);
  // The room finds its controller by name, so this has to be the name registered above.
  rt.registerRoom(RoomInfo{ROOM_PROVA_FREQUENZA, "ROOM_PROVA_FREQUENZA", OBJ_PROVA_FREQUENZA::kName, 0, 0, kWhite});
}
