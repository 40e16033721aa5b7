#pragma once
// The take-over password: Latin letters and digits only (any case), with at
// least one upper-case letter, one lower-case letter and one digit; a text
// is a password when it matches all four patterns.
#include <array>
#include <string_view>

#include "lang/Regex.hpp"

namespace vavuzav::scene::takeOver {

struct TakeOverConstants {
  static constexpr std::string_view kTypeName = "vavuzav.scene.takeOver.TakeOverConstants";

  struct Pattern {
    std::string_view source;
    bool ignoreCase;
  };
  static constexpr std::array<Pattern, 4> PASSWORD_PATTERN_SOURCES{{
      {"^[A-Z0-9]*$", true},
      {"[A-Z]", false},
      {"[a-z]", false},
      {"[0-9]", false},
  }};

  // Built by the start-up routine, in the order above.
  static const std::array<lang::Regex, 4>& PASSWORD_PATTERNS() noexcept;
  // The first pattern the text fails (0 to 3), or -1 when it matches all.
  static int firstFailedPattern(std::string_view text);
  static void initStatic();
};

}  // namespace vavuzav::scene::takeOver
