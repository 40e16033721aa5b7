#pragma once
// Random identifiers of a fixed layout, 40 upper-case characters:
// 8 random digits "-" 4 "-" "4" 3 "-" 4 "-", the clock's seconds as 8 hex
// digits, then 8 random digits. The random digits come from the
// platform's unseeded source, never from the seeded generators.
#include <string>
#include <string_view>

#include "lang/Clock.hpp"
#include "platform/random/UniformRandomSource.hpp"

namespace vavuzav::common::tools {

struct UIDUtil {
  static constexpr std::string_view HEX_CHARACTERS = "0123456789ABCDEF";

  static std::string createUID(const lang::Clock& clock, platform::random::UniformRandomSource& random);
  // The character at the integer part of r * 16 + 1e-10; a draw within
  // 1e-10 / 16 of 1 gives index 16, which adds no character.
  static std::string randomHex(platform::random::UniformRandomSource& random);
};

}  // namespace vavuzav::common::tools
