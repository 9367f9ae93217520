/*
 * Builds the rows of a program's calendar and the way from a row to its day. A row's fields are
 * filled after creation, then setup() derives the height, and for a day row the label and text
 * scale, from which draw() paints. A release passes a shared test of input gates, row and visible
 * band; a locked day answers with a message, an open one writes program and day to the globals and
 * starts the transition. Section titles are just drawn. In debug mode the day row also totals its
 * exercises from the program data.
 */
#include "programs/calendar_rows.h"

#include <cmath>

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "platform/numbers.h"
#include "programs/frequency_band.h"
#include "programs/program_dialogs.h"
#include "services/program_files.h"
#include "services/program_progress.h"

namespace {

constexpr Color kGiallo{251, 199, 51};

// Total seconds of a day: pause and work, the work twice for an exercise done on each side in
// turn (it has no one-sided pictures).
int verifiedMinutesOf(App& app, std::string_view program, int day) {
  const ProgramDay d = readProgramDay(app, program, day);
  double seconds = 0;
  for (const DayExercise& e : d.exercises) {
    // A sprite under this name marks the exercise as one-sided, and its work counts once. A pause
    // of 10 and work of 30 give 40 seconds with the sprite, 70 without it.
    const bool oneSided = app.assets().isSprite("SPR_E" + e.idFromNumber() + "_ESECUZIONE");
    seconds += e.SecondiPausa + e.SecondiEsecuzione * (oneSided ? 1 : 2);
  }
  // The result is in minutes, rounded to the nearest: 110 seconds give 2.
  return static_cast<int>(std::lround(seconds / 60));
}

// A release on a calendar row counts while the input gates are open, on the row, inside the
// calendar's band (below the top bar, the header and 30 more).
bool calendarRowTapped(const AppObject& row, float px, float py, double height) {
  const AppGlobals& gl = row.g();
  if (!inputOpen(gl)) return false;
  // The height comes from the caller because the row types keep it in members of their own.
  if (!HitRect::holdingTopLeftOfSize(row.x, row.y, gl.AreaSinistra, height).contains(px, py)) return false;
  const Camera& cam = row.runtime().camera();
  // Rows are placed in room coordinates and can scroll under the header, so the band moves with
  // the camera. Without it a tap on the header could open the row beneath.
  return ContentBand{cam.y + kit::contentTop(gl) + 30, cam.y + gl.Altezza}.contains(py);
}

// The day's cursor, then the left-column ripple in the program colour to its screen.
void openCalendarDay(App& app, const std::string& program, int day, ScreenId room) {
  // The globals are set before the transition because the day screen reads program, day and scroll
  // in its create().
  AppGlobals& gl = app.globals();
  gl.GlobalProgrammaCorrente = program;
  gl.GlobalGiornoCorrente = day;
  gl.GlobalYview = 0;  // the day opens at its top; only a preview's return restores a scroll
  SCR_RIPPLE_TOUCH_SINISTRA(app, room, gl.ColoreHeader);
}

}  // namespace

TxtItemGiornoProgramma SCR_TXT_ITEM_GIORNO_PROGRAMMA(std::string_view lingua) {
  if (lingua == "it")
    return {"GIORNO", "Allenamento non disponibile, devi prima completare quelli precedenti."};
  if (lingua == "es") return {"DÍA", "Entrenamiento no disponible, antes deberás completar las anteriores."};
  // A language code other than the two above, unknown ones included, gets English.
  return {"DAY", "Training not available, you must first complete the previous ones."};
}

// ---- OBJ_ITEM_GIORNO_PROGRAMMA ----

namespace {
TextStyle fraseStyle(float scale) {
  // Shared by the fit in setup() and by draw(), so the phrase is measured in the font it is drawn
  // in.
  return TextStyle{.font = "OpenSans18", .color = kit::kGrigio, .valign = VAlign::Bottom, .scale = scale};
}
}  // namespace

double OBJ_ITEM_GIORNO_PROGRAMMA::measure(Renderer& r, std::string_view frase, double areaSinistra) {
  // Gives the wrapped height to a caller that needs it before the row exists. Stored in
  // AltezzaFrase it is added to MargineItem by setup(): 30 here makes a row 150 high.
  return r.textHeight(frase, TextStyle{.font = "OpenSans18",
                                       .wrapWidth = static_cast<float>(areaSinistra - 90),
                                       .lineSep = static_cast<float>(kLineSep)});
}

void OBJ_ITEM_GIORNO_PROGRAMMA::create() {
  DeferredSetup::create();
  txt_ = SCR_TXT_ITEM_GIORNO_PROGRAMMA(g().GlobalLingua);
}

void OBJ_ITEM_GIORNO_PROGRAMMA::setup() {
  height_ = MargineItem + AltezzaFrase;
  label_ = txt_.TxtGiorno + " " + std::to_string(NumeroGiorno);
  minutes_ = numberToText(Durata) + " MIN";
  // The phrase is one line; a long one (Italian, Spanish) shrinks rather than run under the menu.
  constexpr float kRightMargin = 15, kSmallest = 0.6f;
  // The circle takes a square as wide as the row is high, and the text starts 10 after it. In a
  // column of 720 a row 150 high leaves 720 - 150 - 10 - 15 = 545.
  const float room = static_cast<float>(g().AreaSinistra - height_ - 10) - kRightMargin;
  fraseScale_ = kit::shrinkToFit(app().renderer(), Frase, fraseStyle(1), room, kSmallest);
  if (g().GlobalDebug == 1) {
    // The label then shows both figures, such as "VERI:12 : 10 MIN", so the computed time can be
    // compared with Durata.
    verified_ = verifiedMinutesOf(app(), IdProgramma, IdGiorno);
    minutes_ = "VERI:" + std::to_string(verified_) + " : " + minutes_;
  }
}

