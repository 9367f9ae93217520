#pragma once
#include <cmath>
#include <limits>

// The area a tap is tested against, in one coordinate space. A point counts only strictly
// inside (left < x < right, top < y < bottom): a tap on a control's edge does nothing.
struct HitRect {
  double left = 0, top = 0, right = 0, bottom = 0;

  static HitRect ofSize(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
  // Rows stacked edge to edge own their left and top edge, so a tap on the line between two
  // rows lands in the lower one: those edges move out by one step, the least that holds them.
  static HitRect holdingTopLeft(double left, double top, double right, double bottom) {
    return {out(left), out(top), right, bottom};
  }
  static HitRect holdingTopLeftOfSize(double x, double y, double w, double h) {
    return holdingTopLeft(x, y, x + w, y + h);
  }
  // An area that owns all four edges.
  static HitRect holdingEdges(double left, double top, double right, double bottom) {
    return {out(left), out(top), std::nextafter(right, kInf), std::nextafter(bottom, kInf)};
  }

  bool contains(double x, double y) const { return x > left && x < right && y > top && y < bottom; }
  HitRect shifted(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  double width() const { return right - left; }
  double height() const { return bottom - top; }

 private:
  static constexpr double kInf = std::numeric_limits<double>::infinity();
  static double out(double edge) { return std::nextafter(edge, -kInf); }
};
