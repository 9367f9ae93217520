/*
 * Builds one day of a sample diet as a column of separate row objects. create() reads the day's
 * meals, scales each food to the profile's target and places a title row per meal and a row per
 * food, with a running y that ends up as the page height. Each food row composes its own texts
 * later, in setup(), from the fields create() gave it. The row height is worked out beforehand
 * from the same line and style, so both sides must keep using dietFoodLine() and foodStyle().
 */
#include "tracking_diet/obj_dieta_personalizzata_giorno.h"

#include <cmath>

#include "services/body_services.h"
#include "core/analytics.h"
#include "core/build_settings.h"
#include "kit/draw.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "tracking_diet/diet_files.h"

namespace {
// The step is one more than the height, so a line of the grey background shows under each title;
// food rows are spaced the same way.
constexpr double kTitleH = 60, kTitleStep = 61;
constexpr float kKcalScale = 0.8f;

// The meals in file order: title and colour.
struct MealLook {
  // Names a field of the texts rather than a text, so the table can be constant and the language
  // is picked in create() through txt_.
  std::string_view TxtDietaGiorno::*title;
  Color colour;
};
// Indexed by a meal's position in readDietDay()'s result, so the order must match and each meal
// needs an entry here.
constexpr MealLook kMeals[6] = {
    {&TxtDietaGiorno::TxtTitoloColazione, dieta::kVerde}, {&TxtDietaGiorno::TxtTitoloSpuntino, dieta::kAzzurro},
    {&TxtDietaGiorno::TxtTitoloPranzo, dieta::kGiallo},   {&TxtDietaGiorno::TxtTitoloSpuntino, kit::kRosa},
    {&TxtDietaGiorno::TxtTitoloCena, dieta::kVerde},      {&TxtDietaGiorno::TxtTitoloSpuntino, dieta::kAzzurro},
};

// Text starts 100 into the row, past the circle, and - 120 leaves 20 on the right: a row 430 wide
// wraps at 310.
TextStyle foodStyle(double width) {
  return TextStyle{.font = "OpenSans18", .color = kit::kGrigio,
                   .wrapWidth = static_cast<float>(width - 120),
                   .lineSep = static_cast<float>(OBJ_DIETA_PERSONALIZZATA_GIORNO::kFoodLineSep)};
}
}  // namespace

TxtDietaPersonalizzataItemAlimento SCR_TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It: return {"di", "Kcal"};
    case Lingua::Es: return {"de", "Kcal"};
    default: return {"of", "Kcal"};
  }
}

std::string dietFoodLine(double quantity, std::string_view unit, std::string_view di, std::string_view name) {
  std::string line = wholeNumberText(quantity);
  line += ' ';
  line += unit;
  line += ' ';
  line += di;
  line += ' ';
  line += name;
  return line;
}

// ---- the day ----

