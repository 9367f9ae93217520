#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "programs/frequency_band.h"
#include "programs/program_dialogs.h"

struct TxtMainGiornoSingolo {
  TxtFrequenzaSettimanale frequenza;
  std::string TxtWorkoutGiornaliero;
  std::string TxtTipRoutineBreve;
  std::string TxtPlayPlacca;
  std::string TxtMsgAvanza;
  TxtPulsantiCiclo pulsanti;
};
TxtMainGiornoSingolo SCR_TXT_MAIN_GIORNO_SINGOLO(std::string_view lingua);

// Screen 12: a program of a single workout (GlobalProgrammaCorrente, day 1): its weekdays, the
// "Daily Workout" band, the tip, a card per exercise, the START placard and bar, the information
// button, and the advance offer once enough workouts were recorded.
class OBJ_MAIN_GIORNO_SINGOLO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_MAIN_GIORNO_SINGOLO";

  void create() override;
  void draw(Renderer& r) override;

 private:
  TxtMainGiornoSingolo txt_;
  std::array<int, 7> frequenza_{};
  double bgH_ = 0;
};
