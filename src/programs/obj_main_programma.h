#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/header.h"
#include "programs/frequency_band.h"
#include "programs/program_dialogs.h"

struct TxtMainProgramma {
  TxtFrequenzaSettimanale frequenza;
  std::string TxtNextLevelPlacca;
  std::string TxtMsgAvanza;
  std::string TxtMsgResetta;
  TxtPulsantiCiclo pulsanti;
};
TxtMainProgramma SCR_TXT_MAIN_PROGRAMMA(std::string_view lingua);

// Screen 11, the calendar of a multi-day program (GlobalProgrammaCorrente): its weekdays, an
// optional picture and intro phrase, its titles and days, and the next-level plate. Every build
// reads the program and its unlocked day again and runs the end-of-cycle check.
class OBJ_MAIN_PROGRAMMA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_MAIN_PROGRAMMA";

  void create() override;
  void draw(Renderer& r) override;

  double listTop() const { return listTop_; }
  double listHeight() const { return listH_; }

 private:
  TxtMainProgramma txt_;
  PictureBand picture_;
  std::array<int, 7> frequenza_{};
  std::string intro_;
  double freqTop_ = 0, introTop_ = 0, introH_ = 0, listTop_ = 0, listH_ = 0;
};
