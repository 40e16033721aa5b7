#pragma once
// The strength formulas of enemies, evaluated left to right exactly as
// written (the order is part of the result), each floored by
// MathFixed::floor (+1e-10 three times, then towards -infinity):
//   hitHp   floor(375 * P * B * first * second * C * self * scaling)
//   fixHp   floor(F * first * second * self * scaling)
//   attack  floor(645 * H * A * K * correction / numHits)
//   tp      floor(basic * T * scaling)
//   slv     floor(min(5, (clv + 0.05) * 0.05 + 1))
//   gimmick slv  the same of the zone level converted to a character
//                level, with one tolerance more (+1e-10 four times)
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::battle::enemy {

struct EnemyStrength {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.EnemyStrength";
  static lang::Int hitHp(double party, double basic, double first, double second, double correction, double self,
                         double scaling) noexcept;
  static lang::Int fixHp(double basic, double first, double second, double self, double scaling) noexcept;
  static lang::Int attack(double party, double basic, double correctionCurve, double correction,
                          double numHits) noexcept;
  static lang::Int toughness(double basic, double curve, double scaling) noexcept;
  static lang::Int skillLevel(lang::Int clv) noexcept;
  // The skill level a skill invoker or an assist gimmick gives its skill.
  static lang::Int gimmickSkillLevel(lang::Int enemyLevel) noexcept;
};

}  // namespace vavuzav::common::data::battle::enemy
