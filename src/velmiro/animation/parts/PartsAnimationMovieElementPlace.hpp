#pragma once
// The place of a nested movie clip occurrence: a number below 2^51, derived
// step by step from the index for path of each part on the way down from
// the top graphic, so that the same part reached again on a later frame
// has the same place and two parts of one graphic have different ones.
// Held as a double (every place is exact in it) and compared exactly.
#include <cstdint>

#include "lang/Int.hpp"

namespace velmiro::animation::parts {

class PartsAnimationMovieElementPlace {
 public:
  // The place of every top-level parts animation (hex 9CE484222325).
  static constexpr double kInitial = 172505283306277.0;
  // The low and the high 16 bits of 1,000,000,007.
  static constexpr std::uint32_t primeLow = 51719;
  static constexpr std::uint32_t primeHigh = 15258;

  static double _new() noexcept { return kInitial; }
  // The place of the part with that index for path below the given place.
  static double next(double place, lang::Int index) noexcept;
};

}  // namespace velmiro::animation::parts
