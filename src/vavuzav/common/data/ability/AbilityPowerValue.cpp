#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Rounding.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability {

// With a first max of 5, a pair from 10 to 20 gives 15 at power 3 (t = 2/4) and 25 at power 7 (t =
// 6/4). The checks come first because a first max of 1 would divide by zero.
double AbilityPowerValue::resolve(const AbilityPowerPair& pair) const {
  const double a = pair.power1;
  const double b = pair.first_max;
  if (firstMaxPower < 1) {
    throw error::ClientError(14511, "最大Power设置了小于1的值" + lang::intToText(firstMaxPower) + "。");
  }
  if (firstMaxPower == 1) {
    if (a == b) return b;
    throw error::ClientError(14510, "最大Power为1时，最小值与最大值必须一致" + lang::numberToText(a) + ":" +
                                        lang::numberToText(b));
  }
  // Equal ends return exactly, without the rounding error interpolation could add.
  if (a == b) return b;
  const double t = static_cast<double>(lang::wrapSub(power, 1)) / static_cast<double>(firstMaxPower - 1);
  return a * (1 - t) + b * t;
}

lang::Int AbilityPowerValue::resolveAsInt(const AbilityPowerPair& pair) const {
  return lang::toInt(common::math::roundHalfUp(resolve(pair)));
}

}  // namespace vavuzav::common::data::ability
