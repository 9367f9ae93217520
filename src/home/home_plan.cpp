/*
 * Builds the home column from top to bottom in one pass. The home object's running y, QuiY, is the
 * layout's only state: a row is created at it and QuiY then moves on by the row's step, so the
 * order of the calls is the order on screen. Apart from the debug card, program cards take texts
 * and colours from readProgramInfo(); section cards take their texts from the table for the
 * current language.
 */
#include "home/home_plan.h"

#include <string>

#include "core/config.h"
#include "kit/list_rows.h"
#include "core/screen_table.h"
#include "home/home_cards.h"
#include "home/obj_main_home.h"
#include "home/resource_rows.h"
#include "kit/style.h"
#include "services/program_files.h"

// The texts are views of string literals, so they stay valid after the call. They are filled in by
// position: each language has to list them in the order of the struct's fields. Only the exact
// codes match, so "it-IT" gets English.
TxtMainHome SCR_TXT_MAIN_HOME(std::string_view lingua) {
  if (lingua == "it")
    return {"Consigli",         "Schema Alimentare", "piano settimanale",  "Consigli per dimagrire",
            "le buone abitudini", "Strumenti",       "Statistiche e Traguardi", "dati e contatori",
            "Video degli Esercizi", "elenco completo", "Scelti per Te"};
  if (lingua == "es")
    return {"Consejos",          "Plan de dieta",      "programa semanal",    "Consejos para perder peso",
            "buenos hábitos",    "Herramientas",       "Estadísticas y Metas", "datos y contadores",
            "Videos de Ejercicios", "lista completa",  "Recomendaciones personalizadas"};
  return {"Tips",         "Daily Diet Plan",      "weekly program", "Weight loss tips",
          "good habits",  "Tools",                "Statistics and Goals", "data and counters",
          "All Exercise Videos", "full list",     "Recommended for You"};
}

namespace {

using namespace home_plan;

constexpr float kX = 25;
constexpr const char* kDebugProgram = "ProgrammaDebug";
constexpr const char* kDebugText = "DEBUG ESERCIZI";

// One program card of the column and where its tap leads.
struct ProgramRow {
  const char* program;
  ScreenId target;
  double height;
  // How far QuiY moves; equal to height in the rows below, so the small cards touch.
  double step;
};

// Leaves QuiY where it is: the caller has to move it, or the next row lands on this one.
template <class Card>
Card* card(OBJ_MAIN_HOME& home) {
  return home.runtime().create<Card>(kX, static_cast<float>(home.QuiY));
}

void takeProgram(HomeCard& c, const ProgramInfo& p, std::string_view id) {
  c.IdProgramma = std::string(id);
  c.TestoPrincipale = p.GlobalTitoloProgramma;
  c.SottoTesto = p.SottoTesto;
  c.DettagliProgramma = p.DettagliProgramma;
  c.ColoreRettangolo = p.Colore;
}

void sectionTitle(OBJ_MAIN_HOME& home, std::string_view text) {
  auto* t = card<OBJ_ITEM_TITOLO_SOCIAL>(home);
  t->TestoTitolo = std::string(text);
  t->AltezzaPlacca = kTitolo;
  t->Carattere = 1;
  t->ColoreFont = kBlack;
  home.QuiY += kTitolo;
}

// Replaces the 250 set in create() by 270 and moves QuiY by 290, which leaves 20 free. AltezzaRoom
// keeps the Altezza of creation unless the caller changes it, as for the diet card.
template <class Card>
Card* sectionCard(OBJ_MAIN_HOME& home, std::string_view title, std::string_view sub, Color colour, ScreenId room) {
  auto* c = card<Card>(home);
  c->TestoPrincipale = std::string(title);
  c->SottoTesto = std::string(sub);
  c->ColoreRettangolo = colour;
  c->IdRoom = room;
  c->AltezzaPlacca = kAltezzaPlacca;
  home.QuiY += kPasso;
  return c;
}

OBJ_ITEM_HOME_GOROOM* goRoom(OBJ_MAIN_HOME& home, std::string_view title, std::string_view sub, Color colour,
                             ScreenId room, const char* icon) {
  auto* c = sectionCard<OBJ_ITEM_HOME_GOROOM>(home, title, sub, colour, room);
  c->SpriteIcona = icon;
  return c;
}

}  // namespace

