/*
 * Builds the finish result of a battle on the client from a fixed result row, the player's owned
 * characters and the clear parameters. getQuestResultContext ties the rest together: it ranks the
 * final score, then fills the context from the clear parameters, the reward amounts of the base
 * class and the helpers for drops, experience and bond tokens. The reward lists come from group(),
 * which makes a new reward group at each call, so nothing is cached. The player is only read:
 * changes are reported as before and after values, not applied here.
 */
#include "vavuzav/common/data/quest/battle/BattleFixedResultLogic.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "lang/IntSaturate.hpp"
#include "vavuzav/common/data/character/BondTokenStatusVariation.hpp"
#include "vavuzav/common/data/character/CharacterExperienceVariation.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/player/PooledExperienceTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattlePhaseClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/battle/QuestResultContext.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"

namespace vavuzav::common::data::quest::battle {

namespace {

// The record code of a finish result built on the client.
constexpr lang::Int kFixedRecordKind = 1;

}  // namespace

// The row is used twice: the base takes the common values out of it, while the member keeps the
// whole row, from which group() needs the reward group id.
BattleFixedResultLogic::BattleFixedResultLogic(const id::BattleFixedResultValues& values_, lang::Int enemyElement_,
                                               lang::Int enemyLevel_, id::QuestIdGroupKind questIdGroupKind_,
                                               const master::runtime::ILogicAssetContainer& logicAssets_)
    : BattleResultLogicBase(BattleResultCommonValues::of(values_), logicAssets_),
      values(values_),
      enemyElement(enemyElement_),
      enemyLevel(enemyLevel_),
      questIdGroupKind(std::move(questIdGroupKind_)) {}

reward::ScoreRewardGroupLogic BattleFixedResultLogic::group() const {
  return {values.battle_fixed_reward_group_id, enemyElement, enemyLevel, questIdGroupKind, *logicAssets};
}

std::vector<reward::CommonScoreRewardLogic> BattleFixedResultLogic::getCommonScoreRewards() const {
  return group().commonScoreRewards;
}

// The rank is ignored. The count is that of the reward entries, not the sum of their numbers: two
// entries of 5 items each count as 2.
lang::Int BattleFixedResultLogic::getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>&) const {
  return static_cast<lang::Int>(group().commonScoreRewards.size());
}

// The caller's context is dropped and None handed on, in keeping with the empty list of
// getAdditionalScoreRewards.
reward::ScoreRewardGroupLogic::Rewards BattleFixedResultLogic::getAllScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>&) const {
  return group().getAllScoreRewards(lang::None);
}

std::vector<reward::AdditionalRewardLogic> BattleFixedResultLogic::getAdditionalScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>&) const {
  return {};
}

QuestResultContext BattleFixedResultLogic::getQuestResultContext(
    const player::PlayerLogic& player, const id::QuestIdGroupKind& questId, const BattleQuestLogic& quest,
    const BattleQuestClearParameter& clearParameter) const {
  const BattleClearParameter& mine = clearParameter.myBattle;
  // Two scores are in play: the final score decides the rank only, while the context below records
  // the battle score.
  const score::FinalScore finalScore =
      BattleQuestClearParameterTools::getMyFinalScore(clearParameter, quest.getScoreSource());
  const auto rank = getClearRankByScore(finalScore.total);

  QuestResultContext context;
  context.questId = questId;
  context.party = mine.party;
  context.recordKind.value = kFixedRecordKind;
  context.battleScore.value = BattleQuestClearParameterTools::battleScore(clearParameter);
  context.myContributionScoreResult = clearParameter.myContributionScoreResult;
  context.scoreBonuses = mine.scoreBonuses;
  context.clearTime = BattleQuestClearParameterTools::clearTime(clearParameter);
  context.timeMultiplier = BattleQuestClearParameterTools::timeMultiplier(clearParameter);
  // No earlier record of the quest is consulted: the old high score is 0 and the clear counts as
  // the first, whatever the player did before.
  context.oldHighScore = score::Score{0};
  context.obtainedMana = mine.obtainedMana;
  context.isFirstClear = true;
  // A score may have no rank, so isSome must come before get. As the clear is fixed as the first,
  // a rank value of 5 is enough here.
  context.isFirstSSRank = rank.isSome() && rank.get().value == 5;
  context.isAccomplished = BattleClearParameterTools::isAccomplished(mine);
  context.dropCommonScoreRewards = getDropCommonScoreRewards();
  // This map and the next walk the same party, so they hold the same character ids.
  context.experienceVariations = createCharactersExperience(player, mine.party);
  context.bondTokenStatusVariations = createBondTokenStatusVariation(player, mine.party);
  context.beforeRankPoint.value = 0;
  context.rewardMana.value = rewardMana();
  context.rewardPooledExperience.value = rewardPooledExperience();
  // Experience cut off at a character's level cap is not turned into pooled experience: the
  // overflow is reported as 0.
  context.overflowPooledExperience.value = 0;
  // The phase results held by the player's battle are not carried over; the context gets an empty
  // list.
  context.phaseResults = std::vector<BattlePhaseClearParameter>{};
  return context;
}

