#pragma once
// A seed value: a 32-bit signed integer, serialized as one. Seeds derived
// from text are the first four bytes of the text's SHA-256 digest.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"

namespace vavuzav::common::random {

struct RandomSeed {
  static constexpr std::string_view kTypeName = "vavuzav.common.random.RandomSeed";

  lang::Int value = 0;

  static constexpr RandomSeed _new(lang::Int i) noexcept { return RandomSeed{i}; }
  // The first four digest bytes of the UTF-8 text read as a little-endian
  // signed 32-bit integer.
  static RandomSeed fromString(std::string_view text);
  // seed + n, wrapping.
  static constexpr RandomSeed shift(RandomSeed seed, lang::Int n) noexcept {
    return RandomSeed{lang::wrapAdd(seed.value, n)};
  }

  friend constexpr bool operator==(RandomSeed, RandomSeed) noexcept = default;
  // The text form: the value in decimal.
  std::string toString() const { return lang::intToText(value); }
};

}  // namespace vavuzav::common::random
