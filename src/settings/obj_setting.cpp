/*
 * Builds the settings list in one pass and leaves the work of each row to a routine. create()
 * loads the texts, sets up the frame, restores the scroll position and settles where CLOSE leads,
 * then SCR_SETTING() adds the rows from top to bottom. QuiY is the running vertical position, so
 * the order of the calls is the order on screen. Labels and routines are chosen from the globals
 * while building, so a changed state shows only once the screen is built again. The debug rows
 * come from two constant tables.
 */
#include "settings/obj_setting.h"

#include <span>

#include "core/config.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/list_rows.h"
#include "kit/style.h"

// Each list fills TxtSetting by position, so its sixteen strings must follow the order of the
// fields; they share one type, and two swapped entries would compile and show the wrong label. The
// views point at string literals, so they stay valid after the return.
TxtSetting SCR_TXT_SETTING(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Strumenti",
              "Chiudi l'applicazione",
              "Disattiva Musica",
              "Riattiva Musica",
              "Disattiva Respiro",
              "Riattiva Respiro",
              "Disattiva Voce",
              "Riattiva Voce",
              "Disattiva Notifiche",
              "Riattiva Notifiche",
              "Impostazioni Lingua",
              "Cambia Unità di Misura",
              "Policy",
              "Termini del Servizio",
              "Norme sulla privacy",
              "CHIUDI"};
    case Lingua::Es:
      return {"Herramientas",
              "Cierra la aplición",
              "Desactiva Música",
              "Reactiva Música",
              "Desactiva Respiración",
              "Reactiva Respiración",
              "Desactiva Voz",
              "Reactiva Voz",
              "Desactiva Notificaciones",
              "Reactiva Notificaciones",
              "Configuración de Idioma",
              "Cambiar Unidades",
              "Policy",
              "Condiciones del servicio",
              "Política de privacidad",
              "CIERRA"};
    default:
      return {"Tools",
              "Close app",
              "Disable Music",
              "Enable Music",
              "Disable breathing",
              "Enable breathing",
              "Disable Voice",
              "Enable Voice",
              "Disable Notifications",
              "Enable Notifications",
              "Language Setting",
              "Edit Units",
              "Policy",
              "Terms of Service",
              "Privacy Policy",
              "CLOSE"};
  }
}

