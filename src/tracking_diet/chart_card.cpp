/*
 * Holds the drawing and the build sequence that chart cards share. ChartCard builds itself through
 * a chain of timers, each step arming the next, while the derived class supplies the sampling and
 * the layout. A tapped button goes through hit(), which arms a later timer for the menu or the
 * editor. LineSeries keeps measuring apart from painting: draw() only reads the vectors that
 * prepare() filled, so prepare() has to run first and again whenever points or placement change.
 */
#include "tracking_diet/chart_card.h"

#include <algorithm>
#include <cmath>

#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/style.h"
#include "platform/numbers.h"

namespace chart {

namespace {
constexpr float kShadow[] = {0.15f, 0.1f, 0.05f};
constexpr float kBorderAlpha = 0.7f;
constexpr float kVeilAlpha = 0.3f;
constexpr double kLabelPadding = 14;  // a clear gap between the labels of neighbouring columns
constexpr float kSmallestShrink = 0.1f;
constexpr float kValueAbove = 45;
constexpr float kSeriesLine = 3;
constexpr float kPlatePadding = 2;  // the plate's margin around a value label
}  // namespace

void drawVeil(Renderer& r, const Button& b) {
  r.drawRect(static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.right),
             static_cast<float>(b.bottom), b.tint, kVeilAlpha);
}

void drawCard(Renderer& r, double x, double y, double w, double h) {
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  const float rr = static_cast<float>(x + w), b = static_cast<float>(y + h);
  // The shadow takes the three pixel rows under the bottom edge, outside h, and fades downwards. A
  // card therefore paints down to y + h + 3.
  for (int k = 0; k < 3; ++k) r.drawRect(l, b + static_cast<float>(k), rr, b + static_cast<float>(k + 1), kBlack, kShadow[k]);
  r.drawRect(l, t, rr, b, kWhite);
  r.drawRect(l, t, rr, b, kArgento, kBorderAlpha, true);
}

void drawRangeCorner(App& app, Renderer& r, double x, double y, double w) {
  const float right = static_cast<float>(x + w), top = static_cast<float>(y);
  // The icon's centre, 50 from the right and 50 down, is also the centre of the 90 px button that
  // placeRangeButton() insets by 5.
  kit::drawCentred(app, r, kSprRange, right - 50, top + static_cast<float>(kTitleRow / 2), 0, 0, kArgento);
  r.drawRect(right - 100, top, right - 99, top + static_cast<float>(kTitleRow), kArgento);
  r.drawRect(static_cast<float>(x), top + static_cast<float>(kTitleRow), right, top + static_cast<float>(kTitleRow) + 1,
             kArgento);
}

TextStyle valueStyle(float scale) {
  return TextStyle{.font = "OpenSans14bold", .color = kGrigio, .halign = HAlign::Center, .valign = VAlign::Middle,
                   .scale = scale};
}

TextStyle dateStyle(float scale) {
  return TextStyle{.font = "OpenSans18", .color = kVerde, .halign = HAlign::Center, .valign = VAlign::Middle,
                   .scale = scale};
}

// The returned scale is absolute, ready for valueStyle() or dateStyle(): a style at 0.6 that must
// shrink by half gives 0.3.
Label fitLabel(Renderer& r, std::string text, const TextStyle& style, double column) {
  const float room = static_cast<float>(column - kLabelPadding);
  const float k = kit::shrinkToFit(r, text, style, room, kSmallestShrink);
  return Label{std::move(text), style.scale * k};
}

// Takes the smallest scale of the row, so 0.6, 0.45 and 0.6 all become 0.45. The search starts at
// 1, which also caps larger scales; an empty row stays as it is.
void sameScale(std::vector<Label>& row) {
  float k = 1;
  for (const Label& l : row) k = std::min(k, l.scale);
  for (Label& l : row) l.scale = std::min(l.scale, k);
}

