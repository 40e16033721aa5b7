/*
 * Holds the bonus rows of the score table and answers questions about them: points, shown name and
 * contribution place. The time multiplier is a static calculation apart from the rows. FinalScore
 * draws its bonus points and names from here.
 */
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"

#include "vavuzav/common/data/battle/score/ScoreBonusKind.hpp"
#include "vavuzav/common/data/quest/score/ScoreBonusTable.hpp"
#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/battle/battle/CommonBattleConstants.hpp"

namespace vavuzav::common::data::quest::score {

namespace {

// Hundredths by the tolerant floor, scaled back by a product (not a
// quotient), as every device computes it.
double step(double x) { return math::tolerantFloorReal(x * 100) * 0.01; }

double curve(double ratio) {
  const double r = 1 - ratio;
  // Below this bound the cube of 2r is under one hundredth, so the fixed 0.01 stands in for it. A
  // ratio above 1 makes r negative and lands here too.
  if (r < 0.1077) return 0.01;
  if (r < 0.5) {
    const double g = 2 * r;
    return step(g * g * g);
  }
  if (r < 0.6) return 1;
  if (r < 0.8) {
    const double g = (r - 0.6) * 5;
    return step(g * g * 1.5 + 1);
  }
  if (r < 1) {
    const double g = (r - 1) * 5;
    return step(4 - g * g * 1.5);
  }
  return 4;
}

}  // namespace

// The map is this object's own, but its entries share the rows with the table. The container is
// kept as a bare pointer, so it must outlive any later use of logicAssets.
ScoreSource::ScoreSource(const master::runtime::ILogicAssetContainer& logicAssets_) : logicAssets(&logicAssets_) {
  const auto& rows = logicAssets_.getMasterTable<ScoreBonusTable>()->get_data();
  for (const auto& key : rows.rawKeys()) scoreBonusValues.set(key, rows.get(key));
}

double ScoreSource::getTimeMultiplier(double ratio, bool isSinglePlayBossBattle) {
  const double value = curve(ratio);
  if (!isSinglePlayBossBattle) return value;
  return value * scene::battle::battle::CommonBattleConstants::SCORE_SCALING_SINGLE_PLAY_BOSS_BATTLE;
}

// Clamped, unlike the value from getScoreWithName: a stored 10.5 counts as 10 here and is reported
// there as 10.5.
Score ScoreSource::getBonusScore(const master::generated::ScoreBonusId& id) const {
  return ScoreTools::clamp(scoreBonusValues.get(id.value)->default_score);
}

ScoreWithName ScoreSource::getScoreWithName(const master::generated::ScoreBonusId& id) const {
  const auto& row = *scoreBonusValues.get(id.value);
  return ScoreWithName{row.description, row.default_score};
}

lang::Option<master::generated::ScoreBonusId> ScoreSource::getContributionBonus(lang::Int n) const {
  for (const auto& key : scoreBonusValues.rawKeys()) {
    const auto& kind = scoreBonusValues.get(key)->kind;
    const auto* contribution = kind.getIf<data::battle::score::ScoreBonusKind::Contribution>();
    if (contribution != nullptr && contribution->value == n) return lang::Some(master::generated::ScoreBonusId{key});
  }
  return lang::None;
}

}  // namespace vavuzav::common::data::quest::score
