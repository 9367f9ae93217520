#pragma once
#include <string>

#include "core/app_object.h"

// The gift itself: every tip of the tips file as a shareable card, under a header band with the
// file's title and a back arrow.
class OBJ_SI_REGALO final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_SI_REGALO";
  std::string TitoloRoom = "NessunaDescrizione";
  double AltezzaRoom = 0;

  void create() override;
  void globalRelease(float px, float py) override;
  void drawGui(Renderer& r) override;
};
