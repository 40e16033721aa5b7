#pragma once
// The part the normal and fixed result logics share: the rank thresholds
// and the four fixed rewards of a clear, from the columns of their battle
// values, and the clear rank by those thresholds.
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultRules.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::battle {

// The columns of the battle values the base reads.
struct BattleResultCommonValues {
  BattleClearRankThresholds thresholds;
  lang::Int rewardPlayerRankPoint = 0;
  lang::Int rewardExperience = 0;
  lang::Int rewardPooledExperience = 0;
  lang::Int rewardMana = 0;

  template <class Row>
  static BattleResultCommonValues of(const Row& row) {
    BattleResultCommonValues v;
    v.thresholds = {row.battle_rank_ss_score, row.battle_rank_s_score, row.battle_rank_a_score,
                    row.battle_rank_b_score};
    v.rewardPlayerRankPoint = row.battle_reward_rp.value;
    v.rewardExperience = row.battle_reward_exp.value;
    v.rewardPooledExperience = row.battle_reward_pool_exp.value;
    v.rewardMana = row.battle_reward_mana.value;
    return v;
  }
};

class BattleResultLogicBase : public BattleResultLogic {
 public:
  std::vector<double> scoreRankThresholds() const override { return commonValues.thresholds.inListOrder(); }
  lang::Int rewardPlayerRankPoint() const override { return commonValues.rewardPlayerRankPoint; }
  lang::Int rewardExperience() const override { return commonValues.rewardExperience; }
  lang::Int rewardPooledExperience() const override { return commonValues.rewardPooledExperience; }
  lang::Int rewardMana() const override { return commonValues.rewardMana; }
  // Always a rank: 1 below the B threshold.
  lang::Option<score::BattleClearRank> getClearRankByScore(score::Score score) const override;

  BattleResultCommonValues commonValues;
  const master::runtime::ILogicAssetContainer* logicAssets;

 protected:
  BattleResultLogicBase(const BattleResultCommonValues& values, const master::runtime::ILogicAssetContainer& assets)
      : commonValues(values), logicAssets(&assets) {}
};

}  // namespace vavuzav::common::data::quest::battle
