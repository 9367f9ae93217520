#pragma once
#include <string>
#include <string_view>

// The texts of the calculator and its two copies (profile, edit weight). The weight keypad
// launcher and the charts take their prompts and labels from here too.
struct TxtDietaCalcolo {
  std::string TitoloStanza, TxtInserisciDati, TxtUomo, TxtDonna, TxtCambiaUnita;
  std::string TxtPeso, TxtAltezza, TxtEta, TxtLivelloAttivita;
  std::string Txt_AttiviNo_Main, Txt_AttiviNo_Sotto, Txt_AttiviLeggero_Main, Txt_AttiviLeggero_Sotto;
  std::string Txt_AttiviModerato_Main, Txt_AttiviModerato_Sotto, Txt_AttiviIntenso_Main, Txt_AttiviIntenso_Sotto;
  std::string Txt_AttiviMoltoIntenso_Main, Txt_AttiviMoltoIntenso_Sotto;
  std::string TxtRisultati, TxtBasale, TxtFabbisogno, TxtMancanoDati, TxtGeneraDieta;
  std::string TxtIpoCalorica_Main, TxtIpoCalorica_Sotto, TxtNormoCalorica_Main, TxtNormoCalorica_Sotto;
  std::string TxtIperCalorica_Main, TxtIperCalorica_Sotto;
  std::string TxtPesoInKg, TxtPesoInLb, TxtAltezzaInCm, TxtAltezzaInFtIn, TxtEtaInAnni;
};

TxtDietaCalcolo SCR_TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(std::string_view lingua);
TxtDietaCalcolo SCR_TXT_PROFILO(std::string_view lingua);
TxtDietaCalcolo SCR_AGGIORNA_PESO(std::string_view lingua);

// The keypads' units button label.
struct TxtTastierino {
  std::string TxtCambiaUnita;
};
TxtTastierino SCR_TXT_TASTIERINO(std::string_view lingua);
