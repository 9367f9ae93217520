/*
 * Builds the state the other screens start from. OBJ_INI's create() sets the screen metrics, then
 * SCR_INI fills AppGlobals in layers: fixed defaults, per-app configuration, and last the stored
 * settings, which overwrite what came before. The order matters, because the configuration names
 * the store and list files that are read after it. When the timer ends, the connection, the
 * platform and the stored Benvenuto decide which screen follows.
 */
#include "startup/obj_ini.h"

#include "core/analytics.h"
#include "core/config.h"
#include "core/logical_screen.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "kit/loading_page.h"
#include "kit/style.h"
#include "platform/numbers.h"

namespace {

constexpr const char* kLegacySettings = "DataTessaro_1.ini";

// The run-time defaults, never saved; every start (and every retry) sets them again.
void setRunDefaults(AppGlobals& g) {
  // None of these fields is read back by readInfoBase, so a value set here holds until other code
  // changes it during the run.
  g.RangeTempoPeso = "Settimana";
  g.RangeTempoCalorie = "Settimana";
  g.VariabileTemporanea.clear();
  g.Respiro = 1;
  g.GlobalResetNotifiche = 1;
  g.GlobalQualeMenu = 4;
  g.ColoreBarraMenu = kit::kGrigioMenu;
  g.ColoreScritteMenu = kWhite;
  g.GlobalQualeBarraStart = 3;
  g.GlobalProgrammaCorrente = "0";
  g.GlobalGiornoCorrente = 1;
  g.GlobalElementoCorrente = 1;
  g.GlobalNumeroEsercizio = 1;
  g.GlobalCicloCorrente = 1;
  g.GlobalSecondoCorrente = 0;
  g.GlobalRipetizioniEffettuate = 0;
  g.GlobalYview = 0;
  g.GlobalYviewSetting = 0;
  g.PulsantiAttivi = 1;
  g.Disattivato = 0;
  g.StanzaPrecedente = ROOM_INI;
  g.RoomRitorno = ROOM_MAIN_HOME;
  g.StringaCoach.clear();
  g.Auth = 0;
}

// The last argument is the value taken when the key is missing, so an empty store gives a first
// start: Benvenuto 3 and "none" for the texts. SCR_INI tests for "none" to fill in the language
// and the tag.
void readInfoBase(SettingsFile& f, AppGlobals& g) {
  constexpr auto s = SettingsFile::kInfoBase;
  g.GlobalInfoTra = f.readText(s, "GlobalInfoTra", "none");
  g.FACEBOOK_email = f.readText(s, "FACEBOOK_email", "none");
  g.FACEBOOK_id = f.readText(s, "FACEBOOK_id", "none");
  g.QualeUnita = f.readText(s, "QualeUnita", "none");
  g.DatiUserLocal = f.readNumber(s, "DatiUserLocal", 0);
  g.DatiUserDatabase = f.readNumber(s, "DatiUserDatabase", 0);
  g.NumeroAllenamenti = f.readNumber(s, "NumeroAllenamenti", 0);
  g.PrimaRaccoltaPunti = f.readNumber(s, "PrimaRaccoltaPunti", 1);
  g.RaccoltaPunti = f.readNumber(s, "RaccoltaPunti", 0);
  g.PuntiUP = f.readNumber(s, "PuntiUP", 0);
  g.Benvenuto = f.readNumber(s, "Benvenuto", 3);
  g.PrimoSocialFit = f.readNumber(s, "PrimoSocialFit", 1);
  g.ChiediVoto = f.readNumber(s, "ChiediVoto", 0);
  g.ChiediCondividi = f.readNumber(s, "ChiediCondividi", 0);
  g.StatoMusica = f.readNumber(s, "StatoMusica", 1);
  g.StatoRespiro = f.readNumber(s, "StatoRespiro", 1);
  g.StatoVoce = f.readNumber(s, "StatoVoce", 1);
  g.GlobalStatoNotifiche = f.readNumber(s, "GlobalStatoNotifiche", 2);
  g.MinutiAllenamento = f.readNumber(s, "MinutiAllenamento", 0);
  g.PrimaApertura = f.readNumber(s, "PrimaApertura", 0);
  g.GlobalLingua = f.readText(s, "GlobalLingua", "none");
}

}  // namespace

// A missing Benvenuto reads as 3 and gives the welcome; a stored 2 or less gives home.
ScreenId firstVisibleScreen(const AppGlobals& g) { return g.Benvenuto > 2 ? ROOM_BENVENUTO : ROOM_MAIN_HOME; }

// ---- OBJ_INI ----

void setLogicalScreenMetrics(App& app) {
  AppGlobals& g = app.globals();
  DeviceInfo& d = app.device();
  const LogicalScreenSize size = logicalScreenFor(app.isPhone(), d.displayWidth(), d.displayHeight());
  g.Altezza = size.height;
  g.Larghezza = size.width;
  g.AreaSinistra = 450;
  g.HeaderH = 71;
  g.ColoreHeader = kBlack;
  // A Larghezza of 600 gives an overlay of 500 and a half of 250.
  g.GlobalOverlayW = g.Larghezza - 100;
  g.GlobalMezzoOverlay = g.GlobalOverlayW / 2;
  app.runtime().setLogicalScreen(static_cast<float>(g.Larghezza), static_cast<float>(g.Altezza));
}

