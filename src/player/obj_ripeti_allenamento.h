#pragma once
#include <string_view>

#include "core/routine_args.h"
#include "player/after_workout.h"
#include "player/offer_card.h"

TxtOffer SCR_TXT_RIPETI_ALLENAMENTO(std::string_view lingua);

// The repeat offer (46): plays the same day again from its first exercise, or goes on to the
// cool-down offer, the tip page or home. Its first button acts once the repeat target is set,
// one frame after it opens; the back key does nothing here.
class OBJ_RIPETI_ALLENAMENTO final : public OfferCard, public RoutineArgsSource {
 public:
  static constexpr const char* kName = "OBJ_RIPETI_ALLENAMENTO";

  void create() override;
  void timer(int n) override;
  RoutineArgs routineArgs(int number) const override;

  int PropongoPostAllenamento = 0;
  std::string IdPostAllenamento;
  ScreenId TargetRoom = -1;  // -1 until the target is set
  Color ColoreTransi = kBlack;
  int ScriptTransizione = kNoRoutine;

 private:
  bool firstButton() override;
  bool secondButton() override;
};
