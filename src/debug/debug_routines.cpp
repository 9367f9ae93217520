/*
 * Implements the makers' debug actions and registers them in the app's routine table. An action
 * receives the app and the instance that ran it; the style setters read their values from that
 * caller, while the others ignore it. Results land in the shared globals, the settings store, the
 * notifier, message boxes or the body records.
 */
#include "debug/debug_routines.h"

#include <string>

#include "services/body_services.h"
#include "core/app.h"
#include "core/routine_args.h"
#include "core/routine_table.h"
#include "core/stores.h"
#include "core/units.h"
#include "services/local_reminders.h"

namespace {

// Whole minutes, counted from the start of the current minute.
constexpr int kMinutiAvanti = 2;

}  // namespace

void SCR_NOTIFICA_DEBUG(App& app, Instance*) {
  const TxtPushNotification txt = SCR_TXT_PUSH_NOTIFICATION(app.globals().GlobalLingua);
  const DateTime now = app.calendar().now();
  DateTime at = now;
  // Dropping the seconds first makes the real lead 61 to 120 seconds: asked for at 10:15:40, the
  // reminder is due at 10:17:00, 80 seconds later.
  at.second = 0;
  // Calendar arithmetic: 23:59 becomes 00:01 of the next day.
  at = addSeconds(at, kMinutiAvanti * 60);
  app.notifier().schedule(at, txt.TxtTitoloNotificaGiornoA, txt.TxtTestoNotificaGiornoA, std::string(kReminderTag));
  // The logged time is the moment of the request, not the due time held in `at`.
  app.diag().line("Notifica Push Settata: " + formatDateTime(now));
}

void SCR_LISTA_NOTIFICHE(App& app, Instance*) {
  // Matches on the same tag that SCR_NOTIFICA_DEBUG schedules with, so notifications with other
  // data are passed over.
  for (const PendingNotification& n : app.notifier().pending())
    if (n.data == kReminderTag) app.messages().show(std::to_string(n.id));
}

void SCR_DEBUG_RICHIEDI_NOTIFICHE(App& app, Instance*) {
  // The global and the stored key take the same value, so the running session and the store agree.
  app.globals().GlobalStatoNotifiche = 2;
  (void)writeSetting(app, SettingsFile::kInfoBase, "GlobalStatoNotifiche", 2);  // a debug aid: the diagnostics tell
}

void SCR_VISUAL_DEBUG_ON(App& app, Instance*) { app.globals().VisualDebug = 1; }
void SCR_VISUAL_DEBUG_OFF(App& app, Instance*) { app.globals().VisualDebug = 0; }

void SCR_DEBUG_SETTA_PESO_ANTICO(App& app, Instance*) {
  // Starting from now keeps the current year; run before 7 July, the entry lies ahead of today.
  DateTime day = app.calendar().now();
  day.day = kPesoAnticoGiorno;
  day.month = kPesoAnticoMese;
  // Each map is written on its own; a failure is in the diagnostics.
  (void)body::recordWeightOnDay(app, dayKey(day), kPesoAnticoKg, poundsFromKg(kPesoAnticoKg));
}

void SCR_DEBUG_COLORA_MENU(App& app, Instance* caller) {
  const RoutineArgs a = argsOf(caller, routine::SCR_DEBUG_COLORA_MENU);
  app.globals().ColoreBarraMenu = a.colour;
  app.globals().ColoreScritteMenu = a.colour2;
}

void SCR_DEBUG_TIPO_MENU_LATO(App& app, Instance* caller) {
  app.globals().GlobalQualeMenu = argsOf(caller, routine::SCR_DEBUG_TIPO_MENU_LATO).style;
}

void SCR_DEBUG_QUALE_BARRA_START(App& app, Instance* caller) {
  app.globals().GlobalQualeBarraStart = argsOf(caller, routine::SCR_DEBUG_QUALE_BARRA_START).style;
}

int SCR_DEBUG(const App& app) { return app.settings().debugHoldFrames; }

std::string SCR_QUALE_CONTATORE() { return "ContatoreP5"; }

void registerDebugRoutines(App& app) {
  // `add` takes a number and a name, `addNamed` a name alone, so the presets and the start-up hook
  // below get no number here.
  RoutineTable& r = app.routines();
  r.add(routine::SCR_DEBUG_COLORA_MENU, "SCR_DEBUG_COLORA_MENU", SCR_DEBUG_COLORA_MENU);
  r.add(routine::SCR_DEBUG_TIPO_MENU_LATO, "SCR_DEBUG_TIPO_MENU_LATO", SCR_DEBUG_TIPO_MENU_LATO);
  r.add(routine::SCR_DEBUG_QUALE_BARRA_START, "SCR_DEBUG_QUALE_BARRA_START", SCR_DEBUG_QUALE_BARRA_START);
  r.add(routine::SCR_DEBUG_RICHIEDI_NOTIFICHE, "SCR_DEBUG_RICHIEDI_NOTIFICHE", SCR_DEBUG_RICHIEDI_NOTIFICHE);
  r.add(routine::SCR_LISTA_NOTIFICHE, "SCR_LISTA_NOTIFICHE", SCR_LISTA_NOTIFICHE);
  r.add(routine::SCR_NOTIFICA_DEBUG, "SCR_NOTIFICA_DEBUG", SCR_NOTIFICA_DEBUG);
  r.add(routine::SCR_VISUAL_DEBUG_ON, "SCR_VISUAL_DEBUG_ON", SCR_VISUAL_DEBUG_ON);
  r.add(routine::SCR_VISUAL_DEBUG_OFF, "SCR_VISUAL_DEBUG_OFF", SCR_VISUAL_DEBUG_OFF);
  r.add(routine::SCR_DEBUG_SETTA_PESO_ANTICO, "SCR_DEBUG_SETTA_PESO_ANTICO", SCR_DEBUG_SETTA_PESO_ANTICO);
  // Fixed side-menu styles, kept for makers trying a look by hand.
  r.addNamed("SCR_DEBUG_MENU_COLORATO", [](App& a, Instance*) { a.globals().GlobalQualeMenu = 1; });
  r.addNamed("SCR_DEBUG_MENU_GRIGIO", [](App& a, Instance*) { a.globals().GlobalQualeMenu = 2; });
  r.addNamed("SCR_DEBUG_MENU_GRIGIO_CHIARO", [](App& a, Instance*) { a.globals().GlobalQualeMenu = 3; });
  // Run by start-up after its routines; debug mode's start values are set there already.
  r.addNamed("SCR_ATTIVA_DEBUG", [](App&, Instance*) {});
}
