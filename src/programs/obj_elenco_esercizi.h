#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "services/rest_texts.h"

// Screen 15: every exercise of the catalogue under its section titles, one card each opening the
// catalogue preview. Back leads home; the preview returns here at the same scroll.
class OBJ_ELENCO_ESERCIZI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_ELENCO_ESERCIZI";
  static constexpr const char* kSprRiposo = "SPR_RIPOSO_ESECUZIONE";
  static constexpr double kTitleH = 60, kCardStep = 170;

  void create() override;
  void draw(Renderer& r) override;

  double listEnd() const { return quiY_; }  // the running y after the last row
  bool rest() const { return rest_; }

 private:
  TxtRiposo riposo_;
  double quiY_ = 0;
  bool rest_ = false;
};
