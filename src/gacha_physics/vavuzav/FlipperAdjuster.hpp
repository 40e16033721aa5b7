#pragma once
// A flipper's reflection tables: the tables both engines share
// (physics.common AdjusterTables, with this engine's math), asked by a
// contact when the flipper strikes a ball. The debug line goes to `log`
// when the owner hands one in (the client's logger tagged FlipperAjust);
// `flipperLength` is the length its distances are measured in.
#include <cstdint>

#include "gacha_physics/vavuzav/IFlipperAdjuster.hpp"
#include "physics/common/AdjusterTables.hpp"

namespace gacha_physics::vavuzav {

using VelocityAdjustmentCoefficient = physics::common::VelocityAdjustmentCoefficient;

struct AdjusterMath {
  static double sqrt(double v) noexcept;
  static double atan2(double y, double x) noexcept;
};

class FlipperAdjuster final : public IFlipperAdjuster, public physics::common::AdjusterTables<AdjusterMath> {
 public:
  explicit FlipperAdjuster(std::int32_t rAxisDetails = 0, std::int32_t thetaAxisDetails = 0)
      : AdjusterTables(rAxisDetails, thetaAxisDetails) {}

  FlipperAdjustment interpolateData(double dx, double dy, const Flipper& flipper) override;
};

}  // namespace gacha_physics::vavuzav