void LineSeries::prepare(Renderer& r, const std::vector<Point>& points, const Placement& p, double middleY,
                         std::string_view unit, double labelY) {
  px.clear();
  py.clear();
  plateW.clear();
  plateH.clear();
  values.clear();
  dates.clear();
  dateY = static_cast<float>(labelY);
  for (std::size_t k = 0; k < points.size(); ++k) {
    px.push_back(static_cast<float>(columnX(p, k)));
    // Offsets are positive upwards while screen y grows downwards, hence the subtraction.
    py.push_back(static_cast<float>(middleY - p.offsets[k]));
    values.push_back(fitLabel(r, numberToText(points[k].value) + " " + std::string(unit), valueStyle(kLabelScale),
                              p.distanza));
    dates.push_back(fitLabel(r, points[k].label, dateStyle(kLabelScale), p.distanza));
  }
  sameScale(values);
  sameScale(dates);
  // Plates are measured only after sameScale(), since a plate sized for a label's earlier scale
  // would not match the text drawn on it.
  for (const Label& v : values) {
    const TextStyle style = valueStyle(v.scale);
    plateW.push_back(r.textWidth(v.text, style) + 2 * kPlatePadding);
    plateH.push_back(r.textHeight(v.text, style) + 2 * kPlatePadding);
  }
}

void LineSeries::draw(App& app, Renderer& r) const {
  // All lines go down before the first dot or plate, so that the plates can cover them. Starting
  // at 1 means that a single point draws no line.
  for (std::size_t k = 1; k < px.size(); ++k) r.drawLine(px[k - 1], py[k - 1], px[k], py[k], kSeriesLine, kBlu);
  for (std::size_t k = 0; k < px.size(); ++k) {
    kit::drawCentred(app, r, kSprPunto, px[k], py[k], 0, 0, kBlu);
    const float vy = py[k] - kValueAbove;
    r.drawRect(px[k] - plateW[k] / 2, vy - plateH[k] / 2, px[k] + plateW[k] / 2, vy + plateH[k] / 2, kWhite);
    r.drawText(px[k], vy, values[k].text, valueStyle(values[k].scale));
    r.drawText(px[k], dateY, dates[k].text, dateStyle(dates[k].scale));
  }
}

// ---- ChartCard ----

bool presizeScreen(AppObject& controller, double cardsBottom) {
  Runtime& rt = controller.runtime();
  const double needed = screenHeightFor(cardsBottom);
  // No restart when the display is already tall enough or the room already has this height. The
  // second test ends the cycle: the build that follows the restart finds the height in place and
  // carries on.
  if (needed <= controller.g().Altezza || rt.roomHeight() == static_cast<int>(std::ceil(needed))) return false;
  rt.setRoomSize(rt.currentRoom(), rt.roomWidth(), static_cast<int>(std::ceil(needed)));
  rt.restartRoom();
  return true;
}

void ChartCard::timer(int n) {
  switch (n) {
    case kPick:
      // The range is read from its global here and kept in range_in_force_, ready for sample() one
      // frame later and layout() the frame after that.
      range_in_force_ = rangeOf(rangeGlobal());
      setTimer(kSample, 1);
      break;
    case kSample:
      sample();
      setTimer(kLayout, 1);
      break;
    case kLayout: layout(); break;
    case kOpenMenu: {
      const double w = g().Larghezza - 2 * kCardX;
      openMenu(static_cast<float>(kCardX + w - kMenuInset), static_cast<float>(top_ + kMenuInset));
      break;
    }
    case kEdit: edit(); break;
    default: break;
  }
}

bool ChartCard::accepts(float y) const {
  // PuoiDisegnare starts at 0 and this base class does not raise it, so releases are refused until
  // other code does.
  if (PuoiDisegnare == 0 || !inputOpen(g())) return false;
  // Cards scrolled under the fixed top bar and header are out of reach there.
  return y - runtime().camera().y > static_cast<float>(kit::contentTop(g()));
}

void ChartCard::hit(Button& b, int timer, int frames) {
  b.tint = kArgento;
  // Both gates close at once, not when the timer fires, so a second tap during the waiting frames
  // finds them shut.
  g().PulsantiAttivi = 0;
  g().Disattivato = 1;
  setTimer(timer, frames);
}

// Must come before placeRangeButton() and drawFrame(), which both work from top_.
void ChartCard::setCard(double top, double height) {
  top_ = top;
  height_ = height;
}

void ChartCard::placeRangeButton() {
  const double w = g().Larghezza - 2 * kCardX;
  // On a 640 px wide screen the card is 600 wide and the button's left edge is 20 + 600 - 90 - 5 =
  // 525. Assigning a new Button also resets its tint to white.
  range_ = Button{HitRect::ofSize(kCardX + w - kButtonSize - kButtonInset, top_ + kButtonInset, kButtonSize,
                                  kButtonSize)};
}

void ChartCard::drawFrame(Renderer& r) const {
  const double w = g().Larghezza - 2 * kCardX;
  drawCard(r, kCardX, top_, w, height_);
  drawRangeCorner(app(), r, kCardX, top_, w);
}

}  // namespace chart
