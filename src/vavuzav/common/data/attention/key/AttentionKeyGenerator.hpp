#pragma once
// Makes an invitation key: the prefix and one six-digit draw, so a key is
// always 16 characters.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/attention/key/AttentionKey.hpp"

namespace vavuzav::common::random {
class RandomNumberGenerator;
}

namespace vavuzav::common::data::attention::key {

struct AttentionKeyGenerator {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.attention.key.AttentionKeyGenerator";
  static constexpr std::string_view PREFIX = "attention_";
  static constexpr lang::Int RANDOM_NUMBER_MIN = 100000;
  static constexpr lang::Int RANDOM_NUMBER_MAX = 999999;

  static AttentionKey generate(random::RandomNumberGenerator& random);
};

}  // namespace vavuzav::common::data::attention::key
