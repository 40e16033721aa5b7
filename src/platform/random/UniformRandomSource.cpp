/*
 * Draws reals from a 64-bit generator, keeping its top 53 bits, as many as a double holds exactly.
 */
#include "platform/random/UniformRandomSource.hpp"

namespace platform::random {

SystemUniformRandom::SystemUniformRandom() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  engine_.seed(seed);
}

double SystemUniformRandom::random() {
  return static_cast<double>(engine_() >> 11) / 9007199254740992.0;  // 53 bits: [0, 1)
}

}  // namespace platform::random
