#pragma once
// The three angular sectors of the flip-button touch area, each bounded by
// a pair of unit vectors (start, end) and as wide as the angle between
// them. In touch coordinates (y down) sector 2 spans the upward directions
// from -57 to -123 degrees, sector 1 runs on from -123 over the left to 142
// degrees, sector 3 from 38 over the right to -57; the downward directions
// from 38 to 142 degrees belong to none. Neighbouring sectors share their
// boundaries. Made with the deterministic vector math, so every device gets
// the same bits.
#include <string_view>

#include "vavuzav/common/geom/Vector2D.hpp"

namespace vavuzav::scene::battle::viewInput::processor::flipButton {

class FlipButtonProcessorImpl {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.scene.battle.viewInput.processor.flipButton.FlipButtonProcessorImpl";
  // The boundary angles in radians: -123, -218 (142), -57, -123, -322 (38)
  // and -57 degrees.
  static constexpr double V10_ANGLE = -2.1467549799530254;
  static constexpr double V11_ANGLE = -3.804817769347638;
  static constexpr double V20_ANGLE = -0.9948376736367678;
  static constexpr double V21_ANGLE = -2.1467549799530254;
  static constexpr double V30_ANGLE = -5.6199601914217405;
  static constexpr double V31_ANGLE = -0.9948376736367678;

  struct Sectors {
    common::geom::Vector2D V10, V11, V20, V21, V30, V31;
    double R1 = 0, R2 = 0, R3 = 0;
  };
  // Built by the start-up routine.
  static const Sectors& sectors() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::battle::viewInput::processor::flipButton
