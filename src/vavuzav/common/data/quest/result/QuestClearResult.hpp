#pragma once
// The model of the result screen after a battle quest was cleared, built
// once from the finish result (and its co-op part) after the finish has
// been merged into the player: the rank growth with the stamina of each
// rank, the final score (the co-op follow bonus made a score, 0 alone),
// the dropped score rewards (common, rare, then additional, each in the
// finish result's order), the first-clear and first-SS rewards, the mana
// and pooled-experience rewards, the experience of the party, the other
// players' contributions and whether a retry is offered. It keeps the live
// player and the events: the rank cap, level changes and challenge points
// are read when asked.
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/BondTokenStatusVariation.hpp"
#include "vavuzav/common/data/player/ViewerIdString.hpp"
#include "vavuzav/common/data/quest/battle/BattlePhaseClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/MultiQuestResultContext.hpp"
#include "vavuzav/common/data/quest/battle/QuestResultContext.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/result/ExpertSingleEventRepositoryForQuestClearResult.hpp"
#include "vavuzav/common/data/quest/result/QuestClearResultPeek.hpp"
#include "vavuzav/common/data/quest/reward/DroppedScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/MainRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/SubRewardLogic.hpp"
#include "vavuzav/common/data/quest/score/ContributionScoreResult.hpp"
#include "vavuzav/common/data/quest/score/FinalScore.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::quest::common {
class QuestLogic;
}

namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::battle {
class BattleQuestLogic;
class BattleResultLogic;
}  // namespace vavuzav::common::data::quest::battle

namespace vavuzav::common::data::quest::result {

class QuestClearResult final : public QuestClearResultPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.result.QuestClearResult";
  static constexpr lang::Int NO_RESULT_LOGIC = 2602;
  static constexpr lang::Int UNKNOWN_EXPERIENCE = 2620;
  static constexpr lang::Int NO_CO_OP_PART = 15300;

  // The quest repository serves the construction only. 2602 when the
  // quest's battle has no result logic; 2375 for a negative follow bonus;
  // 7200 for rank points below the rank table.
  QuestClearResult(id::QuestIdGroupKind questId, battle::QuestResultContext questResultContext,
                   lang::Option<battle::MultiQuestResultContext> multiQuestResultContext,
                   std::shared_ptr<const player::PlayerLogic> player, repository::QuestRepository& questRepository,
                   std::shared_ptr<const ExpertSingleEventRepositoryForQuestClearResult> eventRepository,
                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset);

  double totalScore() const override { return score.total.value; }
  score::QuestResultRecordKind recordKind() const override { return questResultContext.recordKind; }
  // Strictly above the old high score: an equal total is no record.
  bool isNewRecord() const override { return score.total.value > oldHighScore.value; }
  const PlayerGrowth& getPlayerGrowth() const override { return playerGrowth; }
  const ExperienceVariations& getExperienceVariations() const override { return experienceVariations; }
  // None for a logic without clear ranks.
  lang::Option<score::BattleClearRank> getBattleClearRank() const override;

  double battleScore() const { return score.battleScore; }
  double timeMultiplier() const { return score.timeMultiplier; }
  const std::vector<master::generated::ScoreBonusId>& scoreBonuses() const { return score.scoreBonuses; }
  score::ScoreWithName getScoreWithName(const master::generated::ScoreBonusId& id) const {
    return score.getScoreWithName(id);
  }
  std::vector<double> scoreRankThresholds() const;
  bool isFirstClear() const { return questResultContext.isFirstClear; }
  bool isAccomplished() const { return questResultContext.isAccomplished; }
  const std::optional<std::vector<battle::BattlePhaseClearParameter>>& phaseResults() const {
    return questResultContext.phaseResults;
  }
  const std::vector<master::generated::CharacterId>& joinedCharacterIds() const {
    return questResultContext.joinedCharacterIds;
  }
  // 15300 without a co-op part.
  const std::map<player::ViewerIdString, score::ContributionScoreResult>& otherContributionScoreResults() const;
  // Never on a first clear nor for a tower dungeon quest; otherwise when
  // challenge points allow.
  bool isShowRetryButton() const;
  // An expert single quest needs a daily challenge point of its event now;
  // every other quest may always be played again.
  bool canUseDailyChallengePoint() const;
  bool isPlayerRankPointChanged() const { return playerGrowth.beforeRankPoint != playerGrowth.afterRankPoint; }
  bool isPlayerRankAlreadyMax() const;
  // 2620 for a character the finish result does not name.
  const data::character::CharacterExperienceVariation& getExperienceVariation(master::generated::CharacterId id) const;
  bool isAnyCharacterExperienceChanged() const;
  // Whether the after experience reaches a higher level than the before.
  bool hasCharacterLevelChanged(master::generated::CharacterId id) const;
  const std::vector<reward::DroppedScoreRewardLogic>& getScoreRewards() const { return scoreRewards; }
  lang::Int getScoreRewardCount() const { return static_cast<lang::Int>(scoreRewards.size()); }
  const std::vector<std::shared_ptr<const reward::MainRewardLogic>>& getSpecialRewards() const {
    return specialRewards;
  }
  lang::Int getSpecialRewardCount() const { return static_cast<lang::Int>(specialRewards.size()); }
  const std::vector<std::shared_ptr<const reward::SubRewardLogic>>& getSubRewards() const { return subRewards; }
  lang::Int getSubRewardCount() const { return static_cast<lang::Int>(subRewards.size()); }

  const id::QuestIdGroupKind questId;
  const battle::QuestResultContext questResultContext;
  const lang::Option<battle::MultiQuestResultContext> multiQuestResultContext;
  const std::shared_ptr<const player::PlayerLogic> player;
  const std::shared_ptr<const ExpertSingleEventRepositoryForQuestClearResult> eventRepository;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset;
  const std::shared_ptr<common::QuestLogic> quest;
  const std::shared_ptr<battle::BattleQuestLogic> battleQuest;
  const std::shared_ptr<const battle::BattleResultLogic> battleResult;
  const PlayerGrowth playerGrowth;
  const lang::Int beforeMaxStamina;
  const lang::Int afterMaxStamina;
  const double beforeStaminaHealTimeDecreaseRate;
  const double afterStaminaHealTimeDecreaseRate;
  const score::ContributionScoreResult myContributionScoreResult;
  const score::FinalScore score;
  const std::vector<reward::DroppedScoreRewardLogic> scoreRewards;
  const ExperienceVariations experienceVariations;
  const std::map<master::generated::CharacterId, data::character::BondTokenStatusVariation> bondTokenStatusVariations;
  const double clearTime;
  const score::Score oldHighScore;
  const std::vector<std::shared_ptr<const reward::MainRewardLogic>> specialRewards;
  const std::vector<std::shared_ptr<const reward::SubRewardLogic>> subRewards;
  const lang::Option<battle::RankingEventQuestResultContext> rankingEventContext;

 private:
  static std::shared_ptr<const battle::BattleResultLogic> resultLogicOf(const battle::BattleQuestLogic& battleQuest,
                                                                        const id::QuestIdGroupKind& questId);
  static PlayerGrowth growthOf(const player::PlayerLogic& player, const battle::QuestResultContext& context);
  score::FinalScore finalScoreOf() const;
  std::vector<reward::DroppedScoreRewardLogic> resolveScoreRewards() const;
  std::vector<std::shared_ptr<const reward::MainRewardLogic>> resolveSpecialRewards() const;
  std::vector<std::shared_ptr<const reward::SubRewardLogic>> resolveSubRewards() const;
};

}  // namespace vavuzav::common::data::quest::result
