#pragma once
#include "body/body_page.h"

// Screen 82, the user profile: the calculator under its own title; the units screen comes back here.
class OBJ_PROFILO final : public BodyPage {
 public:
  static constexpr const char* kName = "OBJ_PROFILO";
  OBJ_PROFILO() : BodyPage(Variant{.texts = SCR_TXT_PROFILO, .wholePage = true, .keypadAtBuild = false, .recordsItselfOnEnd = true}) {}
};
