#pragma once
#include <string>

class App;
class Instance;

// The debug routines that the settings list's debug rows run by number, the style setters the
// settings rows hand their own styles to, and the two constants the debug screens read.

// SCR_NOTIFICA_DEBUG (138): one "daily_workout" reminder two minutes from now, second 0.
void SCR_NOTIFICA_DEBUG(App& app, Instance* caller);
// SCR_LISTA_NOTIFICHE (137): one message box per pending "daily_workout" reminder, its id as text.
void SCR_LISTA_NOTIFICHE(App& app, Instance* caller);
// SCR_DEBUG_RICHIEDI_NOTIFICHE (135): the reminder state back to "never asked" (2), stored.
void SCR_DEBUG_RICHIEDI_NOTIFICHE(App& app, Instance* caller);
// SCR_VISUAL_DEBUG_ON / _OFF (140, 141).
void SCR_VISUAL_DEBUG_ON(App& app, Instance* caller);
void SCR_VISUAL_DEBUG_OFF(App& app, Instance* caller);
// SCR_DEBUG_SETTA_PESO_ANTICO (215): 117 kg (258 lb) on 7 July of this year in both weight maps.
void SCR_DEBUG_SETTA_PESO_ANTICO(App& app, Instance* caller);

// Style setters (131, 132, 133), fed by the running row's Local fields.
void SCR_DEBUG_COLORA_MENU(App& app, Instance* caller);
void SCR_DEBUG_TIPO_MENU_LATO(App& app, Instance* caller);
void SCR_DEBUG_QUALE_BARRA_START(App& app, Instance* caller);

// The hold threshold of the hidden entry to the counters screen, in frames (a build setting).
int SCR_DEBUG(const App& app);
// The settings key the counters screen shows and edits in its third bar.
std::string SCR_QUALE_CONTATORE();

// The weight and the day the old-weight writer stores.
inline constexpr double kPesoAnticoKg = 117;
inline constexpr int kPesoAnticoGiorno = 7, kPesoAnticoMese = 7;

// Registers every routine above, the three side-menu presets by name and the empty start-up hook.
void registerDebugRoutines(App& app);
