/*
 * The calendar page is computed once in create() as a stack: optional picture, weekday band,
 * optional intro, list rows and next-level plate, each starting where the one before ends. Titles,
 * days and the plate become objects of their own, while draw() paints the bands and the background
 * from the stored tops and heights. Program record and progress are read at each build, and the
 * unlocked day serves both the day rows and the end-of-cycle decision. That decision comes last,
 * because the page height may first restart the room.
 */
#include "programs/obj_main_programma.h"

#include "core/analytics.h"
#include "kit/circle_button.h"
#include "core/routine_table.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "programs/calendar_rows.h"
#include "programs/exercise_cards.h"
#include "programs/program_dialogs.h"
#include "services/program_files.h"
#include "services/program_progress.h"

namespace {

constexpr double kIntroLineSep = 30;
constexpr double kTitleRowH = 80;
constexpr int kBeneath = 10;  // drawing depth under the page

// One style for measuring and drawing, so introH_ fits the lines drawn. The wrap is 60 narrower
// than the column, which leaves 30 on each side of the centred text.
TextStyle introText(double areaSinistra) {
  return TextStyle{.font = "OpenSans18",
                   .color = kWhite,
                   .halign = HAlign::Center,
                   .valign = VAlign::Middle,
                   .wrapWidth = static_cast<float>(areaSinistra - 60),
                   .lineSep = static_cast<float>(kIntroLineSep)};
}

}  // namespace

TxtMainProgramma SCR_TXT_MAIN_PROGRAMMA(std::string_view lingua) {
  TxtMainProgramma t;
  t.frequenza = SCR_TXT_FREQUENZA(lingua);
  t.pulsanti = SCR_TXT_PULSANTI_CICLO(lingua);
  if (lingua == "it") {
    t.TxtNextLevelPlacca = "Sei pronto a passare al livello successivo?";
    t.TxtMsgAvanza = "Hai completato il ciclo sei pronto a passare al livello successivo?";
    t.TxtMsgResetta = "Complimenti! Hai completato il ciclo. Vuoi ripeterlo?";
  } else if (lingua == "es") {
    t.TxtNextLevelPlacca = "¿Estás listo para pasar al siguiente nivel?";
    t.TxtMsgAvanza = "Has finalizado el ciclo. ¿Estás listo para pasar al siguiente nivel?";
    t.TxtMsgResetta = "Enhorabuena! Has finalizado el ciclo. Repite el ejercicio!";
  } else {
    t.TxtNextLevelPlacca = "Are you ready to move on to the next level?";
    t.TxtMsgAvanza = "You have completed the course. Are you ready to move on to the next level?";
    t.TxtMsgResetta = "You have completed the course. Are you ready to repeat the program?";
  }
  return t;
}

