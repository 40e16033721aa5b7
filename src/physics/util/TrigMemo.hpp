#pragma once
// The deterministic cosine and sine of the last two angles asked for, kept
// beside the angles' bits. Both are pure functions of those bits, so an
// angle asked again (a body at rest, or the pose one step ahead that the
// next step starts from) gets the same values without the series. Two
// entries because a moving body asks for its present angle and the angle
// one velocity step ahead, turn about.
#include <bit>
#include <cstdint>

#include "vavuzav/common/math/CosSinKernels.hpp"

namespace physics::util {

class TrigMemo {
 public:
  struct CosSin {
    double cos;
    double sin;
  };

  CosSin of(double angle) noexcept {
    const auto key = std::bit_cast<std::uint64_t>(angle);
    if (filled_ > 0 && keys_[0] == key) return values_[0];
    if (filled_ > 1 && keys_[1] == key) return values_[1];
    // MathFixed::cos and MathFixed::sin, inline and side by side.
    const auto both = ::vavuzav::common::math::kernels::fixedCosSin(angle);
    const CosSin v{both.cos, both.sin};
    keys_[1] = keys_[0];
    values_[1] = values_[0];
    keys_[0] = key;
    values_[0] = v;
    if (filled_ < 2) ++filled_;
    return v;
  }

 private:
  std::uint64_t keys_[2] = {0, 0};
  CosSin values_[2] = {{0, 0}, {0, 0}};
  int filled_ = 0;
};

}  // namespace physics::util
