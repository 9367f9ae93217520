#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/screen_table.h"
#include "core/palette.h"
#include "platform/color.h"

// The app-wide state: one flat record of named fields, alive for the whole run. Field names keep
// the app's own spelling because the stored files and the debug screens rely on them. A subsystem
// adds the fields it owns here and lists them in the table in app_globals.cpp.
struct AppGlobals {
  // ---- logical screen and content column (set at start-up) ----
  double Altezza = 1024;
  double Larghezza = 576;
  double AreaSinistra = 450;
  double HeaderH = 71;
  Color ColoreHeader = kBlack;
  double GlobalOverlayW = 476;
  double GlobalMezzoOverlay = 238;

  // ---- run-time defaults set by start-up (never saved) ----
  std::string RangeTempoPeso = "Settimana";
  std::string RangeTempoCalorie = "Settimana";
  std::string VariabileTemporanea;
  std::string NomeFileTrackCalorie = "QuorvatTraCalo_01.dat";
  std::string NomeFileTrackPesoInKg = "QuorvatTraPesoInKg_01.dat";
  std::string NomeFileTrackPesoInLb = "QuorvatTraPesoInLb_01.dat";
  std::string NomeFileMetabo = "QuorvatMeta_01.dat";
  int Respiro = 1;
  int GlobalResetNotifiche = 1;
  int GlobalQualeMenu = 4;
  Color ColoreBarraMenu = palette::kGrigioMenu;
  Color ColoreScritteMenu{255, 255, 255};
  int GlobalQualeBarraStart = 3;

  // ---- the workout cursor ----
  std::string GlobalProgrammaCorrente = "0";
  int GlobalGiornoCorrente = 1;
  int GlobalElementoCorrente = 1;
  int GlobalNumeroEsercizio = 1;
  std::string GlobalIdEsercizio;
  int GlobalTotaleEsercizi = 0;
  int GlobalCicloCorrente = 1;
  double GlobalSecondoCorrente = 0;
  int GlobalRipetizioniEffettuate = 0;
  std::string GlobalTitoloProgramma;
  std::string GlobaMusicaCorrente;

  // ---- the diet day a week row opens ("1"-"7"; the legacy week: an Italian weekday) ----
  std::string GlobalGiornoDieta;

  // ---- navigation and input gates ----
  double GlobalYview = 0;
  double GlobalYviewSetting = 0;
  double fabbisogno_yview = 0;  // the calorie-need calculator's scroll position
  int PulsantiAttivi = 1;
  int TapLocks = 0;  // not saved: veils and locks holding PulsantiAttivi at 0 (kit/list_rows.h)
  int Disattivato = 0;
  int StanzaPrecedente = ROOM_INI;
  int RoomRitorno = ROOM_MAIN_HOME;
  std::string GlobalRoomGenericaCorrente;  // the page the generic page builds, by name

  // ---- social session ----
  std::string StringaCoach;
  int Auth = 0;
  int AskedForLogin = 0;
  std::vector<std::string> ListaAmiciSelezionati;
  std::vector<std::string> ListaCoach;
  std::string ListaAmiciDaInvitare;  // the ticked friends' ids, each followed by ","
  std::string AmiciSelezionati;      // emptied by the leaderboard; nothing reads it

  // ---- goals ----
  std::vector<std::string> ListaObiettivi;  // goal numbers achieved (as whole-number texts), in order
  int TotaleObiettivi = 8;
  int GlobalRigaArrayCorrente = 0;  // row of the goal whose detail is open
  int RitornoObiettivi = 6;         // where the goals list goes back to, kept across its details

  // ---- set by SCR_INI_MODIFICABILI ----
  int ControllaMail = 1;
  int GlobalDebug = 1;
  int VisualDebug = 1;
  std::string IniPrincipale = "Data_1.ini";
  std::string File_Ini_Lista_Coach = "ListaCoach_1.ini";
  std::string File_Ini_Lista_Amici_Selezionati = "ListaAmiciSelezionati_1.ini";
  std::string File_Ini_Lista_Obiettivi = "ListaObiettivi_1.ini";

  // ---- set by the configuration routine ----
  std::string CodiceAppID;
  std::string GlobalDietaCorrente = "ProgDietaNormale";

  // ---- read from the settings store (InfoBase) at start-up ----
  std::string GlobalInfoTra = "none";
  std::string FACEBOOK_email = "none";
  std::string FACEBOOK_id = "none";
  std::string QualeUnita = "none";
  double DatiUserLocal = 0;
  double DatiUserDatabase = 0;
  double NumeroAllenamenti = 0;
  double PrimaRaccoltaPunti = 1;
  double RaccoltaPunti = 0;
  double PuntiUP = 0;
  double Benvenuto = 3;
  double PrimoSocialFit = 1;
  double ChiediVoto = 0;
  double ChiediCondividi = 0;
  double StatoMusica = 1;
  double StatoRespiro = 1;
  double StatoVoce = 1;
  double GlobalStatoNotifiche = 2;
  double MinutiAllenamento = 0;
  double PrimaApertura = 0;
  std::string GlobalLingua = "none";
};

// Read and set a field by its name (tour runner, debug screens) without a second copy of the state.
using GlobalValue = std::variant<int, double, std::string, Color, std::vector<std::string>>;

std::optional<std::string> globalAsText(const AppGlobals& g, std::string_view name);
// Parses `text` into the field's type; false when the field is unknown or the text does not fit.
bool setGlobalFromText(AppGlobals& g, std::string_view name, std::string_view text);
std::vector<std::string> globalNames();
