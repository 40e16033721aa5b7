#pragma once
// How a struck ball's speed along the contact normal is changed (both
// engines): the component becomes scale times itself plus offset.

namespace physics::common {

class VelocityAdjustmentCoefficient {
 public:
  explicit VelocityAdjustmentCoefficient(double scale0 = 0, double offset0 = 0) : scale(scale0), offset(offset0) {}

  void set(double scale0, double offset0) noexcept {
    scale = scale0;
    offset = offset0;
  }

  double scale;
  double offset;
};

}  // namespace physics::common
