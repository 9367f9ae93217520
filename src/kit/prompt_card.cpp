/*
 * Lays out, draws and hit-tests a card on which the user picks one of two buttons. layout() must
 * run first: it turns the screen size and the text-area height into the stored geometry that
 * fitBody(), draw() and hit() read. That geometry stays as it is until the next layout(), so a new
 * screen size or Look needs another call. hit() only reports the button meant; acting on it is
 * left to the caller.
 */
#include "kit/prompt_card.h"

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"

void PromptCard::layout(App& app, const Look& l) {
  const AppGlobals& g = app.globals();
  look = l;
  X = static_cast<float>(g.Larghezza / 2 - g.GlobalMezzoOverlay);
  W = static_cast<float>(g.GlobalOverlayW);
  P = static_cast<float>(app.assets().width(kit::kSprTrainer));
  H = l.textAreaH;
  // L is the height of the lower panel, which runs from 140 + H to Altezza - 40; the buttons share
  // it with 10 units around and between them. With Altezza 1030 and H 250, L is 600: the panel
  // spans 390 to 990, the first button 400 to 685 and the second 695 to 980.
  L = static_cast<float>(g.Altezza) - 180 - H;
  firstTop = 150 + H;
  firstBottom = firstTop + L / 2 - 15;
  secondTop = 145 + H + L / 2;
  secondBottom = secondTop + L / 2 - 15;
}

namespace {
constexpr float kBodyMargin = 15, kSmallestBody = 0.5f;
constexpr float kTitleTop = 40, kTitleBottom = 140, kTitleMargin = 8, kSmallestTitle = 0.6f;
constexpr float kLabelMargin = 10, kSmallestLabel = 0.6f;
}  // namespace

TextStyle PromptCard::bodyStyle() const {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Left, .valign = VAlign::Middle,
                   .lineSep = look.bodyLineSep};
}

// fitBody() and draw() both come through here, so bodyScale matches the drawn text as long as both
// get the same body. draw() uses the scale of its own fit and does not read bodyScale.
const kit::FittedText& PromptCard::fittedBody(Renderer& r, std::string_view body) const {
  return body_.fit(r, body, bodyStyle(), W - P - 70, H - 2 * kBodyMargin, kSmallestBody);
}

void PromptCard::fitBody(Renderer& r, std::string_view body) { bodyScale = fittedBody(r, body).style.scale; }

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
  // Placed by its top left corner, so a standing trainer has the picture's height taken off 140 +
  // H to put its feet on the panel's top edge.
  kit::drawTopLeft(app, r, kit::kSprTrainer, X + W - P - 10, trainerY);
  const kit::FittedText& t = title_.fit(
      r, title,
      TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Left, .valign = VAlign::Middle,
                .lineSep = look.titleLineSep},
      look.titleWrapFull ? W - P : W - P - 70, kTitleBottom - kTitleTop - 2 * kTitleMargin, kSmallestTitle);
  r.drawText(X + 30, (kTitleTop + kTitleBottom) / 2, t.text, t.style);
  const kit::FittedText& b = fittedBody(r, body);
  r.drawText(X + 30, 140 + H / 2, b.text, b.style);
  // The two buttons.
  r.drawRect(X + 10, firstTop, X + W - 10, firstBottom, kit::kVerdeBarra);
  r.drawRect(X + 10, secondTop, X + W - 10, secondBottom, kit::kRosa);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  const float labelW = W - 20 - 2 * kLabelMargin;
  const kit::FittedText& a1 =
      first_.fit(r, first, label, labelW, firstBottom - firstTop - kLabelMargin, kSmallestLabel, true);
  const kit::FittedText& a2 =
      second_.fit(r, second, label, labelW, secondBottom - secondTop - kLabelMargin, kSmallestLabel, true);
  r.drawText(centre, (firstTop + firstBottom) / 2, a1.text, a1.style);
  r.drawText(centre, (secondTop + secondBottom) / 2, a2.text, a2.style);
}

PromptCard::Button PromptCard::hit(float sx, float sy) const {
  if (HitRect{X + 10, firstTop, X + W - 30, firstBottom}.contains(sx, sy)) return kFirst;
  if (HitRect{X + 10, secondTop, X + W - 30, secondBottom}.contains(sx, sy)) return kSecond;
  return kNone;
}
