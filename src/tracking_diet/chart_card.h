#pragma once
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_object.h"
#include "engine/hit_rect.h"
#include "kit/style.h"
#include "tracking_diet/chart_series.h"

// What the weight card and the calorie card share: their colours, the white card with its range
// corner, the button veils, the line series with its labels, and the build sequence and tap gate
// of a chart card.
namespace chart {

inline constexpr Color kColore = kit::kVerdeAcqua;  // header, top bar and the edit ripple
inline constexpr Color kSfondo = kit::kGrigioPagina;
inline constexpr Color kBlu = kit::kBluApp;      // series, bars, current weight, "Edit Weight"
inline constexpr Color kArgento = kit::kArgento;  // border, rules, icons, pressed buttons
inline constexpr Color kGrigio = kit::kGrigio;   // value labels
inline constexpr Color kVerde = kit::kVerdeScuro;        // date labels

inline constexpr const char* kSprPunto = "SPR_PUNTO";
inline constexpr const char* kSprEdit = "SPR_ICO_EDIT";
inline constexpr const char* kSprRange = "SPR_ICO_CALENDAR_RANGE";

inline constexpr double kCardX = 20;
inline constexpr double kTitleRow = 100;  // title row height; the first rule lies under it
inline constexpr double kButtonInset = 5;
inline constexpr double kButtonSize = 90;
inline constexpr double kMenuInset = 15;  // the range menu's anchor from the card's top right

// A button's hit rectangle, drawn as a veil that keeps the pressed tint until the screen is
// rebuilt.
struct Button : HitRect {
  Color tint = kWhite;
};

void drawVeil(Renderer& r, const Button& b);
// White card, its border and its three-line shadow.
void drawCard(Renderer& r, double x, double y, double w, double h);
// The range corner: the calendar icon, the rule that sets the range button apart and the rule
// under the title row.
void drawRangeCorner(App& app, Renderer& r, double x, double y, double w);

// Value and date labels prepared once, each shrunk to its column on a narrow display.
struct Label {
  std::string text;
  float scale = 1;
};
TextStyle valueStyle(float scale);
TextStyle dateStyle(float scale);
inline constexpr float kLabelScale = 0.6f;
Label fitLabel(Renderer& r, std::string text, const TextStyle& style, double column);
// One row of labels shrinks together, to the size its widest label needs.
void sameScale(std::vector<Label>& row);

// Points joined by 3-px lines, a dot on each, the value 45 above each point and the date label
// at `dateY`. Each value sits on a white plate of its own size, so a steep line between two
// points passes behind a label instead of striking through it.
struct LineSeries {
  std::vector<float> px, py;
  std::vector<float> plateW, plateH;
  std::vector<Label> values, dates;
  void prepare(Renderer& r, const std::vector<Point>& points, const Placement& p, double middleY,
               std::string_view unit, double dateY);
  void draw(App& app, Renderer& r) const;
  float dateY = 0;
};

// The height a chart screen needs: 20 under its lowest card.
inline double screenHeightFor(double cardsBottom) { return std::round(cardsBottom + 20); }

// Gives the screen the height its cards will need, `cardsBottom` being the lowest card's bottom
// edge, before anything is drawn: asked for while the screen is being built, the restart
// happens before its first frame, so no card appears and vanishes again. Returns true when the
// screen restarts (its build should stop there).
bool presizeScreen(AppObject& controller, double cardsBottom);

// The base of both chart cards: a one-frame timer at creation, the range picked one frame later,
// the points sampled the frame after, the layout one frame after that; then the card draws and
// its buttons answer. A hit on a button closes the tap gates (PulsantiAttivi 0 and Disattivato 1)
// so that, whatever a scroller does with PulsantiAttivi, no control under the range menu or the
// keypad reacts until the menu closes without a choice or the screen is rebuilt.
class ChartCard : public AppObject {
 public:
  int PuoiDisegnare = 0;
  double cardY() const { return top_; }
  double cardHeight() const { return height_; }
  double cardBottom() const { return top_ + height_; }
  const Button& rangeButton() const { return range_; }
  const std::vector<Point>& points() const { return points_; }
  const Placement& placement() const { return place_; }
  Range range() const { return range_in_force_; }

  void timer(int n) override;

 protected:
  enum Timers { kPick, kSample, kLayout, kOpenMenu, kEdit };
  void startBuild() { setTimer(kPick, 1); }
  virtual std::string_view rangeGlobal() const = 0;
  virtual void sample() = 0;
  virtual void layout() = 0;
  virtual void openMenu(float ax, float ay) = 0;
  virtual void edit() {}

  // A release that may reach the card's buttons: laid out, gates open, below the fixed bars.
  bool accepts(float y) const;
  void hit(Button& b, int timer, int frames);
  void setCard(double top, double height);
  void placeRangeButton();
  // The card and its range corner; the button veils come after the texts.
  void drawFrame(Renderer& r) const;

  Range range_in_force_ = Range::Week;
  std::vector<Point> points_;
  Placement place_;
  Button range_;
  double top_ = 0, height_ = 0;
};

}  // namespace chart
