// The drawn width of a gauge bar at its ends: at least 1, at most the full
// width, NaN and the infinities of a ratio included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vavuzav/scene/battle/battle/hud/BattleGaugeTools.hpp"

namespace {

using vavuzav::scene::battle::battle::hud::BattleGaugeTools;

TEST(BattleGaugeTools, TheDrawnWidthIsTheRatioRoundedUpWithinOneAndTheFullWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double ratio;
    lang::Int fullWidth, width;
  };
  const Case cases[] = {
      {0.5, 120, 60},
      {0.501, 120, 61},
      {1.0, 120, 120},
      {0.001, 120, 1},
      {0.0, 120, 1},
      {-0.5, 120, 1},
      {std::nan(""), 120, 1},
      {kInf, 120, 120},
      {-kInf, 120, 1},
      {1.5, 120, 120},
      {2.0, 2'147'483'647, 2'147'483'647},  // 4294967294, past the 32-bit range
      {-2.0, 2'147'483'647, 1},
      {0.5, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BattleGaugeTools::getDisplayWidth(c.ratio, c.fullWidth), c.width) << c.ratio << " of " << c.fullWidth;
  }
}

}  // namespace
