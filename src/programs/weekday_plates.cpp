/*
 * Supplies the weekday texts, works out where the seven plates go and draws them. The layout is
 * computed afresh on each draw, and each plate carries its day number, which picks both its flag
 * and its name.
 */
#include "programs/weekday_plates.h"

#include "kit/overlay_screen.h"

TxtProgrammaFrequenza SCR_TXT_PROGRAMMA_FREQUENZA(std::string_view lingua) {
  if (lingua == "it")
    return {"FREQUENZA", "CHIUDI", {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"}};
  if (lingua == "es")
    return {"FREQUENCIA", "CIERRA", {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"}};
  return {"FREQUENCY", "CLOSE", {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}};
}

std::array<WeekdayPlate, 7> weekdayPlates(const AppGlobals& g, float top, float plateH) {
  const OverlayCard c = OverlayCard::of(g);
  const float w = static_cast<float>(g.GlobalMezzoOverlay - 20);
  const float left = c.left + 15, right = c.centre + 5, step = plateH + 10;
  std::array<WeekdayPlate, 7> out{};
  for (int d = 0; d < 7; ++d) {
    const bool leftColumn = d % 2 == 0;  // Monday, Wednesday, Friday, Sunday
    // d / 2 drops the remainder, so two neighbouring days share a row: with plateH 50, Sunday (6)
    // lands in row 3, at top + 180.
    out[d] = {leftColumn ? left : right, top + static_cast<float>(d / 2) * step, w, plateH, d};
  }
  return out;
}

void drawWeekdayPlates(AppObject& screen, Renderer& r, float top, float plateH, const std::array<int, 7>& flags,
                       const TxtProgrammaFrequenza& txt) {
  const TextStyle name{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  for (const WeekdayPlate& p : weekdayPlates(screen.g(), top, plateH)) {
    // Only a flag of 1 gives the training plate; any other value counts as a rest day.
    r.drawSpriteStretched(flags[p.day] == 1 ? kSprPlaccaAllenamento : kSprPlaccaLibera, 0, p.x, p.y, p.w, p.h);
    r.drawText(p.x + p.w / 2, p.y + p.h / 2, txt.giorni[p.day], name);
  }
}