void OBJ_DIETA_PERSONALIZZATA_GIORNO::create() {
  AppGlobals& gl = g();
  // White plates on the lists' grey, as on the weeks.
  runtime().setRoomBackground(runtime().currentRoom(), kit::kGrigioSfondo);
  Runtime& rt = runtime();
  Renderer& measure = app().renderer();
  txt_ = SCR_TXT_DIETA_GIORNO(gl.GlobalLingua);
  const TxtDietaSettimana week = SCR_TXT_DIETA_SETTIMANA(gl.GlobalLingua);
  band_ = std::string(txt_.TxtConsigliPer) + ": " + std::string(weekdayName(week, gl.GlobalGiornoDieta));
  const std::string_view di = SCR_TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(gl.GlobalLingua).TxtDi;

  const auto meals = readDietDay(app(), gl.GlobalProgrammaCorrente, gl.GlobalGiornoDieta, gl.GlobalLingua);
  target_ = body::readProfile(app()).CalorieTarget;

  const double w = gl.AreaSinistra - 50;
  double y = kit::contentTop(gl) + 60 + 30;
  for (std::size_t m = 0; m < meals.size(); ++m) {
    auto* title = rt.create<OBJ_ITEM_TITOLO_SOCIAL>(25, static_cast<float>(y));
    title->TestoTitolo = std::string(txt_.*kMeals[m].title);
    title->AltezzaPlacca = kTitleH;
    title->Carattere = 1;
    title->ColoreFont = kBlack;
    y += kTitleStep;
    for (const DietFood& f : meals[m].foods) {
      // Scaled before measuring, because the number of digits can change where the line wraps.
      const double quantity = scaleToTarget(f.QUA, target_);
      // The 80 is 20 above the text and 60 below it for the kilocalories. A line measuring 30
      // gives a row of 110, and the next one starts 111 further down.
      const double h = measure.textHeight(dietFoodLine(quantity, f.MIS, di, f.ALI), foodStyle(w)) + 80;
      auto* row = rt.create<OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO>(25, static_cast<float>(y));
      // These can be set after creation because the row does not read them until setup(), a frame
      // later.
      row->NomeAlimento = f.ALI;
      row->Quantita = quantity;
      row->UnitaMisura = f.MIS;
      row->Calorie = scaleToTarget(f.KAL, target_);
      row->LarghezzaItem = w;
      row->AltezzaItem = h;
      row->Colore = kMeals[m].colour;
      y += h + 1;
    }
  }
  y += 40;
  measured_ = std::round(y);
  // The result is not needed: everything below is built either way, and the scroller does not
  // depend on the height.
  takeScreenHeight(*this, measured_);

  ScreenFrame::header(*this, dieta::kViola, txt_.TitoloStanza);
  SCR_ANALYTICS_SCREEN_VIEW(app());
  // The previous screen stays the hub: no recorder here.
  ScreenFrame::Parts parts;
  parts.back = true;
  ScreenFrame::build(*this, parts);
  rt.createByName("OBJ_SCROLL_MAIN");  // also on a day shorter than the screen
}

// Only the band is painted here; the titles and foods are objects that draw themselves.
void OBJ_DIETA_PERSONALIZZATA_GIORNO::draw(Renderer& r) { drawDietDayBand(g(), r, band_); }

// ---- OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO ----

void OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO::create() {
  // The override replaces the base version, so the base has to be called explicitly to keep its
  // part of the deferred setup.
  DeferredSetup::create();
  txt_ = SCR_TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(g().GlobalLingua);
  LarghezzaItem = g().AreaSinistra - 50;
}

void OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO::setup() {
  // Never empty once composed, since the spaces are always added, so draw() can take an empty
  // line_ to mean that setup() has not run.
  line_ = dietFoodLine(Quantita, UnitaMisura, txt_.TxtDi, NomeAlimento);
  kcal_ = std::string(txt_.TxtCalorie) + ": " + wholeNumberText(Calorie);
  kcalW_ = app().renderer().textWidth(kcal_, TextStyle{.font = "OpenSans18"});
}

void OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO::draw(Renderer& r) {
  if (line_.empty()) return;  // laid out one frame after creation
  const float w = static_cast<float>(LarghezzaItem), h = static_cast<float>(AltezzaItem);
  r.drawRect(x, y, x + w, y + h, kWhite);
  kit::drawCentred(app(), r, "SPR_CERCHIO_PULITO", x + 44, y + 50, 0, 0, Colore);
  kit::drawCentred(app(), r, "SPR_ICO_PLUS", x + 44, y + 50, 0, 0, kWhite);
  r.drawText(x + 100, y + 20, line_, foodStyle(w));
  // kcalW_ is measured at full scale but the text is drawn at 0.8, and the difference forms the
  // right margin: a width of 100 draws as 80 and ends 20 before the edge.
  r.drawText(x + w - kcalW_, y + h - 25, kcal_,
             TextStyle{.font = "OpenSans18", .color = Colore, .valign = VAlign::Bottom, .scale = kKcalScale});
}
