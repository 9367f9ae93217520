#pragma once
#include "platform/color.h"

// The app's palette: every colour more than one place paints is named here once. It sits in core
// because core's defaults (the menu bar, the app colour) start from it; the kit's style header
// brings it into kit::, where screens name it.
namespace palette {

// Greens
inline constexpr Color kVerdeStart{146, 217, 97};     // start ripple, spinner, welcome ripple
inline constexpr Color kVerdeBarra{76, 175, 80};      // START bar, accept buttons, exercise cards
inline constexpr Color kVerdeChiaro{127, 192, 76};    // done marks, easy goals, minutes, diet titles
inline constexpr Color kVerdeScuro{0, 128, 0};        // green texts: titles, prices, date labels
inline constexpr Color kVerdeAcqua{51, 205, 187};     // statistics and tracking accent
inline constexpr Color kVerdeOliva{179, 203, 57};     // resource plates
inline constexpr Color kVerdeCondividi{168, 211, 36};  // share action
inline constexpr Color kTealOverlay{88, 193, 182};    // overlay frame, settings transition
inline constexpr Color kTealIcona{0, 128, 128};       // row icons
inline constexpr Color kTealBarra{0, 150, 136};       // START bar look 1
// Blues
inline constexpr Color kBluApp{74, 139, 245};         // the app blue: series, bars, rings, links
inline constexpr Color kAzzurro{20, 151, 241};        // plates and terms links
inline constexpr Color kBluCielo{0, 172, 255};        // calendar day, dialog buttons
inline constexpr Color kBluNotte{0, 0, 128};          // navy texts
inline constexpr Color kBluFacebook{58, 87, 149};
inline constexpr Color kBluSocial{69, 97, 157};       // social sharing bands
inline constexpr Color kAzzurroInvita{80, 192, 233};  // invite action
inline constexpr Color kAzzurroTwitter{85, 172, 238};
// Reds, pinks, yellows, violet
inline constexpr Color kRosa{221, 86, 130};           // close buttons, hard goals
inline constexpr Color kFucsia{235, 63, 121};         // the app colour, startup background
inline constexpr Color kRosso{255, 0, 0};
inline constexpr Color kRossoYoutube{224, 41, 39};
inline constexpr Color kRossoGoogle{223, 74, 50};
inline constexpr Color kGiallo{223, 175, 47};
inline constexpr Color kGialloPlacca{254, 205, 64};   // yellow plates
inline constexpr Color kGialloAmbra{255, 193, 7};
inline constexpr Color kGialloOro{255, 187, 0};
inline constexpr Color kViola{170, 71, 187};          // diet accent
// Side menu entries, top to bottom (the second is kTealOverlay)
inline constexpr Color kMenuHome{125, 203, 231};
inline constexpr Color kMenuSocial{128, 232, 145};
inline constexpr Color kMenuDieta{216, 215, 72};
inline constexpr Color kMenuArticoli{246, 181, 76};
inline constexpr Color kMenuRisorse{245, 148, 61};
inline constexpr Color kMenuVideo{214, 76, 77};
// Greys, dark to light
inline constexpr Color kGrigioScuro{46, 46, 46};       // dark titles and headers
inline constexpr Color kGrigioInchiostro{64, 64, 64};  // body text
inline constexpr Color kGrigioMenu{67, 67, 67};        // menu bar, dark pages
inline constexpr Color kGrigioAntracite{70, 70, 70};   // workout texts and numbers
inline constexpr Color kGrigio{128, 128, 128};         // labels, "Chiaro" header style
inline constexpr Color kArgento{192, 192, 192};        // flashes, chevrons, page line
inline constexpr Color kGrigioRiga{211, 211, 211};     // row separators
inline constexpr Color kGrigioSfondo{229, 229, 229};   // overlay background, list page, buttons
inline constexpr Color kGrigioPagina{238, 238, 238};   // page and panel background
inline constexpr Color kGrigioPerla{245, 245, 245};    // light page background

}  // namespace palette