namespace {

// A row of the debug blocks: a title, a jump to a screen (SCR_GO_ROOM or a language jump), or a
// debug routine. Labels are the same in every language.
struct DebugRow {
  const char* label;
  int routine = kNoRoutine;  // kNoRoutine: a section title
  // Copied to RoomGoto on every row that is not a title, so rows without a screen of their own
  // carry this default.
  int screen = 6;
  // Added to QuiY after the row; titles skip that step, so a gap given to one has no effect.
  double gapAfter = 0;
  const char* variabile = "";  // copied into VariabileTemporanea at the release
};

constexpr int kGo = routine::SCR_GO_ROOM;
constexpr double kGap = OBJ_SETTING::kDebugGap;
constexpr const char* kVisualDebugRow = "";  // stands for the visual-debug row, labelled by VisualDebug

// Fields left out take the defaults above, so an entry with only a label becomes a title.
constexpr DebugRow kFirstBlock[] = {
    {"DEBUG PRINCIPALI"},
    {"ROOM_TESTA_SUONI", kGo, ROOM_TESTA_SUONI, kGap},
    {"ROOM_BENVENUTO EN", routine::SCR_GO_ROOM_LINGUA_EN, ROOM_BENVENUTO},
    {"ROOM_BENVENUTO ES", routine::SCR_GO_ROOM_LINGUA_ES, ROOM_BENVENUTO},
    {"ROOM_BENVENUTO IT", routine::SCR_GO_ROOM_LINGUA_IT, ROOM_BENVENUTO, kGap},
    {"ANALYTICS", kGo, ROOM_DEBUG_TOTALE, kGap, "ANALYTICS"},
    {"ROOM_DEBUG_PULSANTI", kGo, ROOM_DEBUG_PULSANTI},
    {"ROOM_VOTA_APP", kGo, ROOM_VOTA_APP},
    {"ROOM_DEBUG_TOTALE", kGo, ROOM_DEBUG_TOTALE},
};

constexpr DebugRow kSecondBlock[] = {
    {"Debug"},
    {"NOTIFICA DEBUG", routine::SCR_NOTIFICA_DEBUG},
    {kVisualDebugRow, routine::SCR_VISUAL_DEBUG_ON},
    {"Lista Notifiche", routine::SCR_LISTA_NOTIFICHE},
    {"RiChiedi Notifiche", routine::SCR_DEBUG_RICHIEDI_NOTIFICHE},
    {"ALTRI DEBUG"},
    {"ROOM_MAIN_TRACK_CALORIE", kGo, ROOM_MAIN_TRACK_CALORIE},
    {"ROOM_MAIN_TRACK_PESO", kGo, ROOM_MAIN_TRACK_PESO},
    {"ROOM_AGGIORNA_PESO", kGo, ROOM_AGGIORNA_PESO},
    {"SCR_DEBUG_SETTA_PESO_ANTICO", routine::SCR_DEBUG_SETTA_PESO_ANTICO},
    {"ROOM_PROFILO", kGo, ROOM_PROFILO},
    {"ROOM_MAIN_OBIETTIVI", kGo, ROOM_MAIN_OBIETTIVI},
    {"DEBUG STANZE GENERALI"},
    {"ROOM_NESSUNA_CONNESSIONE", kGo, ROOM_NESSUNA_CONNESSIONE},
    {"ROOM_CRITICA", kGo, ROOM_CRITICA},
    {"ROOM_POST_ALLENAMENTO", kGo, ROOM_POST_ALLENAMENTO},
    {"ROOM_NESSUN_COACH", kGo, ROOM_NESSUN_COACH},
    {"ROOM_PRIMO_SOCIAL", kGo, ROOM_PRIMO_SOCIAL},
    {"ROOM_COACH_INCASSA_PUNTI", kGo, ROOM_COACH_INCASSA_PUNTI},
    {"ROOM_CONDIVIDI_APP", kGo, ROOM_CONDIVIDI_APP},
    {"ROOM_PROBLEMI_FACEBOOK", kGo, ROOM_PROBLEMI_FACEBOOK},
    {"ROOM_PRIMA_RACCOLTA_PUNTI", kGo, ROOM_PRIMA_RACCOLTA_PUNTI},
    {"ROOM_FINALE", kGo, ROOM_FINALE},
};

}  // namespace

// ---- build ----

void OBJ_SETTING::create() {
  txt_ = SCR_TXT_SETTING(g().GlobalLingua);
  buildOverlayFrame();
  runtime().camera().y = static_cast<float>(g().GlobalYviewSetting);
  const ScreenId here = runtime().currentRoom();
  // If the previous room is this screen itself, CLOSE would lead straight back here, so home takes
  // its place.
  RoomDefinita = g().StanzaPrecedente != here ? g().StanzaPrecedente : ROOM_MAIN_HOME;
  look.plate = kit::kGialloPlacca;
  SCR_SETTING();
}

