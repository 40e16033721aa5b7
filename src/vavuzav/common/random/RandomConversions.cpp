/*
 * Turns a 32-bit draw into an integer: for 1 to 6, 2^30 gives 1 + 0.25 * 6 = 2.5, so 2.
 */
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::random {

lang::Int RandomConversions::toRange(std::uint32_t u, lang::Int min, lang::Int max) noexcept {
  return math::tolerantFloor(toRangeFloat(u, static_cast<double>(min), static_cast<double>(max) + 1));
}

}  // namespace vavuzav::common::random
