#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "engine/hit_rect.h"

// Small controls of the player screens, drawn in the screen-space layer.

// A plate that fades in, dims while pressed and acts on a release over itself (screen coordinates).
class PlayerPlate : public AppObject {
 public:
  float opacity = 0;

  void step() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;

 protected:
  PlayerPlate(float pressedOpacity) : pressed_(pressedOpacity) {}
  virtual HitRect area() const = 0;  // screen coordinates
  virtual void released() = 0;

 private:
  float pressed_;
};

// Increase Rest: a green band at the left from y 452 to the middle line; each release adds 10
// seconds to the rest countdown; the first also shows the warning band for the rest of the screen.
struct TxtAumentaPausa {
  std::string TxtAumenta;
  std::string TxtAvviso;
};
TxtAumentaPausa SCR_TXT_AUMENTA_PAUSA(std::string_view lingua);

class OBJ_AUMENTA_PAUSA final : public PlayerPlate {
 public:
  static constexpr const char* kName = "OBJ_AUMENTA_PAUSA";
  OBJ_AUMENTA_PAUSA() : PlayerPlate(0.6f) {}
  bool avviso = false;  // the warning band is up

  void create() override;
  void drawGui(Renderer& r) override;

 protected:
  HitRect area() const override;
  void released() override;

 private:
  TxtAumentaPausa txt_;
};

// Skip: a pink plate against the right edge at y 150; a release hands the screen over at once
// and stops every sound.
class OBJ_SKIP_ESERCIZIO final : public PlayerPlate {
 public:
  static constexpr const char* kName = "OBJ_SKIP_ESERCIZIO";
  OBJ_SKIP_ESERCIZIO() : PlayerPlate(0.5f) {}
  static constexpr float kW = 125, kH = 60, kY = 150;

  void drawGui(Renderer& r) override;

 protected:
  HitRect area() const override;
  void released() override;
};

// The can't-make-it inset: the easier variant's picture in a box at the lower right, shown in a
// window of the exercise (timed: 7 < s < S - 2; counted: 1 < d < N - 1).
class OBJ_SENONCELAFAI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_SENONCELAFAI";
  static constexpr float kW = 217, kH = 122;
  int FrasiAudio = 3;
  double SecondiEsecuzione = 0;
  std::string TipoEsecuzione = "Tempo";
  int NumeroRipetizioni = 0;

  void create() override;
  void timer(int n) override;
  void step() override;
  void drawGui(Renderer& r) override;

  float pictureAlpha() const { return picture_; }
  float backdropAlpha() const { return backdrop_; }

  // The exercise's picture, and the box it shows in (screen coordinates), for the screen's
  // texts to keep clear of it.
  static std::string pictureOf(std::string_view idEsercizio);
  struct Box {
    float left, top, right, bottom;
  };
  static Box box(const AppGlobals& g);

 private:
  std::string sprite_;
  bool active_ = false;
  float picture_ = 0, backdrop_ = 0;
};

void registerPlayerWidgets(App& app);
