#pragma once
#include <string>

#include "core/app_object.h"

// Card plates, list shades, exercise icons and section titles the program lists and the debug
// catalogue share.

// Plate with its soft shadow, shared by the cards and the tip.
void drawCardPlate(Renderer& r, float x, float y, float w, float h);
// The 7-unit shade of lists and docked plates: black lines at 30 % .. 2 %, from `edgeY` going
// down (dir 1) or up (dir -1).
void drawShade(Renderer& r, float x1, float x2, float edgeY, int dir);

// A section title of the exercise catalogue at (25, y), `height` high: the catalogue and the
// debug catalogue lay out their titles alike.
void createCatalogueTitle(Runtime& rt, float y, const std::string& text, double height);

// The exercise's icon over its card; takes no taps. A missing icon is reported once, by name.
class OBJ_ITEM_ANTEPRIMA_SPRITE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_ANTEPRIMA_SPRITE";
  int NumeroEsercizio = 0;  // 0 = draw nothing
  std::string IdEsercizio = "none";
  double Sprite_W = 1, Sprite_H = 1;
  double SpriteOffsetX = 135;  // (AreaSinistra - 180) / 2
  double SpriteOffsetY = 75;

  void create() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

  const std::string& icon() const { return icon_; }  // "" until found

 private:
  std::string icon_;
};

void registerCards(App& app);