void SCR_MOD_MAIN_HOME(OBJ_MAIN_HOME& home) {
  App& app = home.app();
  const AppGlobals& gl = home.g();
  const std::string lingua = gl.GlobalLingua;
  const TxtMainHome txt = SCR_TXT_MAIN_HOME(lingua);
  home.QuiY += 60;

  if (gl.GlobalDebug == 1 && gl.VisualDebug == 1) {
    auto* c = card<OBJ_ITEM_HOME_ALLENAMENTO>(home);
    c->IdProgramma = kDebugProgram;
    c->TestoPrincipale = kDebugText;
    c->SottoTesto = kDebugText;
    c->ColoreRettangolo = SCR_INTERFACCIA_APP(app).Pink500;
    c->SpriteProgramma.clear();
    c->StanzaTarget = ROOM_MAIN_GIORNO_SINGOLO;
    c->AltezzaPlacca = kAltezzaPlacca;
    home.QuiY += kPasso;
  }

  // The group of short programs under their header.
  constexpr ProgramRow kSmall[] = {{"P73", ROOM_MAIN_GIORNO_SINGOLO, kAltezzaPlaccaSmall, kAltezzaPlaccaSmall},
                                   {"P74", ROOM_MAIN_GIORNO_SINGOLO, kAltezzaPlaccaSmall, kAltezzaPlaccaSmall},
                                   {"P75", ROOM_MAIN_PROGRAMMA, 200, 200}};
  for (const ProgramRow& row : kSmall) {
    const ProgramInfo p = readProgramInfo(app, row.program, lingua);
    // Works because row is a reference: the address of a copy would never match, and the header
    // would be missing. The header takes its text and colour from the first program, P73.
    if (&row == &kSmall[0]) {
      auto* head = card<OBJ_ITEM_HOME_TESTATA>(home);
      head->TestoPrincipale = p.TxtTestoMain;
      head->ColoreRettangolo = p.Colore;
      head->AltezzaPlacca = 200;
      home.QuiY += 200;
    }
    auto* c = card<OBJ_ITEM_HOME_ALLENAMENTO_SMALL>(home);
    takeProgram(*c, p, row.program);
    c->StanzaTarget = row.target;
    c->AltezzaPlacca = row.height;
    home.QuiY += row.step;
  }
  card<OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL>(home)->AltezzaPlacca = 1;
  // Leaves room for the closer's shadow, which reaches 4 below its y.
  home.QuiY += 20;

  for (const char* program : {"P93", "P76"}) {
    const ProgramInfo p = readProgramInfo(app, program, lingua);
    auto* c = card<OBJ_ITEM_HOME_ALLENAMENTO>(home);
    takeProgram(*c, p, program);
    c->SpriteProgramma = std::string("SPR_PROGRAMMA_") + program;
    c->StanzaTarget = ROOM_MAIN_GIORNO_SINGOLO;
    c->AltezzaPlacca = kAltezzaPlacca;
    home.QuiY += kPasso;
  }

  sectionTitle(home, txt.TxtTitoloConsiglli);
  auto* diet = sectionCard<OBJ_ITEM_HOME_SPECIALE>(home, txt.TxtAlimentazione, txt.TxtSottoAlimentazione,
                                                   kit::kViola, ROOM_DIETA_PERSONALIZZATA_SETTIMANA);
  diet->IdProgramma = "ProgDietaNormale";
  diet->SpriteProgramma = "SPR_ICONA_DIETA";
  diet->AltezzaRoom = kAltezzaDieta;
  goRoom(home, txt.TxtConsigli, txt.TxtRegaloFan, kit::kBluSocial, ROOM_TIPS, "SPR_ICONA_CONSIGLI");

  sectionTitle(home, txt.TxtTitoloStrumenti);
  goRoom(home, txt.TxtMainStats, txt.TxtSottoStats, kit::kVerdeAcqua, ROOM_MAIN_STATISTICHE, "SPR_ICONA_STATISTICHE");
  goRoom(home, txt.TxtMainElenco, txt.TxtSottoElenco, kit::kGialloOro, ROOM_ELENCO_ESERCIZI,
         "SPR_ICONA_ELENCO_ESERCIZI");

  sectionTitle(home, txt.TxtTitoloSceltiPerTe);
  // The grid starts at QuiY, read through the home object, so the title has to have moved it
  // already.
  if (!app.routines().run(kAppGridRoutine, app, &home))
    app.diag().line("home: " + std::string(kAppGridRoutine) + " not installed");
  // Added even when the routine isn't installed, so the column's length doesn't depend on it. From
  // a QuiY of 0 and without the debug card the column ends at 4000: 2700 down to the grid, then
  // 1300.
  home.QuiY += kGrigliaApp;
}
