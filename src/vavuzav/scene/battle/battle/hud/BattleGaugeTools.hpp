#pragma once
// The drawn width of a gauge bar: the ratio of the full width rounded up to
// a whole pixel, at least 1 and at most the full width (a NaN ratio draws
// 1). Gauge indicators are frame animations whose frame n is n pixels wide.
#include <cmath>

#include "lang/Int.hpp"

namespace vavuzav::scene::battle::battle::hud {

struct BattleGaugeTools {
  static lang::Int getDisplayWidth(double ratio, lang::Int fullWidth) noexcept {
    const double w = std::ceil(ratio * fullWidth);
    if (!(w >= 1)) return 1;
    return w >= fullWidth ? fullWidth : static_cast<lang::Int>(w);
  }
};

}  // namespace vavuzav::scene::battle::battle::hud
