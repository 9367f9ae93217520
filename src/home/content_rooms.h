#pragma once
#include "engine/runtime.h"

// Pages of home's content that no path of the app opens; they are reached by name (tours, tests).
// Their numbers are ours and never stored.
inline constexpr ScreenId ROOM_MAIN_INFO = 120;
inline constexpr ScreenId ROOM_FAN_SIONO = 121;
inline constexpr ScreenId ROOM_NO_REGALO = 122;
inline constexpr ScreenId ROOM_SI_REGALO = 123;