void OBJ_MAIN_PROGRAMMA::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  Renderer& measure = app().renderer();

  // ---- texts and frame ----
  txt_ = SCR_TXT_MAIN_PROGRAMMA(gl.GlobalLingua);
  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);
  // Set after the frame is built, so home stands here whatever the build left in it.
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  rt.camera().y = 0;  // the calendar always opens at its top

  // ---- the program and its progress ----
  const std::string program = gl.GlobalProgrammaCorrente;
  const ProgramInfo info = readProgramInfo(app(), program, gl.GlobalLingua);
  // The unlocked day is handed unchanged to each day row and compared with the program's length at
  // the end.
  const int unlocked = readProgress(app(), program).GiornoProgramma;
  frequenza_ = info.frequenza;
  gl.GlobalTitoloProgramma = info.GlobalTitoloProgramma;
  gl.ColoreHeader = info.Colore;
  // "noone" is the file's mark for no picture; the picture height is then left out of the stack
  // and picture_ keeps its default.
  const bool picture = info.ImmagineHead != "noone";
  if (picture) picture_ = PictureBand{info.ImmagineHead, info.AltezzaImmagineHead, info.Colore};

  // ---- the stack under the header ----
  freqTop_ = kit::contentTop(gl) + (picture ? info.AltezzaImmagineHead : 0);
  introTop_ = freqTop_ + kFrequencyBandH;
  intro_ = info.FraseIntroduttiva;
  // An intro measured at 90 takes 150, the extra 60 being split above and below by the centred
  // text. An empty one takes 0, so the list follows the weekday band directly and draw() skips the
  // intro.
  introH_ = intro_.empty() ? 0 : measure.textHeight(intro_, introText(gl.AreaSinistra)) + 60;
  listTop_ = introTop_ + introH_;

  // ---- rows ----
  double y = listTop_;
  // n counts from 1 over titles and days alike, because ElementoCorrente below is the position in
  // the whole list.
  for (int n = 1; n <= static_cast<int>(info.rows.size()); ++n) {
    const CalendarRow& row = info.rows[n - 1];
    if (row.titolo()) {
      auto* t = rt.create<OBJ_ITEM_TITOLO_PROGRAMMA>(0, static_cast<float>(y));
      t->Frase = row.Frase;
      t->AltezzaItem = kTitleRowH;
      y += kTitleRowH;
      continue;
    }
    auto* d = rt.create<OBJ_ITEM_GIORNO_PROGRAMMA>(0, static_cast<float>(y));
    d->NumeroGiorno = row.IdGiorno;
    d->IdGiorno = row.IdGiorno;
    d->IdProgramma = row.IdProgramma;
    d->EsecizioSingolo = row.EsecizioSingolo;
    // Differs from the day number as soon as a title precedes: after one title, the second day has
    // ElementoCorrente 3.
    d->ElementoCorrente = n;
    d->Frase = row.Frase;
    d->AltezzaFrase = OBJ_ITEM_GIORNO_PROGRAMMA::measure(measure, row.Frase, gl.AreaSinistra);
    d->GiornoSbloccato = unlocked;
    d->Durata = row.Durata;
    d->MargineItem = 120;
    // A phrase measured at 60 makes a row of 180. One title and two such days add up to 80 + 180 +
    // 180 = 440.
    y += d->MargineItem + d->AltezzaFrase;
  }
  // Taken before the plate is added to y, so the grey background ends with the last row.
  listH_ = y - listTop_;

  // ---- the next-level plate, offered only towards a program that exists ----
  const NextStep next = nextStep(app(), info.ProssimoLivello);
  // A program with LimiteFree other than 0 gets no plate, even if its next level exists. The
  // end-of-cycle check below still receives the same next step.
  if (info.LimiteFree == 0 && next == NextStep::NextLevel) {
    // The greater depth puts the plate under the page, so the shade draw() paints at the list's
    // end falls over it.
    auto* p = rt.create<OBJ_ITEM_NEUTRO_SCRIPT>(0, static_cast<float>(y), kBeneath);
    p->TestoPrincipale = txt_.TxtNextLevelPlacca;
    p->AltezzaTesto = OBJ_ITEM_NEUTRO_SCRIPT::measure(measure, p->TestoPrincipale, gl.AreaSinistra);
    p->Versione = "Scalino";
    p->ColoreBlend = gl.ColoreHeader;
    p->ScriptDaEseguire = routine::SCR_GOTO_PROSSIMO_LIVELLO;
    // The plate carries the next program's name, not the current one, for the script it runs.
    p->ProgrammaCorrente = info.ProssimoLivello;
    y += p->AltezzaTesto + 100;
  }

  // ---- header and information button ----
  ScreenFrame::header(*this, gl.ColoreHeader, gl.GlobalTitoloProgramma);
  rt.create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0);

  // ---- height, then the decisions of the build that stays ----
  const bool restarting = applyTallScreenRule(*this, y);
  // A build about to be replaced opens no dialog; the one that stays makes the decision from
  // freshly read progress.
  if (!restarting) {
    // Repeat and NextLevel open different dialogs with the same two button labels; Nothing leaves
    // the calendar as it is.
    switch (endOfCycle(unlocked, info.NumeroGiorni, next)) {
      case NextStep::Repeat:
        openEndOfCycleDialog<OBJ_DIALOG_RESETTA>(*this, txt_.TxtMsgResetta, txt_.pulsanti.TxtResettaGiorni,
                                                 txt_.pulsanti.TxtAvanza, info.ProssimoLivello);
        break;
      case NextStep::NextLevel:
        openEndOfCycleDialog<OBJ_DIALOG_AVANZA>(*this, txt_.TxtMsgAvanza, txt_.pulsanti.TxtResettaGiorni,
                                                txt_.pulsanti.TxtAvanza, info.ProssimoLivello);
        break;
      case NextStep::Nothing:
        break;
    }
  }
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_MAIN_PROGRAMMA::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float col = static_cast<float>(gl.AreaSinistra);
  SCR_DRAW_IMMAGINE_HEAD(*this, picture_, r);
  drawFrequencyBand(*this, r, freqTop_, gl.ColoreHeader, frequenza_, txt_.frequenza);
  // Height 0 is how create() marks a missing intro, so this test replaces a second look at the
  // text.
  if (introH_ > 0) {
    const float top = static_cast<float>(introTop_), h = static_cast<float>(introH_);
    r.drawRect(0, top, col, top + h, kit::kGrigioScuro);
    r.drawText(col / 2, top + h / 2, intro_, introText(gl.AreaSinistra));
  }
  const float top = static_cast<float>(listTop_), bottom = static_cast<float>(listTop_ + listH_);
  r.drawRect(0, top, col, bottom, kit::kGrigioSfondo);
  // Starts at the bottom of the rows, where the next-level plate begins if there is one.
  drawShade(r, 0, col, bottom, 1);
}
