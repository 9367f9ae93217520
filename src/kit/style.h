#pragma once
#include "core/app_globals.h"
#include "core/palette.h"
#include "platform/color.h"

// The app's metrics, palette and the picture names the interface kit shares between its widgets.
namespace kit {

// The top bar's height: every main screen's header and content start below it.
inline constexpr int kTopBar = 79;

// Where a screen's content starts: under the top bar and the header band.
inline double contentTop(const AppGlobals& g) { return kTopBar + g.HeaderH; }

// The palette (core/palette.h), named kit::kRosa and so on like the rest of the style.
using namespace palette;

// Picture assets (file stems under assets/sprites). A picture that is missing is skipped.
inline constexpr const char* kSprFrecciaBack = "SPR_FRECCIA_BACK";
inline constexpr const char* kSprFrecciaBackIos = "SPR_FRECCIA_BACK_IOS";
inline constexpr const char* kSprPixel = "SPR_PIXEL_BIANCO";
inline constexpr const char* kSprPlay = "SPR_ICO_PLAY";
inline constexpr const char* kSprSpinner = "SPR_SPINNER";
inline constexpr const char* kSprInfo = "SPR_ICO_INFO";
inline constexpr const char* kSprTick = "SPR_ICO_CHECK";
inline constexpr const char* kSprChevron = "SPR_ICO_CHEVRON_RIGHT";
inline constexpr const char* kSprGear = "SPR_ICONA_INGRANAGGIO";
inline constexpr const char* kSprTrainer = "SPR_TRAINER_BIG_BIG";
inline constexpr const char* kSprPixelMenu[7] = {"SPR_PIXEL_MENU_01", "SPR_PIXEL_MENU_02", "SPR_PIXEL_MENU_03",
                                                 "SPR_PIXEL_MENU_04", "SPR_PIXEL_MENU_05", "SPR_PIXEL_MENU_06",
                                                 "SPR_PIXEL_MENU_07"};

// Timer slot the kit's rows use for their deferred setup; widgets keep their own timers below it.
inline constexpr int kSetupTimer = 11;

}  // namespace kit
