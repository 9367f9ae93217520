#include "programs/calendar_rows.h"

#include <cmath>

#include "kit/draw.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "kit/transitions.h"
#include "platform/numbers.h"
#include "programs/program_dialogs.h"
#include "programs/program_files.h"
#include "programs/program_progress.h"

namespace {

constexpr float kTopBar = 79;
constexpr Color kGiallo{251, 199, 51};
constexpr Color kVerde{146, 217, 97};
constexpr Color kRosa{221, 86, 130};
constexpr Color kBluGiorno{0, 172, 255};
constexpr Color kGrigio{128, 128, 128};
constexpr Color kVerdeMinuti{0, 128, 0};

// Total seconds of a day: pause and work, the work twice for an exercise done on each side in
// turn (it has no one-sided pictures).
int verifiedMinutesOf(App& app, std::string_view program, int day) {
  const ProgramDay d = readProgramDay(app, program, day);
  double seconds = 0;
  for (const DayExercise& e : d.exercises) {
    const bool oneSided = app.assets().isSprite("SPR_E" + e.idFromNumber() + "_ESECUZIONE");
    seconds += e.SecondiPausa + e.SecondiEsecuzione * (oneSided ? 1 : 2);
  }
  return static_cast<int>(std::lround(seconds / 60));
}

}  // namespace

TxtItemGiornoProgramma SCR_TXT_ITEM_GIORNO_PROGRAMMA(std::string_view lingua) {
  if (lingua == "it")
    return {"GIORNO", "Allenamento non disponibile, devi prima completare quelli precedenti."};
  if (lingua == "es") return {"DÍA", "Entrenamiento no disponible, antes deberás completar las anteriores."};
  return {"DAY", "Training not available, you must first complete the previous ones."};
}

// ---- OBJ_ITEM_GIORNO_PROGRAMMA ----

namespace {
TextStyle fraseStyle(float scale) {
  return TextStyle{.font = "OpenSans18", .color = kGrigio, .valign = VAlign::Bottom, .scale = scale};
}
}  // namespace

double OBJ_ITEM_GIORNO_PROGRAMMA::measure(Renderer& r, std::string_view frase, double areaSinistra) {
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
  const float room = static_cast<float>(g().AreaSinistra - height_ - 10) - kRightMargin;
  fraseScale_ = kit::shrinkToFit(app().renderer(), Frase, fraseStyle(1), room, kSmallest);
  if (g().GlobalDebug == 1) {
    verified_ = verifiedMinutesOf(app(), IdProgramma, IdGiorno);
    minutes_ = "VERI:" + std::to_string(verified_) + " : " + minutes_;
  }
}

void OBJ_ITEM_GIORNO_PROGRAMMA::globalRelease(float px, float py) {
  AppGlobals& gl = g();
  if (!inputOpen(gl)) return;
  if (!(px >= x && px < x + gl.AreaSinistra && py >= y && py < y + height_)) return;
  const Camera& cam = runtime().camera();
  if (!ContentBand{cam.y + kTopBar + gl.HeaderH + 30, cam.y + gl.Altezza}.contains(py)) return;
  if (!dayOpens(GiornoSbloccato, IdGiorno, gl.GlobalDebug == 1)) {
    OBJ_DIALOG_GIORNO_BLOCCATO::open(*this, txt_.TxtMessaggio);
    return;
  }
  gl.GlobalProgrammaCorrente = IdProgramma;
  gl.GlobalGiornoCorrente = IdGiorno;
  gl.GlobalElementoCorrente = ElementoCorrente;
  SCR_RIPPLE_TOUCH_SINISTRA(
      app(), EsecizioSingolo == 1 ? ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO : ROOM_MAIN_GIORNO_PROGRAMMA,
      gl.ColoreHeader);
}

void OBJ_ITEM_GIORNO_PROGRAMMA::draw(Renderer& r) {
  if (Frase == "none") return;  // an empty gap that still opens its day
  const float w = static_cast<float>(g().AreaSinistra), h = static_cast<float>(height_);
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawRect(x, y, x + w, y + 1, kit::kGrigioRiga, 0.5f);
  const DayState state = dayState(GiornoSbloccato, IdGiorno);
  const Color fill = state == DayState::Today ? kGiallo : state == DayState::Done ? kVerde : kRosa;
  const char* icon = state == DayState::Today  ? kit::kSprPlay
                     : state == DayState::Done ? kit::kSprTick
                                               : "SPR_ICO_LOCK";
  r.drawCircle(x + h / 2, y + h / 2, 35, fill);
  kit::drawCentred(app(), r, icon, x + h / 2, y + h / 2, 34);
  const float mid = y + h / 2, textX = x + h + 10;
  r.drawText(textX, mid - 35, label_,
             TextStyle{.font = "OpenSans18", .color = kBluGiorno, .valign = VAlign::Top});
  r.drawText(textX, mid + 30, Frase, fraseStyle(fraseScale_));
  if (Durata != 0)
    r.drawText(x + w - 25, y + h - 20, minutes_,
               TextStyle{.font = "OpenSans18",
                         .color = kVerdeMinuti,
                         .halign = HAlign::Right,
                         .valign = VAlign::Bottom,
                         .scale = 0.8f});
}

// ---- OBJ_ITEM_TITOLO_PROGRAMMA ----

void OBJ_ITEM_TITOLO_PROGRAMMA::draw(Renderer& r) {
  if (Frase == "none") return;
  const float w = static_cast<float>(g().AreaSinistra), h = static_cast<float>(height_);
  r.drawRect(x, y, x + w, y + 1, kit::kArgento);
  r.drawRect(x, y + h - 1, x + w, y + h, kit::kArgento);
  r.drawText(x + 25, y + h / 2, Frase,
             TextStyle{.font = "OpenSans14bold", .color = kGrigio, .valign = VAlign::Middle});
}
