#pragma once
#include "body/body_page.h"

// Screen 83, edit weight: a bare page under the weight keypad, which opens at once and leads on to the weight chart.
class OBJ_AGGIORNA_PESO final : public BodyPage {
 public:
  static constexpr const char* kName = "OBJ_AGGIORNA_PESO";
  OBJ_AGGIORNA_PESO() : BodyPage(Variant{.texts = SCR_AGGIORNA_PESO, .wholePage = false, .keypadAtBuild = true, .recordsItselfOnEnd = false}) {}
};
