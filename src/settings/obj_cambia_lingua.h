#pragma once
#include <string_view>

#include "settings/choice_screen.h"

struct TxtCambiaLingua {
  std::string_view TxtScegliLingua, TxtInglese, TxtItaliano, TxtSpagnolo, TxtChiudi;
};
TxtCambiaLingua SCR_TXT_CAMBIA_LINGUA(std::string_view lingua);

// Screen 75: the interface language. A choice is stored at once and the screen comes back in the
// new language with the tick moved; CLOSE goes home, where everything is built in it. Its hidden
// switch shows the count of releases in a message before debug mode flips.
class OBJ_CAMBIA_LINGUA final : public ChoiceScreen {
 public:
  static constexpr const char* kName = "OBJ_CAMBIA_LINGUA";

  void create() override;

 protected:
  void bottomButton() override;
  int threshold() const override;
  void thresholdReached(int count) override;

 private:
  void SCR_CAMBIA_LINGUA();
  TxtCambiaLingua txt_;
};
