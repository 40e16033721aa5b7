#include "velmiro/animation/parts/SegmentRecord.hpp"

namespace velmiro::animation::parts {

using velmiro::bezier::CubicBezier;

SegmentRecord::SegmentRecord(double leftX, double leftY, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y,
                             double rightX, double rightY) noexcept
    : leftX(leftX), leftY(leftY), rightX(rightX), rightY(rightY) {
  flat_ = rightX == leftX || rightY == leftY;
  if (flat_) return;
  this->ctrl1X = inverseLerp(ctrl1X, leftX, rightX);
  this->ctrl1Y = inverseLerp(ctrl1Y, leftY, rightY);
  this->ctrl2X = inverseLerp(ctrl2X, leftX, rightX);
  this->ctrl2Y = inverseLerp(ctrl2Y, leftY, rightY);
  sampleValues = CubicBezier::getSampleValues(this->ctrl1X, this->ctrl2X);
}

double SegmentRecord::getYForX(double x) const noexcept {
  if (flat_) return rightY;
  const double u = inverseLerp(x, leftX, rightX);
  double v;
  if (u == 0.0) {
    v = 0.0;
  } else if (u == 1.0) {
    v = 1.0;
  } else {
    v = CubicBezier::calcBezier(CubicBezier::getTForX(u, ctrl1X, ctrl1Y, ctrl2X, ctrl2Y, sampleValues), ctrl1Y, ctrl2Y);
  }
  return lerp(v, leftY, rightY);
}

}  // namespace velmiro::animation::parts