std::vector<registry::generated::RecGroup_idIndexNumber_c3c2ca> BattleFixedResultLogic::getDropCommonScoreRewards()
    const {
  std::vector<registry::generated::RecGroup_idIndexNumber_c3c2ca> drops;
  // group() returns a temporary. The loop binds to a data member of it, which keeps the whole
  // group alive until the loop ends; going through a function that returns a reference would not.
  for (const auto& reward : group().commonScoreRewards) {
    registry::generated::RecGroup_idIndexNumber_c3c2ca drop;
    drop.group_id = reward.key.group_id;
    drop.index_ = reward.key.index_;
    drop.number = reward::QuestRewardKindTools::getNumber(reward.get_kind());
    drops.push_back(drop);
  }
  return drops;
}

// Each character receives the full reward experience, not a share of it: a reward of 300 raises
// three party members by up to 300 each. The map is keyed by character id, so empty slots leave no
// entry.
std::map<master::generated::CharacterId, character::CharacterExperienceVariation>
BattleFixedResultLogic::createCharactersExperience(const player::PlayerLogic& player,
                                                   const party::BattleParty& party) const {
  std::map<master::generated::CharacterId, character::CharacterExperienceVariation> out;
  for (const auto& slot : party.characters) {
    if (slot.isNone()) continue;
    const auto owned = player.getOwnedCharacter(slot.get().id);
    const lang::Int before = owned->experience;
    // In 64 bits: a large reward must not wrap past the cap.
    const std::int64_t raised = static_cast<std::int64_t>(before) + rewardExperience();
    // With 900 held, a reward of 300 and a cap of 1000, raised is 1200 and capped 1000. The cap
    // belongs to the character's present state, so it is read for each one.
    const std::int64_t capped = std::min<std::int64_t>(raised, owned->get_currentMaxExperience());
    character::CharacterExperienceVariation variation;
    variation.before.value = before;
    // Held, not wrapped: a sum below the 32-bit range stays negative and is
    // refused as such.
    variation.after.value = player::PooledExperienceTools::toCharacterExperience(lang::saturate(capped));
    out[slot.get().id] = variation;
  }
  return out;
}

// Before and after take the same token list, which tells the reader of the result that nothing
// changed. Characters are looked up as in createCharactersExperience, and empty slots are skipped.
std::map<master::generated::CharacterId, character::BondTokenStatusVariation>
BattleFixedResultLogic::createBondTokenStatusVariation(const player::PlayerLogic& player,
                                                       const party::BattleParty& party) {
  std::map<master::generated::CharacterId, character::BondTokenStatusVariation> out;
  for (const auto& slot : party.characters) {
    if (slot.isNone()) continue;
    const auto& tokens = player.getOwnedCharacter(slot.get().id)->get_bondTokenList();
    character::BondTokenStatusVariation variation;
    variation.before = tokens;
    variation.after = tokens;
    out[slot.get().id] = variation;
  }
  return out;
}

}  // namespace vavuzav::common::data::quest::battle
