#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

struct TxtPrimaVoltaGenerica {
  std::string txtGratis;
  std::string TitoloRoom;
  std::string TxtChiudi;
};
TxtPrimaVoltaGenerica SCR_TXT_PRIMA_VOLTA_GENERICA(std::string_view lingua);

// A main screen whose content comes from routines found by name: "SCR_ROOM_GEN_CREA_",
// "SCR_ROOM_GEN_LEFT_" (release), "SCR_ROOM_GEN_DRAW_" and "SCR_ROOM_GEN_GUI_", each followed by
// GlobalRoomGenericaCorrente. Missing routines are skipped. The routines run with this page as
// their caller and may read and change its public fields.
class OBJ_MAIN_SINISTRA_GENERICO final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_MAIN_SINISTRA_GENERICO";

  std::string TitoloRoom;
  std::string TitoloHeader;
  double QuiY = 0;
  double OffsetSu = 0;
  TxtPrimaVoltaGenerica txt;
  Renderer* drawing = nullptr;  // set while the draw routines run

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  double contentHeight() const { return contentHeight_; }

 private:
  std::string crea_, left_, draw_, gui_;  // routine names, "" when the routine does not exist
  double contentHeight_ = 0;
  const char* arrow_ = "";
};
