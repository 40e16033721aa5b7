#include "vavuzav/scene/takeOver/TakeOverConstants.hpp"

#include <optional>
#include <string>

namespace vavuzav::scene::takeOver {

namespace {
std::optional<std::array<std::regex, 4>> patterns;
}

const std::array<std::regex, 4>& TakeOverConstants::PASSWORD_PATTERNS() noexcept { return *patterns; }

int TakeOverConstants::firstFailedPattern(std::string_view text) {
  const auto& p = PASSWORD_PATTERNS();
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!std::regex_search(text.begin(), text.end(), p[i])) return static_cast<int>(i);
  }
  return -1;
}

void TakeOverConstants::initStatic() {
  std::array<std::regex, 4> built;
  for (std::size_t i = 0; i < built.size(); ++i) {
    const auto& s = PASSWORD_PATTERN_SOURCES[i];
    auto flags = std::regex::ECMAScript;
    if (s.ignoreCase) flags |= std::regex::icase;
    built[i] = std::regex(std::string(s.source), flags);
  }
  patterns = std::move(built);
}

}  // namespace vavuzav::scene::takeOver
