#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::data::attention::key {

AttentionKey AttentionKeyGenerator::generate(random::RandomNumberGenerator& random) {
  const lang::Int drawn = random.randomRange(RANDOM_NUMBER_MIN, RANDOM_NUMBER_MAX);
  return AttentionKey{std::string(PREFIX) + lang::intToText(drawn)};
}

}  // namespace vavuzav::common::data::attention::key
