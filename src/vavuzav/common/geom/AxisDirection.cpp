/*
 * Flips an axis sign by explicit match, so 0 or 2 throws instead of being negated.
 */
#include "vavuzav/common/geom/AxisDirection.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::geom {

AxisDirection AxisDirection::inversed(AxisDirection d) {
  if (d.value == -1) return Positive;
  if (d.value == 1) return Negative;
  throw vavuzav::error::ClientError(2385, "AxisDirection未定义");
}

}  // namespace vavuzav::common::geom
