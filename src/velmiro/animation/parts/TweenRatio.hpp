#pragma once
// The classic ease of a tweened key: strength e = easing value / 100, from
// -1 (slow start, x²) through 0 (straight) to 1 (slow end, 2x - x²), in
// this order of operations. Strengths beyond -1 and 1 overshoot.
#include "lang/Int.hpp"

namespace velmiro::animation::parts {

class TweenRatio {
 public:
  static double classicEase(double x, lang::Int easingValue) noexcept {
    return classicEaseOfStrength(x, strength(easingValue));
  }
  // The same in two parts, for a key's many frames: its strength once,
  // then the ease of each x.
  static double strength(lang::Int easingValue) noexcept { return easingValue / 100.0; }
  static double classicEaseOfStrength(double x, double e) noexcept {
    if (e == 0.0) return x;
    if (e < 0.0) return x * (x * -e + (1.0 + e));
    return x * ((2.0 - x) * e + (1.0 - e));
  }
};

}  // namespace velmiro::animation::parts
