#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

struct TxtMainObiettivi {
  std::string TitoloRoom;
};
TxtMainObiettivi SCR_TXT_MAIN_OBIETTIVI(std::string_view lingua);

struct TxtItemObiettivo {
  std::string TxtObiettivo, Facile, Difficile;
};
TxtItemObiettivo SCR_TXT_ITEM_OBIETTIVO(std::string_view lingua);

// Screen 18: the eight goals, each row with its tick once achieved. The right half of the header
// opens the statistics screen.
class OBJ_MAIN_OBIETTIVI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_MAIN_OBIETTIVI";
  static constexpr double kRowTop = 180, kRowStep = 170;

  void create() override;
  void globalRelease(float x, float y) override;
};

// One goal row, 400 x 150. Its creator gives it its row right after creating it.
class OBJ_ITEM_OBIETTIVO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_OBIETTIVO";
  static constexpr int kNessunaRiga = -1;
  static constexpr float kW = 400, kH = 150;

  int Riga = kNessunaRiga;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  bool achieved() const;

 private:
  void prepare();  // the row's texts and pictures, once its row is known
  TxtItemObiettivo txt_;
  int preparedFor_ = kNessunaRiga;
  std::string number_, label_, icon_;
  const std::string* level_ = nullptr;
  Color colour_ = kBlack;
};
