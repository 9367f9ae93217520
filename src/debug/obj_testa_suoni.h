#pragma once
#include <string>

#include "core/app_object.h"
#include "engine/hit_rect.h"

// ROOM_TESTA_SUONI (78): every spoken clip of every exercise of the catalogue, one line per
// language (en, es, it) of up to four buttons (name, can't-keep-up hint, two tips) followed by
// the exercise's icon. A played clip's button turns green for the rest of the visit; a right
// click marks one in blue. The back key goes home the moment it is pressed.
class OBJ_TESTA_SUONI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_TESTA_SUONI";
  static constexpr float kStartX = 20, kStartY = 20, kStepX = 150, kStepY = 100;
  static constexpr float kIconDx = 70, kIconDy = 45;

  void create() override;
  void backPress() override;

  float QuiX = kStartX, QuiY = kStartY;
};

// One clip's button, 140 x 90.
class OBJ_PULSANTE_TEST_SOUND final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PULSANTE_TEST_SOUND";
  static constexpr float kW = 140, kH = 90;
  static constexpr const char* kSprRiposo = "SPR_PIXEL_E5E5E5";
  static constexpr const char* kSprSuonato = "SPR_PIXEL_VERDE";
  static constexpr const char* kSprSegnato = "SPR_PIXEL_FB";

  std::string AudioDaRiprodurre;
  std::string Testo = "XX";
  std::string Immagine = kSprRiposo;

  void globalRelease(float x, float y) override;
  void rightRelease(float x, float y) override;
  void draw(Renderer& r) override;

 private:
  // Buttons of the grid touch: each owns its left and top edge.
  bool inside(float px, float py) const {
    return HitRect::holdingTopLeftOfSize(x, y, kW, kH).contains(px, py);
  }
};

// The exercise's icon at 0.9 of its size, centred on its position; nothing when it is missing.
class OBJ_IMMAGINE_TEST_SOUND final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_IMMAGINE_TEST_SOUND";
  static constexpr float kScala = 0.9f;
  std::string Immagine;

  void draw(Renderer& r) override;
};
