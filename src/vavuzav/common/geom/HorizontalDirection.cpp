/*
 * Swaps left and right by comparing the raw integer; any other value, such as 0, reaches the
 * throw.
 */
#include "vavuzav/common/geom/HorizontalDirection.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::geom {

HorizontalDirection HorizontalDirection::inversed(HorizontalDirection d) {
  if (d.value == -1) return Right;
  if (d.value == 1) return Left;
  throw vavuzav::error::ClientError(2386, "HorizontalDirection未定义");
}

}  // namespace vavuzav::common::geom
