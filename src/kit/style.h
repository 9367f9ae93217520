#pragma once
#include "platform/color.h"

// Colours and picture names the interface kit shares between its widgets.
namespace kit {

inline constexpr Color kVerdeStart{146, 217, 97};     // start ripple, spinner
inline constexpr Color kVerdeBarra{76, 175, 80};      // START bar, accept buttons
inline constexpr Color kTealOverlay{88, 193, 182};    // overlay frame, settings transition
inline constexpr Color kTealIcona{0, 128, 128};       // row icons
inline constexpr Color kTealBarra{0, 150, 136};       // START bar look 1
inline constexpr Color kRosa{221, 86, 130};           // close buttons
inline constexpr Color kGrigioSfondo{229, 229, 229};  // overlay background, list page
inline constexpr Color kArgento{192, 192, 192};       // flashes, chevrons, page line
inline constexpr Color kGrigioRiga{211, 211, 211};    // row separators
inline constexpr Color kGrigioChiaro{128, 128, 128};  // "Chiaro" header style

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
