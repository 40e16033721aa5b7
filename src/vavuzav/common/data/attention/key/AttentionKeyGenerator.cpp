#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"

#include <charconv>
#include <cstddef>
#include <string>

#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::data::attention::key {

AttentionKey AttentionKeyGenerator::generate(random::RandomNumberGenerator& random) {
  const lang::Int drawn = random.randomRange(RANDOM_NUMBER_MIN, RANDOM_NUMBER_MAX);
  // One allocation and one copy for the key (it is past a short string's
  // room): the prefix and the digits are put together here first.
  char text[PREFIX.size() + 24];
  PREFIX.copy(text, PREFIX.size());
  const char* const end = std::to_chars(text + PREFIX.size(), text + sizeof text, drawn).ptr;
  return AttentionKey{std::string(text, static_cast<std::size_t>(end - text))};
}

}  // namespace vavuzav::common::data::attention::key
