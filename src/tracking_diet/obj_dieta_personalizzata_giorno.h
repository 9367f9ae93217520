#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/list_rows.h"
#include "tracking_diet/diet_week.h"

// SCR_TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO: the food rows' connecting word and unit of energy.
struct TxtDietaPersonalizzataItemAlimento {
  std::string_view TxtDi;
  std::string_view TxtCalorie;
};
TxtDietaPersonalizzataItemAlimento SCR_TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(std::string_view lingua);

// "60 g di riso": the quantity, the unit after one space, the connecting word and the name.
std::string dietFoodLine(double quantity, std::string_view unit, std::string_view di, std::string_view name);

// Screen 53: one day of the sample week (GlobalGiornoDieta "1"-"7") as six meals, every
// quantity and kilocalorie figure scaled from the 3300-kcal file to the profile's target. Its
// height is that of its content; the back arrow and the back key return to the hub.
class OBJ_DIETA_PERSONALIZZATA_GIORNO final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_DIETA_PERSONALIZZATA_GIORNO";
  static constexpr double kFoodLineSep = 30;

  void create() override;
  void draw(Renderer& r) override;

  double measuredHeight() const { return measured_; }
  double target() const { return target_; }
  const std::string& bandText() const { return band_; }

 private:
  TxtDietaGiorno txt_;
  std::string band_;
  double measured_ = 0, target_ = 0;
};

// One food of a meal: the meal's circle with a plus, the food line, and its kilocalories.
class OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_DIETA_PERSONALIZZATA_ITEM_ALIMENTO";
  std::string NomeAlimento;
  double Quantita = 0;  // whole numbers, kept as doubles (targets have no upper bound)
  std::string UnitaMisura;
  double Calorie = 0;
  double LarghezzaItem = 400;
  double AltezzaItem = 80;
  Color Colore = dieta::kVerde;

  void create() override;
  void draw(Renderer& r) override;

  const std::string& foodLine() const { return line_; }
  const std::string& kcalText() const { return kcal_; }

 protected:
  void setup() override;

 private:
  TxtDietaPersonalizzataItemAlimento txt_;
  std::string line_, kcal_;
  float kcalW_ = 0;
};