void OBJ_SETTING::SCR_SETTING() {
  txt_ = SCR_TXT_SETTING(g().GlobalLingua);
  look.buttonText = std::string(txt_.TxtChiudi);
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());
  const AppGlobals& gl = g();
  const bool debug = gl.GlobalDebug == 1;

  QuiY = 350;
  if (debug) addDebugBlock(true);
  addTitle(std::string(txt_.TxtTitoloStrumenti));
  if (app().device().platform() == PlatformKind::Android) addScreenRow(txt_.TxtExitApp, ROOM_USCITA);
  // Label and routine repeat the same test and must stay paired: with StatoMusica at 1 the row
  // offers switching off and runs SCR_MUSICA_OFF, with any other value it offers switching on and
  // runs SCR_MUSICA_ON. Breathing and voice follow the same pattern.
  addEntry(gl.StatoMusica == 1 ? txt_.TxtMusicaOff : txt_.TxtMusicaOn,
           gl.StatoMusica == 1 ? routine::SCR_MUSICA_OFF : routine::SCR_MUSICA_ON);
  addEntry(gl.StatoRespiro == 1 ? txt_.TxtRespiroOff : txt_.TxtRespiroOn,
           gl.StatoRespiro == 1 ? routine::SCR_RESPIRO_OFF : routine::SCR_RESPIRO_ON);
  addEntry(gl.StatoVoce == 1 ? txt_.TxtVoceOff : txt_.TxtVoceOn,
           gl.StatoVoce == 1 ? routine::SCR_VOCE_OFF : routine::SCR_VOCE_ON);
  // "never asked" (2) offers switching off as well.
  addEntry(gl.GlobalStatoNotifiche >= 1 ? txt_.TxtNotificheOff : txt_.TxtNotificheOn,
           gl.GlobalStatoNotifiche >= 1 ? routine::SCR_NOTIFICHE_OFF : routine::SCR_NOTIFICHE_ON);
  addScreenRow(txt_.TxtCambiaLingua, ROOM_CAMBIA_LINGUA);
  addScreenRow(txt_.TxtCambiaUnita, ROOM_CAMBIA_UNITA);
  addTitle(std::string(txt_.TxtTitoloPolicy));
  // A braced list needs one element type, so both pairs must hold the same two types.
  for (auto [label, url] : {std::pair{txt_.TerminiCondizioni, links.LinkTermini},
                            std::pair{txt_.PrivacyPolicy, links.LinkPrivacy}}) {
    addRow(std::string(label), routine::SCR_URL_OPEN)->QualeUrlAprire = std::string(url);
  }
  if (debug) addDebugBlock(false);

  // Taken after the last row, so the debug block counts too: with QuiY at 1500 the height becomes
  // 1760.
  AltezzaRoom = QuiY + 260;
  finishList(260);
}

void OBJ_SETTING::addEntry(std::string_view text, int routine) {
  addRow(std::string(text), routine);
}

void OBJ_SETTING::addScreenRow(std::string_view text, int screen) {
  addRow(std::string(text), routine::SCR_GO_ROOM)->RoomGoto = screen;
}

void OBJ_SETTING::addDebugBlock(bool first) {
  // The arrays hold 9 and 23 rows and so differ in type; naming the span type in one branch lets
  // the other convert to it.
  const std::span<const DebugRow> rows = first ? std::span<const DebugRow>(kFirstBlock) : kSecondBlock;
  for (const DebugRow& d : rows) {
    if (d.routine == kNoRoutine) {
      addTitle(d.label);
      continue;
    }
    std::string label = d.label;
    int routine = d.routine;
    if (label == kVisualDebugRow) {
      // The row offers the opposite of the present state, so the routine from the table is
      // replaced here: VisualDebug at 1 gives the DISATTIVA label with SCR_VISUAL_DEBUG_OFF.
      const bool on = g().VisualDebug == 1;
      label = on ? "DISATTIVA VISUAL DEBUG" : "ATTIVA VISUAL DEBUG";
      routine = on ? routine::SCR_VISUAL_DEBUG_OFF : routine::SCR_VISUAL_DEBUG_ON;
    }
    auto* row = addRow(std::move(label), routine);
    row->RoomGoto = d.screen;
    row->VariabileTemporanea = d.variabile;
    QuiY += d.gapAfter;
  }
}

// ---- input ----

void OBJ_SETTING::bottomButton() {
  // The target was settled in create(), so a later change of StanzaPrecedente does not move it.
  runtime().gotoRoom(RoomDefinita);
}
