/*
 * Compiles the four password patterns once and tests texts against them in order; initStatic must
 * run before either of the other two functions.
 */
#include "vavuzav/scene/takeOver/TakeOverConstants.hpp"

#include <optional>
#include <string>

namespace vavuzav::scene::takeOver {

namespace {
std::optional<std::array<lang::Regex, 4>> patterns;
}

const std::array<lang::Regex, 4>& TakeOverConstants::PASSWORD_PATTERNS() noexcept { return *patterns; }

int TakeOverConstants::firstFailedPattern(std::string_view text) {
  const auto& p = PASSWORD_PATTERNS();
  // The earliest failure wins: "ab!" gives 0, "abc" gives 1 for want of an upper-case letter, and
  // an empty text passes pattern 0 but also gives 1.
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!p[i].search(text)) return static_cast<int>(i);
  }
  return -1;
}

void TakeOverConstants::initStatic() {
  const auto& s = PASSWORD_PATTERN_SOURCES;
  patterns.emplace(std::array<lang::Regex, 4>{lang::Regex(s[0].source, s[0].ignoreCase), lang::Regex(s[1].source, s[1].ignoreCase),
                                              lang::Regex(s[2].source, s[2].ignoreCase), lang::Regex(s[3].source, s[3].ignoreCase)});
}

}  // namespace vavuzav::scene::takeOver
