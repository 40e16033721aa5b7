#pragma once
// A seeded source of random numbers: one seed gives one sequence on every
// device. Shuffles, name and advice-text pickers and other users take any
// generator through this interface.
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::random {

class RandomNumberGenerator {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.random.RandomNumberGenerator";

  virtual ~RandomNumberGenerator() = default;
  // A real in [min, max) (for min < max): min + u * (max - min).
  virtual double randomRangeFloat(double min, double max) = 0;
  // An integer from min to max, both included.
  virtual lang::Int randomRange(lang::Int min, lang::Int max) = 0;
  // A real in [0, 1).
  virtual double randomFloat() = 0;

 protected:
  RandomNumberGenerator() = default;
  RandomNumberGenerator(const RandomNumberGenerator&) = default;
  RandomNumberGenerator& operator=(const RandomNumberGenerator&) = default;
};

// The conversions of a drawn 32-bit value, shared by the generators and
// used by callers on values they drew themselves with randomUInt.
struct RandomConversions {
  // u / 2^32: in [0, 1), at most 1 - 2^-32.
  static constexpr double toFloat(std::uint32_t u) noexcept { return static_cast<double>(u) / 4294967296.0; }
  // (max - min) first, then the product, then the sum.
  static constexpr double toRangeFloat(std::uint32_t u, double min, double max) noexcept {
    const double span = max - min;
    return min + toFloat(u) * span;
  }
  // The tolerant floor of toRangeFloat(u, min, max + 1), max + 1 formed as
  // a real (so a max of 2^31 - 1 does not wrap).
  static lang::Int toRange(std::uint32_t u, lang::Int min, lang::Int max) noexcept;
};

}  // namespace vavuzav::common::random
