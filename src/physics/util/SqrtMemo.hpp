#pragma once
// The deterministic square root of the last argument asked for, kept beside
// the argument's bits: a pure function, so a repeated argument (a shape's
// constant proportions, a unit direction) skips the Newton loop.
#include <bit>
#include <cstdint>

#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::util {

class SqrtMemo {
 public:
  double of(double x) noexcept {
    const auto key = std::bit_cast<std::uint64_t>(x);
    if (!filled_ || key != key_) {
      value_ = ::vavuzav::common::math::MathFixed::sqrt(x);
      key_ = key;
      filled_ = true;
    }
    return value_;
  }

 private:
  std::uint64_t key_ = 0;
  double value_ = 0;
  bool filled_ = false;
};

}  // namespace physics::util
