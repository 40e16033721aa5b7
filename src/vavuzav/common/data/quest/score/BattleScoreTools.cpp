/*
 * Adds and subtracts battle scores on plain doubles and passes each result through one range check
 * and floor.
 */
#include "vavuzav/common/data/quest/score/BattleScoreTools.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::score {

namespace {

// The sign is tested before flooring, so 30 - 50 = -20 throws, and so would -0.5. Within the range
// the fraction is dropped: 50.9 becomes 50.
BattleScore bounded(double value) {
  if (value < BattleScore::MIN.value) {
    throw error::ClientError(BattleScoreTools::NEGATIVE_BATTLE_SCORE,
                             "BattleScore 必须至少为 " + lang::numberToText(BattleScore::MIN.value) + " ");
  }
  if (value > BattleScore::MAX.value) return BattleScore::MAX;
  return BattleScore{math::MathFixed::ffloor(value)};
}

}  // namespace

BattleScore BattleScoreTools::add(BattleScore a, BattleScore b) { return bounded(a.value + b.value); }
BattleScore BattleScoreTools::subtract(BattleScore a, BattleScore b) { return bounded(a.value - b.value); }

}  // namespace vavuzav::common::data::quest::score
