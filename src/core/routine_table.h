/*
 * Names the integer keys that RoutineTable::run looks up. A control stores one and passes itself
 * as the caller, and routines that need arguments get them through argsOf. The values have gaps,
 * and running a number under which nothing was added returns false. RoutineTable::add replaces an
 * existing entry, so two constants must not share a value.
 */
#pragma once

class App;

// Numbers of the routines that rows, menu entries and bars run (RoutineTable).
namespace routine {
// The target is RoutineArgs::RoomGoto, which stays ROOM_MAIN_HOME when the caller hands over no
// arguments.
inline constexpr int SCR_ROOM_GOTO = 112;
inline constexpr int SCR_URL_OPEN = 113;
inline constexpr int SCR_START_ALLENAMENTO = 116;
inline constexpr int SCR_MUSICA_OFF = 124;
inline constexpr int SCR_MUSICA_ON = 125;
inline constexpr int SCR_RESPIRO_ON = 126;
inline constexpr int SCR_RESPIRO_OFF = 127;
inline constexpr int SCR_LINGUA_INGLESE = 128;
inline constexpr int SCR_LINGUA_SPAGNOLO = 129;
inline constexpr int SCR_LINGUA_ITALIANO = 130;
inline constexpr int SCR_DEBUG_COLORA_MENU = 131;
inline constexpr int SCR_DEBUG_TIPO_MENU_LATO = 132;
inline constexpr int SCR_DEBUG_QUALE_BARRA_START = 133;
inline constexpr int SCR_NOTIFICHE_ON = 134;
inline constexpr int SCR_DEBUG_RICHIEDI_NOTIFICHE = 135;
inline constexpr int SCR_NOTIFICHE_OFF = 136;
inline constexpr int SCR_LISTA_NOTIFICHE = 137;
inline constexpr int SCR_NOTIFICA_DEBUG = 138;
inline constexpr int SCR_FABBISOGNO_YVIEW = 139;
inline constexpr int SCR_VISUAL_DEBUG_ON = 140;
inline constexpr int SCR_VISUAL_DEBUG_OFF = 141;
inline constexpr int SCR_UNITA_ANGLO = 142;
inline constexpr int SCR_UNITA_EURO = 143;
// This and the next three take their target from RoutineArgs::screen, which is -1 unless the
// caller sets it.
inline constexpr int SCR_GO_ROOM = 163;
inline constexpr int SCR_GO_ROOM_LINGUA_EN = 164;
inline constexpr int SCR_GO_ROOM_LINGUA_ES = 165;
inline constexpr int SCR_GO_ROOM_LINGUA_IT = 166;
inline constexpr int SCR_GOTO_PROSSIMO_LIVELLO = 167;
inline constexpr int SCR_MENU_DIETA = 172;
inline constexpr int SCR_SEND_INVITE = 175;
inline constexpr int START_RIPPLE = 188;  // SCR_RIPPLE_TOUCH_START with (screen, colour)
inline constexpr int SCR_CREA_TASTIERINO_BIG = 191;
inline constexpr int SCR_VOCE_OFF = 209;
inline constexpr int SCR_VOCE_ON = 210;
inline constexpr int SCR_DEBUG_SETTA_PESO_ANTICO = 215;
}  // namespace routine

// Registers the routines of the table that the interface kit owns (navigation and the start
