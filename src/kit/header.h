#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/fixed_bands.h"
#include "kit/style.h"

// The coloured section header of a main screen: a band under the top bar with the back arrow
// and the screen's title. The creator sets the fields right after creating it at (0, 0).
class OBJ_HEADER final : public AppObject, public FixedBand {
 public:
  static constexpr const char* kName = "OBJ_HEADER";

  std::string TitoloHeader = "Titolo Header";
  double LarghezzaHeader = 450;  // AreaSinistra, or Larghezza on full-width screens
  std::string Stile = "Scuro";   // "Scuro": white, arrow turns in; "Chiaro": grey, shown at once

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;
  float fixedTopTo(const AppGlobals& g) const override { return static_cast<float>(kit::contentTop(g)); }

  float arrowRotation() const { return rotation_; }
  float arrowAlpha() const { return alpha_; }

 private:
  bool chiaro() const { return Stile == "Chiaro"; }
  float rotation_ = 90;
  float alpha_ = 0;
  const char* arrow_ = "";
};

// The picture band under a header. The screen's controller holds one and passes it to
// SCR_DRAW_IMMAGINE_HEAD from its content-layer drawing, before it draws its page.
struct PictureBand {
  std::string ImmagineHead;        // image asset, "" = none
  double AltezzaImmagineHead = 0;  // band height
  Color ColoreImmagineHead = kWhite;
};

// Draws the band in content coordinates; it moves up at half the speed of the content.
void SCR_DRAW_IMMAGINE_HEAD(AppObject& caller, const PictureBand& band, Renderer& r);

// The back-arrow picture of the platform (the iOS arrow on iOS, the other one elsewhere).
const char* backArrowSprite(App& app);
