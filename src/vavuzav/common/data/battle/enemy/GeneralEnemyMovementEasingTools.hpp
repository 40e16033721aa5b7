#pragma once
// The easing curves of enemy movements: lerp(kind, t, from, to) is
// from * (1 - e) + to * e with e the eased progress of kind 0..44 at t.
// Kinds: 0 linear, then ten families of four (in, out, in-out, out-in):
// sine 1-4, quadratic 5-8, cubic 9-12, quartic 13-16, quintic 17-20,
// exponential 21-24, circular 25-28, bounce 29-32, back 33-36, elastic
// 37-40; then the steps 41 out, 42 in, 43 in-out, 44 out-in. Every formula
// is evaluated left to right as written, with MathCompat's software sin,
// cos, exp and sqrt, so every device moves enemies the same way. The
// progress is not clamped; a kind outside 0..44 gives NaN.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::battle::enemy {

class GeneralEnemyMovementEasingTools final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.GeneralEnemyMovementEasingTools";
  static constexpr lang::Int kKinds = 45;

  static double lerp(lang::Int kind, double t, double from, double to) noexcept;
  // The eased progress alone; NaN outside 0..44.
  static double ease(lang::Int kind, double t) noexcept;
};

}  // namespace vavuzav::common::data::battle::enemy
