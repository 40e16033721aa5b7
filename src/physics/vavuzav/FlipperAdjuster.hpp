#pragma once
// A flipper's reflection tuning: the tables both engines share
// (physics.common AdjusterTables, with this engine's six-decimal math),
// asked by a contact when the flipper strikes a ball.
#include <cstdint>

#include "physics/common/AdjusterTables.hpp"
#include "physics/vavuzav/IFlipperAdjuster.hpp"
#include "physics/vavuzav/IFlipperAdjusterLog.hpp"
#include "physics/vavuzav/VelocityAdjustmentCoefficient.hpp"

namespace physics::vavuzav {

struct AdjusterMath {
  static double sqrt(double v) noexcept;
  static double atan2(double y, double x) noexcept;
};

class FlipperAdjuster final : public IFlipperAdjuster, public common::AdjusterTables<AdjusterMath> {
 public:
  explicit FlipperAdjuster(std::int32_t rAxisDetails = 0, std::int32_t thetaAxisDetails = 0)
      : AdjusterTables(rAxisDetails, thetaAxisDetails) {}

  // (dx, dy): the ball's position minus the position of the flipper's body;
  // the flipper gives its axis frame.
  FlipperAdjustment interpolateData(double dx, double dy, const Flipper& flipper) override;
};

}  // namespace physics::vavuzav
