#pragma once
// A flipper's reflection tuning. For sampled positions of the ball about
// the flipper's pivot, in polar form (r, theta) in the flipper's own frame,
// the tables give the direction a struck ball should leave in (degrees),
// how strongly its direction is pulled there (0 not at all, 1 fully), and
// the scale and offset of its speed along the contact normal. A strike asks
// for the four values interpolated bilinearly at the ball's position.
//
// Rows are indexed by the r sample and columns by the theta sample in every
// table. The owner writes the two ascending axes (`rAxis`, theta in
// [0, 2 pi) in `thetaAxis`) and the samples once after construction; every
// list has its final length from construction on, so an interpolation
// allocates nothing beyond its debug line, which is built only when a log
// is set and wants it. The line gives the ball's distance as a fraction of
// `flipperLength`; both are the owner's to set.
#include <cstdint>
#include <vector>

#include "physics/vavuzav/IFlipperAdjuster.hpp"
#include "physics/vavuzav/IFlipperAdjusterLog.hpp"
#include "physics/vavuzav/VelocityAdjustmentCoefficient.hpp"

namespace physics::vavuzav {

class FlipperAdjuster final : public IFlipperAdjuster {
 public:
  explicit FlipperAdjuster(std::int32_t rAxisDetails = 0, std::int32_t thetaAxisDetails = 0);

  void setTargetAngle(std::int32_t row, std::int32_t column, double degrees);
  void setAngleAdjustmentCoefficient(std::int32_t row, std::int32_t column, double value);
  void setVelocityAdjustmentCoefficient(std::int32_t row, std::int32_t column, double scale, double offset);

  // (dx, dy): the ball's position minus the position of the flipper's body;
  // the flipper gives its axis frame. Sets the four interpolated values and
  // returns them. Each axis needs at least one sample
  // ("補間するには軸にサンプルが必要です").
  FlipperAdjustment interpolateData(double dx, double dy, const Flipper& flipper) override;

  const std::int32_t rAxisDetails;
  const std::int32_t thetaAxisDetails;
  std::vector<double> rAxis;
  std::vector<double> thetaAxis;
  std::vector<std::vector<double>> targetAngles;
  std::vector<std::vector<double>> angleAdjustmentCoefficients;
  std::vector<std::vector<VelocityAdjustmentCoefficient>> velocityAdjustmentCoefficients;

  // The results of the latest interpolation; the angle in radians.
  double interpolatedTargetAngle = 0;
  double interpolatedAngleAdjustmentCoefficient = 0;
  double interpolatedVelocityAdjustmentScale = 0;
  double interpolatedVelocityAdjustmentOffset = 0;

  // Where the debug line goes; none writes no line. Not owned.
  IFlipperAdjusterLog* log = nullptr;
  // The length the line's distance is measured in.
  double flipperLength = 1;
};

}  // namespace physics::vavuzav
