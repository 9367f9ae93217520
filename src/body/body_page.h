#pragma once
#include <array>
#include <string>
#include <string_view>

#include "body/body_keypads.h"
#include "services/body_services.h"
#include "body/body_texts.h"
#include "core/app_object.h"
#include "engine/hit_rect.h"
#include "engine/runtime.h"
#include "kit/draw.h"
#include "kit/header.h"
#include "kit/style.h"

// The calorie-need page shared by the calculator (54), the profile screen (82) and the
// edit-weight screen (83): sex, units, weight, height and age buttons, the activity rows, the
// basal rate and calorie need, and the three diet plans. Every build re-reads the profile;
// every change rebuilds the screen, which keeps its scroll in fabbisogno_yview.
class BodyPage : public AppObject, public KeypadOpener {
 public:
  static constexpr Color kVerde = kit::kVerdeChiaro, kBlu = kit::kBluApp, kRosso = kit::kRosso;
  static constexpr Color kGrigioChiaro = kit::kArgento, kTeal{178, 223, 219};
  static constexpr double kBandH = 150;
  static constexpr double kPageHeight = 2614;
  static constexpr double kAltezzaDieta = 1030;  // the weekly diet's height on every entry

  // Controls, top to bottom.
  enum Control { Uomo, Donna, CambiaUnita, Peso, Altezza, Eta, AttiviNo, AttiviLeggero, AttiviModerato,
                 AttiviIntenso, AttiviMoltoIntenso, PianoIpo, PianoNormo, PianoIper, kControls };

  // Copies of the profile, read once per build.
  std::string Genere, LivelloEsercizi;
  double PesoInKg = 0, PesoInLb = 0, AltezzaInCm = 0, AltezzaFT = 0, AltezzaIN = 0, EtaInAnni = 0;
  double MetabolismoBasale = 0, CoefficienteAttivita = 1.2, CalorieGiornaliereNecessarie = 0;
  int DietePronte = 0;
  TxtDietaCalcolo txt;

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void roomEnd() override;
  void draw(Renderer& r) override;

  const HitRect& rect(Control c) const { return rects_[c]; }
  double pageEnd() const { return pageEnd_; }

  // The revised Harris-Benedict rate; 0 for a sex that is neither.
  static double basalRate(std::string_view genere, double kg, double cm, double years);
  static double activityFactor(std::string_view livello);
  // The three targets: need less a tenth, the need, need plus a tenth, rounded.
  static double planTarget(Control plan, double need);

 protected:
  struct Variant {
    TxtDietaCalcolo (*texts)(std::string_view lingua);
    bool wholePage;           // sections, page height, ready rule, controls and drawing
    bool keypadAtBuild;       // the weight keypad opens at once
    bool recordsItselfOnEnd;  // StanzaPrecedente = this screen once it ends
  };
  explicit BodyPage(Variant v) : variant_(v) {}

 private:
  void layOut();
  void openKeypad(std::string_view cosa);
  void choosePlan(Control plan);
  void drawButtons(Renderer& r);
  void drawRows(Renderer& r);
  void drawPlates(Renderer& r);
  void drawPlans(Renderer& r);
  bool imperial() const;

  Variant variant_;
  std::array<HitRect, kControls> rects_{};
  HitRect basale_, fabbisogno_;
  double pageEnd_ = 0;
  PictureBand band_;
  kit::ShrinkMemo fits_;  // the texts' fits, measured again only when a text changes
};
