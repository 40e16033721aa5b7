#include "vavuzav/common/data/option/DeviceId.hpp"

#include <cmath>
#include <cstdint>

#include "platform/random/UniformRandomSource.hpp"

namespace vavuzav::common::data::option {

namespace {

// A whole number from 0 to count - 1 from one draw. The plain floor, not the
// tolerant one: a draw just below 1 must stay below count (the tolerance
// would lift 255.99999999999997 to 256 and the id to 2^42), and a source
// that answers outside [0, 1) is held to the range.
std::uint64_t below(platform::random::UniformRandomSource& random, std::uint64_t count) {
  const double r = std::floor(random.random() * static_cast<double>(count));
  if (!(r > 0)) return 0;  // also NaN
  if (r >= static_cast<double>(count - 1)) return count - 1;
  return static_cast<std::uint64_t>(r);
}

}  // namespace

DeviceId DeviceId::createRandom(platform::random::UniformRandomSource& random) {
  // One statement per draw: the order of the draws is fixed.
  std::uint64_t id = below(random, 256);
  id += below(random, 256) << 8;
  id += below(random, 256) << 16;
  id += below(random, 256) << 24;
  id += below(random, 1024) << 32;
  return DeviceId{static_cast<double>(id)};
}

}  // namespace vavuzav::common::data::option
