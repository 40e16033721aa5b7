#pragma once
// The reward columns that a battle without clear ranks reads, from its
// battle row or from the chosen row of a phase reward group: the four fixed
// rewards of a clear, the count of common score rewards whatever the rank
// and the score reward group.
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/master/generated/ScoreRewardGroupId.hpp"

namespace vavuzav::common::data::quest::battle {

struct BattleRewardColumns {
  lang::Int rewardPlayerRankPoint = 0;
  lang::Int rewardExperience = 0;
  lang::Int rewardPooledExperience = 0;
  lang::Int rewardMana = 0;
  lang::Int itemCount = 0;
  lang::Option<master::generated::ScoreRewardGroupId> rewardGroupId;

  template <class Row>
  static BattleRewardColumns of(const Row& row) {
    BattleRewardColumns c;
    c.rewardPlayerRankPoint = row.battle_reward_rp.value;
    c.rewardExperience = row.battle_reward_exp.value;
    c.rewardPooledExperience = row.battle_reward_pool_exp.value;
    c.rewardMana = row.battle_reward_mana.value;
    c.itemCount = row.battle_item_count;
    c.rewardGroupId = row.battle_reward_group_id;
    return c;
  }
};

}  // namespace vavuzav::common::data::quest::battle
