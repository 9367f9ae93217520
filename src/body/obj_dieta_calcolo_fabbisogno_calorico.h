#pragma once
#include "body/body_page.h"

// Screen 54, the calorie-need calculator: the user's body data, the basal rate and daily need, and the three diet plans that store a calorie target and open the weekly diet.
class OBJ_DIETA_CALCOLO_FABBISOGNO_CALORICO final : public BodyPage {
 public:
  static constexpr const char* kName = "OBJ_DIETA_CALCOLO_FABBISOGNO_CALORICO";
  OBJ_DIETA_CALCOLO_FABBISOGNO_CALORICO() : BodyPage(Variant{.texts = SCR_TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO, .wholePage = true, .keypadAtBuild = false, .recordsItselfOnEnd = true}) {}
};
