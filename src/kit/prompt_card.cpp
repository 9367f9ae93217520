#include "kit/prompt_card.h"

#include "kit/draw.h"
#include "kit/style.h"

void PromptCard::layout(App& app, const Look& l) {
  const AppGlobals& g = app.globals();
  look = l;
  X = static_cast<float>(g.Larghezza / 2 - g.GlobalMezzoOverlay);
  W = static_cast<float>(g.GlobalOverlayW);
  P = static_cast<float>(app.assets().width(kit::kSprTrainer));
  H = l.textAreaH;
  L = static_cast<float>(g.Altezza) - 180 - H;
  firstTop = 150 + H;
  firstBottom = firstTop + L / 2 - 15;
  secondTop = 145 + H + L / 2;
  secondBottom = secondTop + L / 2 - 15;
}

TextStyle PromptCard::bodyStyle(float scale) const {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Left, .valign = VAlign::Middle,
                   .wrapWidth = (W - P - 70) / scale, .lineSep = look.bodyLineSep, .scale = scale};
}

void PromptCard::fitBody(Renderer& r, std::string_view body) {
  constexpr float kMargin = 15, kSmallest = 0.5f, kStep = 0.05f;
  for (bodyScale = 1; bodyScale > kSmallest; bodyScale -= kStep)
    if (r.textHeight(body, bodyStyle(bodyScale)) <= H - 2 * kMargin) return;
}

void PromptCard::draw(Renderer& r, App& app, std::string_view title, std::string_view body, std::string_view first,
                      std::string_view second) const {
  const AppGlobals& g = app.globals();
  const float a = static_cast<float>(g.Altezza), centre = static_cast<float>(g.Larghezza / 2);
  // Title plate, text area and lower panel.
  r.drawRect(X, 40, X + W, 140, kit::kVerdeBarra);
  r.drawRect(X, 140, X + W, 140 + H, kWhite);
  r.drawRect(X, 140 + H, X + W, a - 40, kit::kGrigioSfondo);
  // The trainer stands on the title plate, or on the lower panel for the tall text areas.
  const float trainerY = look.trainerStanding ? 140 + H - static_cast<float>(app.assets().height(kit::kSprTrainer)) : 70;
  kit::drawTopLeft(app, r, kit::kSprTrainer, X + W - P - 10, trainerY);
  r.drawText(X + 30, 90, title,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Left, .valign = VAlign::Middle,
                       .wrapWidth = look.titleWrapFull ? W - P : W - P - 70, .lineSep = look.titleLineSep});
  r.drawText(X + 30, 140 + H / 2, body, bodyStyle(bodyScale));
  // The two buttons.
  r.drawRect(X + 10, firstTop, X + W - 10, firstBottom, kit::kVerdeBarra);
  r.drawRect(X + 10, secondTop, X + W - 10, secondBottom, kit::kRosa);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  r.drawText(centre, (firstTop + firstBottom) / 2, first, label);
  r.drawText(centre, (secondTop + secondBottom) / 2, second, label);
}

PromptCard::Button PromptCard::hit(float sx, float sy) const {
  if (sx <= X + 10 || sx >= X + W - 30) return kNone;
  if (sy > firstTop && sy < firstBottom) return kFirst;
  if (sy > secondTop && sy < secondBottom) return kSecond;
  return kNone;
}
