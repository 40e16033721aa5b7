#pragma once
// One segment of a custom tween curve in 1.0 units: its two anchors and its
// two control points normalised to the anchors' box, with the 11 samples of
// the normalised x curve made at construction.
//
// A segment whose anchors share their x has no width to normalise by: it
// answers its right anchor's y. One whose anchors share their y answers
// that y. Neither ever gives a NaN from the normalisation.
#include "velmiro/bezier/CubicBezier.hpp"

namespace velmiro::animation::parts {

class SegmentRecord {
 public:
  SegmentRecord(double leftX, double leftY, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y, double rightX,
                double rightY) noexcept;

  // Neither x nor the result is clamped.
  double getYForX(double x) const noexcept;

  static double lerp(double ratio, double a, double b) noexcept { return a * (1.0 - ratio) + b * ratio; }
  static double inverseLerp(double value, double a, double b) noexcept { return (value - a) / (b - a); }

  double leftX;
  double leftY;
  double rightX;
  double rightY;
  double ctrl1X = 0;
  double ctrl1Y = 0;
  double ctrl2X = 0;
  double ctrl2Y = 0;
  velmiro::bezier::CubicBezier::Samples sampleValues{};

 private:
  // The anchors share their x or their y: the answer is rightY everywhere.
  bool flat_ = false;
};

}  // namespace velmiro::animation::parts
