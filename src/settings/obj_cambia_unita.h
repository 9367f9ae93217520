#pragma once
#include <string_view>

#include "settings/choice_screen.h"

struct TxtCambiaUnita {
  std::string_view TxtCambiaUnita, TxtUnitaAnglo, TxtUnitaEuro;
};
TxtCambiaUnita SCR_TXT_CAMBIA_UNITA(std::string_view lingua);

// ROOM_CAMBIA_UNITA (76): pounds, feet and inches or kilograms and centimetres. Opened from the
// settings list and from the body screens' "Edit Units"; CLOSE returns to the screen it was opened
// over. No row is ticked until a unit system was chosen here. Its hidden switch writes the count
// to the debug output before debug mode flips.
class OBJ_CAMBIA_UNITA final : public ChoiceScreen {
 public:
  static constexpr const char* kName = "OBJ_CAMBIA_UNITA";

  void create() override;

 protected:
  int threshold() const override;
  void thresholdReached(int count) override;

 private:
  void SCR_CAMBIA_UNITA();
  TxtCambiaUnita txt_;
};
