#pragma once
#include <string>
#include <string_view>

#include "services/body_services.h"
#include "kit/header.h"
#include "kit/list_rows.h"
#include "tracking_diet/diet_week.h"

struct TxtDietaPersonalizzataSettimana : TxtDietaSettimana {
  std::string_view TxtTipo, TxtGenere, TxtEta, TxtPeso, TxtAltezza, TxtLivelloEsercizi, TxtObiettivo;
  std::string_view TxtModifica, TxtAvvertenze, TxtEsempioSettimanale;
  std::string_view TxtNormoCalorica, TxtIpoCalorica, TxtIperCalorica;
  std::string_view TxtObiettivoNormo, TxtObiettivoIpo, TxtObiettivoIper;
  std::string_view TxtUomo, TxtDonna;
  std::string_view TxtEsercizioNo, TxtEsercizioLeggero, TxtEsercizioModerato, TxtEsercizioIntenso,
      TxtEsercizioMoltoIntenso;
};
TxtDietaPersonalizzataSettimana SCR_TXT_DIETA_PERSONALIZZATA_SETTIMANA(std::string_view lingua);

// Screen 49, the diet hub: the body profile and plan as stored, Edit Profile (the calculator,
// 54), the information screen (51), and the seven days of the sample week, each opening its
// day (53). A missing or incomplete profile sends the user to the calculator instead; the hub
// is then never shown.
class OBJ_DIETA_PERSONALIZZATA_SETTIMANA final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_DIETA_PERSONALIZZATA_SETTIMANA";
  static constexpr double kPictureH = 150;

  void create() override;
  void step() override;
  void draw(Renderer& r) override;

  double measuredHeight() const { return measured_; }
  const body::BodyProfile& profile() const { return profile_; }

 private:
  TxtDietaPersonalizzataSettimana txt_;
  body::BodyProfile profile_;
  PictureBand picture_;
  double measured_ = 0;
};

// A profile row of the hub: a grey label and its value, or an action row that runs a routine
// and opens a screen.
class OBJ_DIETA_PERSONALIZZATA_ITEM_INFO final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_DIETA_PERSONALIZZATA_ITEM_INFO";
  std::string Testo;
  std::string Valore;
  Color ColoreScritta = kBlack;
  double AltezzaItem = 71;
  double Larghezza = 400;  // AreaSinistra - 50; narrowed for half rows
  ScreenId RoomTarget = 0;  // 0 = inert
  int Icona = 0;            // 1 draws the chevron
  std::string Transizione = "RippleSinistra";  // or "Overlay"
  int OnClick = 0;          // routine run first on a tap; 0 = none

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  float labelWidth() const { return labelW_; }
  float valueScale() const { return valueScale_; }

 protected:
  void setup() override;

 private:
  float labelW_ = 0;
  float valueScale_ = 1;
};

// SCR_DIETA_PERSONALIZZATA_SETTIMANA: the hub's seven weekday rows from `y`; returns the y under them.
double SCR_DIETA_PERSONALIZZATA_SETTIMANA(AppObject& hub, double y);
