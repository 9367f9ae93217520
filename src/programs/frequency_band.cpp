/*
 * Paints the band from its arguments and the camera alone, keeping nothing between frames. The
 * background, letters and circles each add back a different share of the camera's y, which gives
 * them different scrolling speeds. The heading moves with the background.
 */
#include "programs/frequency_band.h"

#include "kit/draw.h"
#include "kit/style.h"

TxtFrequenzaSettimanale SCR_TXT_FREQUENZA(std::string_view lingua) {
  if (lingua == "it") return {"Frequenza Settimanale", {"L", "M", "M", "G", "V", "S", "D"}};
  if (lingua == "es") return {"Frecuencia semanal", {"L", "M", "M", "J", "V", "S", "D"}};
  return {"Training Frequency", {"M", "T", "W", "T", "F", "S", "S"}};
}

void drawFrequencyBand(AppObject& screen, Renderer& r, double top, Color colour,
                       const std::array<int, 7>& flags, const TxtFrequenzaSettimanale& txt) {
  const AppGlobals& g = screen.g();
  const double camY = screen.runtime().camera().y;
  const float col = static_cast<float>(g.AreaSinistra);
  // With the camera at 170 this adds 100, so the band has risen only 70 on screen. The circles add
  // about 121 and so drift some 21 lower within the band.
  const float band = static_cast<float>(top + camY / 1.7);
  const float letters = static_cast<float>(top + camY / 1.6);
  const float circles = static_cast<float>(top + camY / 1.4);
  r.drawRect(0, band, col, band + static_cast<float>(kFrequencyBandH), colour, 0.5f);
  r.drawText(
      col / 2, band + 60, txt.TxtFrequenza,
      TextStyle{
          .font = "OpenSans18", .color = kit::kGrigioInchiostro, .halign = HAlign::Center, .valign = VAlign::Middle});
  const TextStyle letter{
      .font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  for (int k = 0; k < 7; ++k) {
    // For a column of 400 the centres run from 50 to 350 in steps of 50.
    const float cx = weekdayX(col, k);
    r.drawText(cx, letters + 115, txt.giorni[k], letter);
    r.drawCircle(cx, circles + 165, kFrequencyCircleR, kWhite);
    // On a rest weekday the tick is white on white: there, but not seen.
    const Color tick = flags[k] == 1 ? kit::kVerdeStart : kWhite;
    kit::drawCentred(screen.app(), r, kit::kSprTick, cx, circles + 165, kFrequencyCircleR * 1.2f, 0, tick);
  }
}
