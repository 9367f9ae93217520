#pragma once
#include <string>
#include <vector>

#include "core/app_object.h"
#include "services/rest_texts.h"

// ROOM_ELENCO_ESERCIZI_DEBUG: the debug twin of the exercise catalogue. Every exercise is a tall
// card with its icon, name and id, and under it a button for each of its English voice clips;
// a card opens nothing. Opened only by number, from a tour or a maker's hand.
class OBJ_ELENCO_ESERCIZI_DEBUG final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_ELENCO_ESERCIZI_DEBUG";
  static constexpr const char* kSprRiposo = "SPR_RIPOSO_ESECUZIONE";
  static constexpr double kTitleH = 60, kCardStep = 400;

  void create() override;
  void draw(Renderer& r) override;

  double QuiY = 0;
  int NumeroElementi = 0;
  double SfondoScrollY = 0, SfondoScrollH = 0;
  bool riposo() const { return riposo_; }

 private:
  TxtRiposo txtRiposo_;
  bool riposo_ = false;
};

// One exercise's card, AreaSinistra - 50 wide and 150 high, with its English clip buttons
// stacked below it in the room the 400-unit step leaves. The creator sets NumeroEsercizio,
// IdEsercizio and ColoreHeader right after creating it; the name and the clips are looked up
// one frame later.
class OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_ANTEPRIMA_ELENCO_DEBUG";
  static constexpr double kH = 150;
  static constexpr float kButton = 50, kButtonStep = 60, kButtonsBelow = 10;

  int NumeroEsercizio = 0;
  std::string IdEsercizio = "none";
  Color ColoreHeader = kBlack;
  std::string TitoloEsercizio;
  double width = 400;

  struct ClipButton {
    std::string clip;
    float x, y;
  };
  const std::vector<ClipButton>& buttons() const { return buttons_; }

  void create() override;
  void timer(int n) override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

 private:
  std::vector<ClipButton> buttons_;
  std::string code_;  // "E<id>"
};
