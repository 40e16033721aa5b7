#pragma once
// The drawn width of a gauge bar: the ratio of the full width rounded up to
// a whole pixel, at least 1 and at most the full width (a NaN ratio draws
// 1). Gauge indicators are frame animations whose frame n is n pixels wide.
#include <algorithm>
#include <cmath>

#include "lang/Int.hpp"
#include "lang/IntSaturate.hpp"

namespace vavuzav::scene::battle::battle::hud {

struct BattleGaugeTools {
  static lang::Int getDisplayWidth(double ratio, lang::Int fullWidth) noexcept {
    const lang::Int w = lang::saturateReal(std::ceil(ratio * fullWidth));
    return w < 1 ? 1 : std::min(w, fullWidth);
  }
};

}  // namespace vavuzav::scene::battle::battle::hud
