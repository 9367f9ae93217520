#pragma once
#include <span>
#include <string_view>

#include "engine/runtime.h"

class App;

// Screen numbers. Rows, menu entries, transitions and the back rule carry these.
inline constexpr ScreenId ROOM_FB_ROOM_SIZE = 0;
inline constexpr ScreenId ROOM_INI = 1;
inline constexpr ScreenId ROOM_INI_FACEBOOK = 4;
inline constexpr ScreenId ROOM_MAIN_HOME = 6;
inline constexpr ScreenId ROOM_BENVENUTO = 7;
inline constexpr ScreenId ROOM_MAIN_PROGRAMMA = 11;
inline constexpr ScreenId ROOM_MAIN_GIORNO_SINGOLO = 12;
inline constexpr ScreenId ROOM_MAIN_GIORNO_PROGRAMMA = 13;
inline constexpr ScreenId ROOM_MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO = 14;
inline constexpr ScreenId ROOM_ELENCO_ESERCIZI = 15;
inline constexpr ScreenId ROOM_MAIN_SOCIAL = 17;
inline constexpr ScreenId ROOM_MAIN_OBIETTIVI = 18;
inline constexpr ScreenId ROOM_MAIN_STATISTICHE = 19;
inline constexpr ScreenId ROOM_MAIN_TRACK_CALORIE = 20;
inline constexpr ScreenId ROOM_MAIN_TRACK_PESO = 21;
inline constexpr ScreenId ROOM_MAIN_ARTICOLI = 23;
inline constexpr ScreenId ROOM_MAIN_RISORSE = 24;
inline constexpr ScreenId ROOM_PRIMO_SOCIAL = 28;
inline constexpr ScreenId ROOM_PRIMA_RACCOLTA_PUNTI = 29;
inline constexpr ScreenId ROOM_SCEGLI_AMICI_LOAD = 31;
inline constexpr ScreenId ROOM_SCEGLI_AMICI = 32;
inline constexpr ScreenId ROOM_RICHIESTE_LOAD = 33;
inline constexpr ScreenId ROOM_RICHIESTE = 34;
inline constexpr ScreenId ROOM_COACH_INCASSA_PUNTI = 35;
inline constexpr ScreenId ROOM_NESSUN_COACH = 36;
inline constexpr ScreenId ROOM_PROBLEMI_FACEBOOK = 37;
inline constexpr ScreenId ROOM_FRASI_DA_CONDIVIDERE = 38;
inline constexpr ScreenId ROOM_ANTEPRIMA = 39;
inline constexpr ScreenId ROOM_ANTEPRIMA_ELENCO = 40;
inline constexpr ScreenId ROOM_PREPARATI = 41;
inline constexpr ScreenId ROOM_ESECUZIONE = 42;
inline constexpr ScreenId ROOM_ESECUZIONE_DX = 43;
inline constexpr ScreenId ROOM_ESECUZIONE_SX = 44;
inline constexpr ScreenId ROOM_FINALE = 45;
inline constexpr ScreenId ROOM_RIPETI_ALLENAMENTO = 46;
inline constexpr ScreenId ROOM_POST_ALLENAMENTO = 47;
inline constexpr ScreenId ROOM_DIETA_SETTIMANA = 48;
inline constexpr ScreenId ROOM_DIETA_PERSONALIZZATA_SETTIMANA = 49;
inline constexpr ScreenId ROOM_DIETA_INFO = 51;
inline constexpr ScreenId ROOM_DIETA_GIORNO = 52;
inline constexpr ScreenId ROOM_DIETA_PERSONALIZZATA_GIORNO = 53;
inline constexpr ScreenId ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO = 54;
inline constexpr ScreenId ROOM_VOTA_APP = 55;
inline constexpr ScreenId ROOM_CRITICA = 56;
inline constexpr ScreenId ROOM_CONDIVIDI_APP = 57;
inline constexpr ScreenId ROOM_TIPS = 62;
inline constexpr ScreenId ROOM_INFO_NEW = 63;
inline constexpr ScreenId ROOM_YOUTUBE = 67;
inline constexpr ScreenId ROOM_NESSUNA_CONNESSIONE = 68;
inline constexpr ScreenId ROOM_CLASSIFICA_GENERALE = 70;
inline constexpr ScreenId ROOM_SETTING = 72;
inline constexpr ScreenId ROOM_RICHIEDE_FACEBOOK_LOGIN = 73;
inline constexpr ScreenId ROOM_DEBUG_PULSANTI = 74;
inline constexpr ScreenId ROOM_CAMBIA_LINGUA = 75;
inline constexpr ScreenId ROOM_CAMBIA_UNITA = 76;
inline constexpr ScreenId ROOM_USCITA = 77;
inline constexpr ScreenId ROOM_TESTA_SUONI = 78;
inline constexpr ScreenId ROOM_DEBUG_TOTALE = 80;
inline constexpr ScreenId ROOM_PROFILO = 82;
inline constexpr ScreenId ROOM_AGGIORNA_PESO = 83;
// Screens the app reaches only by name; their numbers are ours and never stored.
inline constexpr ScreenId ROOM_CONNETTI_FACEBOOK = 101;
inline constexpr ScreenId ROOM_INVITA_AMICI = 102;
inline constexpr ScreenId ROOM_OBIETTIVO = 103;
inline constexpr ScreenId ROOM_PROGRAMMA_FREQUENZA = 104;
inline constexpr ScreenId ROOM_PRIVACY = 105;
inline constexpr ScreenId ROOM_PRIVACY_B = 106;
inline constexpr ScreenId ROOM_DEBUG_RESETTA = 107;
inline constexpr ScreenId ROOM_SCRIPT_AVVERTENZE = 108;
inline constexpr ScreenId ROOM_ADS_END = 109;  // the older exit page; no path of the app opens it
inline constexpr ScreenId ROOM_ELENCO_ESERCIZI_DEBUG = 110;  // the debug exercise catalogue; no path of the app opens it
inline constexpr ScreenId ROOM_CONTA_CLASSIFICATI = 130;  // the leaderboard's loader

// One room of the app: its number, name (also the name sent to analytics) and the class of the
// controller placed in it.
struct ScreenEntry {
  ScreenId number;
  const char* name;
  const char* controller;
};

std::span<const ScreenEntry> screenTable();
const ScreenEntry* screenEntry(ScreenId number);      // nullptr when not in the table
const ScreenEntry* screenEntry(std::string_view name);

// Registers every room of the table with the runtime. The kit gives each room whose controller no
// subsystem registers a placeholder page (kit/register_kit.h).
void registerScreenTable(App& app);