void OBJ_ITEM_GIORNO_PROGRAMMA::globalRelease(float px, float py) {
  AppGlobals& gl = g();
  if (!calendarRowTapped(*this, px, py, height_)) return;
  // Debug mode is handed to dayOpens() as its own argument. A refused day returns before the
  // cursor is written, so the current program and day are not moved by this row.
  if (!dayOpens(GiornoSbloccato, IdGiorno, gl.GlobalDebug == 1)) {
    OBJ_DIALOG_GIORNO_BLOCCATO::open(*this, txt_.TxtMessaggio);
    return;
  }
  gl.GlobalElementoCorrente = ElementoCorrente;
  openCalendarDay(app(), IdProgramma, IdGiorno,
                  EsecizioSingolo == 1 ? ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO : ROOM_MAIN_GIORNO_PROGRAMMA);
}

void OBJ_ITEM_GIORNO_PROGRAMMA::draw(Renderer& r) {
  if (Frase == "none") return;  // an empty gap that still opens its day
  const float w = static_cast<float>(g().AreaSinistra), h = static_cast<float>(height_);
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawRect(x, y, x + w, y + 1, kit::kGrigioRiga, 0.5f);
  // Fill and icon both follow from this state and must be changed together: yellow with play for
  // today, green with a tick for done, pink with a lock for the rest.
  const DayState state = dayState(GiornoSbloccato, IdGiorno);
  const Color fill = state == DayState::Today ? kGiallo : state == DayState::Done ? kit::kVerdeStart : kit::kRosa;
  const char* icon = state == DayState::Today  ? kit::kSprPlay
                     : state == DayState::Done ? kit::kSprTick
                                               : "SPR_ICO_LOCK";
  r.drawCircle(x + h / 2, y + h / 2, 35, fill);
  kit::drawCentred(app(), r, icon, x + h / 2, y + h / 2, 34);
  // Label and phrase hang from the middle line, so they stay level with the circle when the row
  // grows.
  const float mid = y + h / 2, textX = x + h + 10;
  r.drawText(textX, mid - 35, label_,
             TextStyle{.font = "OpenSans18", .color = kit::kBluCielo, .valign = VAlign::Top});
  r.drawText(textX, mid + 30, Frase, fraseStyle(fraseScale_));
  // A Durata of 0 hides the minutes, and with them the debug figure.
  if (Durata != 0)
    r.drawText(x + w - 25, y + h - 20, minutes_,
               TextStyle{.font = "OpenSans18",
                         .color = kit::kVerdeScuro,
                         .halign = HAlign::Right,
                         .valign = VAlign::Bottom,
                         .scale = 0.8f});
}

// ---- OBJ_ITEM_FREQUENZA_PROGRAMMA ----

void OBJ_ITEM_FREQUENZA_PROGRAMMA::create() {
  DeferredSetup::create();
  txt_ = SCR_TXT_ITEM_GIORNO_PROGRAMMA(g().GlobalLingua);
}

void OBJ_ITEM_FREQUENZA_PROGRAMMA::globalRelease(float px, float py) {
  if (!calendarRowTapped(*this, px, py, height_)) return;
  if (!dayOpens(GiornoSbloccato, IdGiorno, false)) {
    OBJ_DIALOG_GIORNO_BLOCCATO::open(*this, txt_.TxtMessaggio);
    return;
  }
  openCalendarDay(app(), IdProgramma, IdGiorno, ROOM_MAIN_GIORNO_PROGRAMMA);
}

void OBJ_ITEM_FREQUENZA_PROGRAMMA::draw(Renderer& r) {
  const float w = static_cast<float>(g().AreaSinistra), h = static_cast<float>(height_);
  r.drawRect(x, y, x + w, y + h, kit::kGrigioScuro);
  r.drawRect(x, y, x + w, y + 1, kit::kGrigioRiga);
  r.drawText(x + w / 2, y + 40, kTitolo,
             TextStyle{.font = "OpenSans18", .color = kit::kBluCielo, .halign = HAlign::Center, .valign = VAlign::Middle});
  // The weekday places of the calendar's frequency band.
  for (int k = 0; k < 7; ++k) {
    // weekdayX() gives a place within the column width, to which the row's own x is added.
    const float cx = x + weekdayX(w, k);
    r.drawCircle(cx, y + 113, kFrequencyCircleR, kit::kRosa);
    kit::drawCentred(app(), r, "SPR_ICO_LOCK", cx, y + 113, kFrequencyCircleR * 1.2f);
  }
}

// ---- OBJ_ITEM_TITOLO_PROGRAMMA ----

void OBJ_ITEM_TITOLO_PROGRAMMA::draw(Renderer& r) {
  // A title left at its default draws nothing but keeps its height, so it acts as a gap.
  if (Frase == "none") return;
  const float w = static_cast<float>(g().AreaSinistra), h = static_cast<float>(height_);
  r.drawRect(x, y, x + w, y + 1, kit::kArgento);
  r.drawRect(x, y + h - 1, x + w, y + h, kit::kArgento);
  r.drawText(x + 25, y + h / 2, Frase,
             TextStyle{.font = "OpenSans14bold", .color = kit::kGrigio, .valign = VAlign::Middle});
}
