#pragma once
// The most display objects one parts animation may make. Instance counts
// multiply through nested clips (50 copies of a clip that makes 50 of
// another, and so on), so a small layout could ask for millions: an
// animation whose construction would make more is refused, with a
// plain-text error (lang::TextError) naming its path, before any object is
// made.
#include <cstdint>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "velmiro/movie/MovieSource.hpp"

namespace velmiro::animation::parts {

class PartsObjectBudget {
 public:
  static constexpr std::uint64_t kMostDisplayObjects = 65536;

  // The objects an animation with these counts makes: its image copies,
  // and per clip slot the slot's animation and everything it makes.
  // Counted up to just above the limit.
  static std::uint64_t count(const std::vector<lang::Int>& imageMaxNumbers,
                             const std::vector<lang::Int>& movieMaxNumbers,
                             const std::vector<movie::MovieSource>& movieClips);
  static void check(std::string_view path, const std::vector<lang::Int>& imageMaxNumbers,
                    const std::vector<lang::Int>& movieMaxNumbers, const std::vector<movie::MovieSource>& movieClips);
};

}  // namespace velmiro::animation::parts
