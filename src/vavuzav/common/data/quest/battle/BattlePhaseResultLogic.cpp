/*
 * Turns a phase into reward answers in two steps. The constructor runs resetPhaseRewards and then
 * resetScoreRewardGroup, as the second reads the reward group id from the row the first has
 * chosen. After a change to phase or values both have to be called again in that order, or the
 * answers stay with the old row.
 */
#include "vavuzav/common/data/quest/battle/BattlePhaseResultLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/battle/BattleResultRules.hpp"
#include "vavuzav/common/data/quest/battle/PhaseQuestRewardTable.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::battle {

// scoreRewardGroup starts without a group id and is replaced in the body. It reads
// questIdGroupKind from the member, as the parameter has been moved from by then.
BattlePhaseResultLogic::BattlePhaseResultLogic(const lang::Option<lang::Int>& phase_, const BattleQuestValues& values_,
                                               lang::Int enemyElement_, lang::Int enemyLevel_,
                                               id::QuestIdGroupKind questIdGroupKind_,
                                               const master::runtime::ILogicAssetContainer& logicAssets_)
    : phase(phase_),
      values(values_),
      enemyElement(enemyElement_),
      enemyLevel(enemyLevel_),
      questIdGroupKind(std::move(questIdGroupKind_)),
      logicAssets(&logicAssets_),
      scoreRewardGroup(lang::None, enemyElement_, enemyLevel_, questIdGroupKind, logicAssets_) {
  resetPhaseRewards();
  resetScoreRewardGroup();
}

void BattlePhaseResultLogic::resetPhaseRewards() {
  const auto table = logicAssets->getMasterTable<PhaseQuestRewardTable>();
  const auto& group = table->get_data().get(values.battle_phase_reward_group_id);
  // With keys 1, 5 and 10, phase 5 gives key 1, as the key must lie below the phase, and no phase
  // gives key 10.
  const auto key = BattleResultRules::choosePhaseKey(group->rawKeys(), phase);
  // Cleared first, so that a later call finding no key cannot leave the row of an earlier phase
  // behind.
  phaseRewards = lang::None;
  if (key.isSome()) phaseRewards = lang::Some(BattleRewardColumns::of(*group->get(key.get())));
}

void BattlePhaseResultLogic::resetScoreRewardGroup() {
  lang::Option<master::generated::ScoreRewardGroupId> groupId;
  if (phaseRewards.isSome()) groupId = phaseRewards.get().rewardGroupId;
  scoreRewardGroup = reward::ScoreRewardGroupLogic(groupId, enemyElement, enemyLevel, questIdGroupKind, *logicAssets);
}

lang::Int BattlePhaseResultLogic::rewardPlayerRankPoint() const {
  return phaseRewards.isSome() ? phaseRewards.get().rewardPlayerRankPoint : 0;
}
lang::Int BattlePhaseResultLogic::rewardExperience() const {
  return phaseRewards.isSome() ? phaseRewards.get().rewardExperience : 0;
}
lang::Int BattlePhaseResultLogic::rewardPooledExperience() const {
  return phaseRewards.isSome() ? phaseRewards.get().rewardPooledExperience : 0;
}
lang::Int BattlePhaseResultLogic::rewardMana() const {
  return phaseRewards.isSome() ? phaseRewards.get().rewardMana : 0;
}
// The rank is ignored: the row holds one count, given alike for any rank and for none.
lang::Int BattlePhaseResultLogic::getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>&) const {
  return phaseRewards.isSome() ? phaseRewards.get().itemCount : 0;
}

}  // namespace vavuzav::common::data::quest::battle
