#pragma once
// The result fixed in a tutorial battle's data: ranked by the record's
// thresholds; every common reward of its group drops, whatever the rank,
// and no additional reward applies. The client builds the finish result of
// such a battle itself: a first clear, every common reward of the group
// dropped by its number, experience added up to each party character's
// level cap, bond tokens unchanged.
#include <map>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/BondTokenStatusVariationFwd.hpp"
#include "vavuzav/common/data/character/CharacterExperienceVariationFwd.hpp"
#include "vavuzav/common/data/party/BattlePartyFwd.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterFwd.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogicBase.hpp"
#include "vavuzav/common/data/quest/battle/QuestResultContextFwd.hpp"
#include "vavuzav/common/data/quest/id/BattleFixedResultValues.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/master/generated/CharacterIdFwd.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::registry::generated {
struct RecGroup_idIndexNumber_c3c2ca;
}

namespace vavuzav::common::data::quest::battle {

class BattleQuestLogic;

class BattleFixedResultLogic final : public BattleResultLogicBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleFixedResultLogic";

  BattleFixedResultLogic(const id::BattleFixedResultValues& values, lang::Int enemyElement, lang::Int enemyLevel,
                         id::QuestIdGroupKind questIdGroupKind,
                         const master::runtime::ILogicAssetContainer& logicAssets);

  BattleResultLogicKind kind() const override { return this; }
  lang::Option<reward::QuestClearRewardLogic> rankSSClearReward() const override { return lang::None; }
  std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const override { return {}; }
  std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const override;
  lang::Int getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>& rank) const override;
  // The group's rewards, rare ones included, never with additional ones.
  reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;
  std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;

  // Only the quest's score source is read.
  QuestResultContext getQuestResultContext(const player::PlayerLogic& player, const id::QuestIdGroupKind& questId,
                                           const BattleQuestLogic& quest,
                                           const BattleQuestClearParameter& clearParameter) const;
  // Each common reward of the group in its order, by its kind's number.
  std::vector<registry::generated::RecGroup_idIndexNumber_c3c2ca> getDropCommonScoreRewards() const;
  // The party's main characters (2262 for one the player does not own);
  // after is capped at the experience where the current level cap begins
  // (2269 should it fall below 0).
  std::map<master::generated::CharacterId, character::CharacterExperienceVariation> createCharactersExperience(
      const player::PlayerLogic& player, const party::BattleParty& party) const;
  static std::map<master::generated::CharacterId, character::BondTokenStatusVariation> createBondTokenStatusVariation(
      const player::PlayerLogic& player, const party::BattleParty& party);

  id::BattleFixedResultValues values;
  lang::Int enemyElement;
  lang::Int enemyLevel;
  id::QuestIdGroupKind questIdGroupKind;

 private:
  reward::ScoreRewardGroupLogic group() const;
};

}  // namespace vavuzav::common::data::quest::battle