void OBJ_INI::create() {
  runtime().setRoomBackground(ROOM_INI, kit::kFucsia);
  setLogicalScreenMetrics(app());
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  // Analytics and the debug routine come after this, so they start with the settings, language and
  // install tag already in AppGlobals.
  SCR_INI(app());
  SCR_ANALYTICS_INI(app());
  app().routines().run("SCR_ATTIVA_DEBUG", app(), this);
  setTimer(kTimerNext, kFramesToNext);
}

void OBJ_INI::timer(int n) {
  if (n != kTimerNext) return;
  // The connection is tested first; a desktop build never takes the social step.
  bool social = app().device().connected() && app().isPhone();
  // A connected phone goes to ROOM_INI_FACEBOOK, which makes the same firstVisibleScreen choice
  // once its login step is over; otherwise the choice is made here.
  runtime().gotoRoom(social ? ROOM_INI_FACEBOOK : firstVisibleScreen(g()));
  // The change waits for the end of this handler, so "ENTER" always leaves from ROOM_INI.
  analyticsEvent(app(), "ENTER");
}

void OBJ_INI::draw(Renderer& r) { drawStartupText(*this, r, "loading..."); }

// ---- SCR_INI ----

void SCR_INI_MODIFICABILI(App& app) {
  AppGlobals& g = app.globals();
  g.ControllaMail = 1;
  g.GlobalLingua = "en";  // for the time being: the store's value comes next
  SCR_MOD_GLOBAL_DATA(app);
  g.GlobalDebug = app.isPhone() ? 0 : 1;
  g.VisualDebug = g.GlobalDebug;
  // An earlier version's store is used in place, with its list names.
  bool legacy = IniFile::exists(app.savePath(kLegacySettings));
  // The store and the two lists switch names together, so settings and lists come from the same
  // set. SCR_INI opens them only after this has run.
  g.IniPrincipale = legacy ? kLegacySettings : "Data_1.ini";
  g.File_Ini_Lista_Coach = legacy ? "ListaCoachTessaro_1.ini" : "ListaCoach_1.ini";
  g.File_Ini_Lista_Amici_Selezionati = legacy ? "ListaAmiciSelezionatiTessaro_1.ini" : "ListaAmiciSelezionati_1.ini";
  g.File_Ini_Lista_Obiettivi = "ListaObiettivi_1.ini";
}

std::string SCR_PRIMO_INFO_TRA(App& app) {
  DateTime t = app.calendar().now();
  RandomSource& rnd = app.random();
  std::string tag;
  // Each -1 marks a place for a random digit; no part of a date is negative, so the two can't be
  // confused. Parts are not zero-padded: 7 March, 09:05:02 with digits 4, 1, 8, 0 gives
  // "3-4-7-1-9-8-5-0-2".
  for (int part : {t.month, -1, t.day, -1, t.hour, -1, t.minute, -1, t.second}) {
    if (!tag.empty()) tag += '-';
    tag += std::to_string(part < 0 ? rnd.between(0, 9) : part);
  }
  return tag;
}

void SCR_INI(App& app) {
  AppGlobals& g = app.globals();
  app.social().init();
  prepareMapFiles(app);
  setRunDefaults(g);
  SCR_INI_MODIFICABILI(app);
  // Must come before the store and the lists are read below, or they would be read unrepaired.
  repairInterruptedWrites(app);

  SettingsFile store(app);
  readInfoBase(store, g);
  if (g.GlobalLingua == "none") {
    // Not saved: until the user picks a language every start follows the device.
    std::string device = app.device().language();
    // Only "it" and "es" are taken from the device; "fr", for example, becomes "en".
    g.GlobalLingua = (device == "it" || device == "es") ? device : "en";
  }
  if (g.GlobalInfoTra == "none") {
    // Made only when the store has no tag; once saved, later starts read the same one back.
    g.GlobalInfoTra = SCR_PRIMO_INFO_TRA(app);
    store.writeText(SettingsFile::kInfoBase, "GlobalInfoTra", g.GlobalInfoTra);
  }
  (void)store.close();  // an unsaved tag is made again at the next start

  g.ListaAmiciSelezionati = loadListFile(app, g.File_Ini_Lista_Amici_Selezionati);
  g.ListaCoach = loadListFile(app, g.File_Ini_Lista_Coach);
}

// PrimaApertura is the once-only mark: a missing key reads as 0 and lets the conversion run, and
// any other value ends it before a write.
void SCR_MIGRA_DA_PRCEDENTE(App& app) {
  SettingsFile store(app);
  constexpr auto s = SettingsFile::kInfoBase;
  double prima = store.readNumber(s, "PrimaApertura", 0);
  app.diag().line("PrimaApertura: " + numberToText(prima));
  if (prima != 0) return;
  double p5 = store.readNumber(s, "ContatoreTotP5", 0);
  double p7 = store.readNumber(s, "ContatoreTotP7", 0);
  app.diag().line("ContatoreTotP5: " + numberToText(p5));
  app.diag().line("ContatoreTotP7: " + numberToText(p7));
  if (p5 != 0 || p7 != 0) {
    // 7 minutes for each P5 and 15 for each P7: counters of 10 and 4 give 70 + 60 = 130. The
    // result replaces the stored minutes, it is not added to them; with both counters 0 they stay
    // as they are.
    double minuti = 7 * p5 + 15 * p7;
    store.writeNumber(s, "MinutiAllenamento", minuti);
    app.globals().MinutiAllenamento = minuti;
    app.diag().line("MinutiAllenamento: " + numberToText(minuti));
  }
  // Set even when there was nothing to convert, so the counters are not looked at again.
  store.writeNumber(s, "PrimaApertura", 1);
  app.globals().PrimaApertura = 1;
}
