#pragma once
#include "core/app_object.h"

// The page a room gets while its controller is not built: a white page with the screen's name,
// the close button and the back key, both leading back (or home).
class OBJ_PAGINA_SEGNAPOSTO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PAGINA_SEGNAPOSTO";
  void create() override;
  void drawGui(Renderer& r) override;
};
