#include "velmiro/animation/parts/SegmentRecord.hpp"

namespace velmiro::animation::parts {

SegmentRecord::SegmentRecord(double leftX, double leftY, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y,
                             double rightX, double rightY) noexcept
    : leftX(leftX), leftY(leftY), rightX(rightX), rightY(rightY), width_(rightX - leftX) {
  flat_ = rightX == leftX || rightY == leftY;
  if (flat_) return;
  this->ctrl1X = inverseLerp(ctrl1X, leftX, rightX);
  this->ctrl1Y = inverseLerp(ctrl1Y, leftY, rightY);
  this->ctrl2X = inverseLerp(ctrl2X, leftX, rightX);
  this->ctrl2Y = inverseLerp(ctrl2Y, leftY, rightY);
  curve = velmiro::bezier::PreparedBezier(this->ctrl1X, this->ctrl1Y, this->ctrl2X, this->ctrl2Y);
}

}  // namespace velmiro::animation::parts
