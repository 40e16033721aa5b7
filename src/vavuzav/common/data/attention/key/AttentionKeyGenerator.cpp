#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"

#include <charconv>
#include <string>
#include <utility>

#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::data::attention::key {

AttentionKey AttentionKeyGenerator::generate(random::RandomNumberGenerator& random) {
  const lang::Int drawn = random.randomRange(RANDOM_NUMBER_MIN, RANDOM_NUMBER_MAX);
  // One allocation for the key (it is past a short string's room): the
  // prefix and the digits go into a string sized for both.
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, drawn).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  std::string key;
  key.reserve(PREFIX.size() + count);
  key.append(PREFIX);
  key.append(digits, count);
  return AttentionKey{std::move(key)};
}

}  // namespace vavuzav::common::data::attention::key
