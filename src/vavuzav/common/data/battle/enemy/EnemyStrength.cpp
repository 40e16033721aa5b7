/*
 * Turns factors that the caller has already looked up into whole-number hit points, attack,
 * toughness and skill levels. Each result is a single double expression floored once at the end,
 * so fractions survive until the last step. The two skill-level functions share one unfloored
 * helper and differ only in the level they feed it and the tolerance they add; no state is kept.
 */
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"

#include <algorithm>

#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/scene/battle/battle/CLv.hpp"
#include "vavuzav/scene/battle/battle/LevelConversion.hpp"
#include "vavuzav/scene/battle/battle/SLv.hpp"

namespace vavuzav::common::data::battle::enemy {

using math::MathFixed;

lang::Int EnemyStrength::hitHp(double party, double basic, double first, double second, double correction, double self,
                               double scaling) noexcept {
  return MathFixed::floor(375 * party * basic * first * second * correction * self * scaling);
}

lang::Int EnemyStrength::fixHp(double basic, double first, double second, double self, double scaling) noexcept {
  return MathFixed::floor(basic * first * second * self * scaling);
}

// numHits must not be zero. The split comes before the floor: with every factor 1 and two hits,
// 322.5 becomes 322 a hit, 644 together rather than 645.
lang::Int EnemyStrength::attack(double party, double basic, double correctionCurve, double correction,
                                double numHits) noexcept {
  return MathFixed::floor(645 * party * basic * correctionCurve * correction / numHits);
}

lang::Int EnemyStrength::toughness(double basic, double curve, double scaling) noexcept {
  return MathFixed::floor(basic * curve * scaling);
}

namespace {

// min(MAX_SLV, (clv + r) * r + 1) with r = MAX_SLV / MAX_CLV, unfloored.
double unflooredSkillLevel(lang::Int clv) noexcept {
  // Held as a double so that the ratio below is not cut to 0. With 5 and 0.05, clv 19 gives 1.9525
  // and clv 20 gives 2.0025, so the floored level rises at 20.
  const double maxSlv = ::vavuzav::scene::battle::battle::SLv::MAX_SLV.value;
  const double r = maxSlv / ::vavuzav::scene::battle::battle::CLv::MAX_CLV.value;
  return std::min(maxSlv, (clv + r) * r + 1);
}

}  // namespace

lang::Int EnemyStrength::skillLevel(lang::Int clv) noexcept { return MathFixed::floor(unflooredSkillLevel(clv)); }

lang::Int EnemyStrength::gimmickSkillLevel(lang::Int enemyLevel) noexcept {
  const lang::Int clv = ::vavuzav::scene::battle::battle::LevelConversion::fromELv(enemyLevel);
  return MathFixed::floor(unflooredSkillLevel(clv) + MathFixed::fixedValue);
}

}  // namespace vavuzav::common::data::battle::enemy
