/*
 * Turns a finished battle into the values the result screen reads, with nearly all the work done
 * in the constructor. It looks up the quest, takes its battle detail and from that the result
 * logic, then derives growth, score and rewards through the private helpers. Each helper reads
 * members set before it, so the order of construction matters. Afterwards the getters answer from
 * these stored values, while the questions on rank cap, level change and challenge points go back
 * to the player or the event repository at each call.
 */
#include "vavuzav/common/data/quest/result/QuestClearResult.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "lang/IntSaturate.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestTextForm.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/reward/ManaRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/PooledExperienceRewardLogic.hpp"
#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::result {

namespace {

using Single = id::SingleQuestIdKind;

// Null for a quest id group of another kind than Single. The pointer refers into the questId
// passed in, so it must not outlive that object.
const Single* singleOf(const id::QuestIdGroupKind& questId) {
  const auto* single = questId.getIf<id::QuestIdGroupKind::Single>();
  return single == nullptr ? nullptr : &single->value;
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// finalScoreOf reads battleQuest and both contexts, resolveScoreRewards also needs logicAsset, and
// resolveSpecialRewards needs quest and battleResult. Moving one of those fields below its reader
// in the header would let the helper read an unconstructed member. The arguments with a trailing
// underscore are moved from, so later initialisers must use the members instead.
QuestClearResult::QuestClearResult(
    id::QuestIdGroupKind questId_, battle::QuestResultContext questResultContext_,
    lang::Option<battle::MultiQuestResultContext> multiQuestResultContext_,
    std::shared_ptr<const player::PlayerLogic> player_, repository::QuestRepository& questRepository,
    std::shared_ptr<const ExpertSingleEventRepositoryForQuestClearResult> eventRepository_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset_)
    : questId(std::move(questId_)),
      questResultContext(std::move(questResultContext_)),
      multiQuestResultContext(std::move(multiQuestResultContext_)),
      player(std::move(player_)),
      eventRepository(std::move(eventRepository_)),
      logicAsset(std::move(logicAsset_)),
      quest(questRepository.getQuest(questId)),
      battleQuest(quest->getBattleDetail()),
      battleResult(resultLogicOf(*battleQuest, questId)),
      playerGrowth(growthOf(*player, questResultContext)),
      beforeMaxStamina(player->getMaxStaminaByRank(playerGrowth.sourceRank)),
      afterMaxStamina(player->getMaxStaminaByRank(playerGrowth.destinationRank)),
      beforeStaminaHealTimeDecreaseRate(player->getStaminaHealTimeDecreaseRateByRank(playerGrowth.sourceRank)),
      afterStaminaHealTimeDecreaseRate(player->getStaminaHealTimeDecreaseRateByRank(playerGrowth.destinationRank)),
      myContributionScoreResult(questResultContext.myContributionScoreResult),
      score(finalScoreOf()),
      scoreRewards(resolveScoreRewards()),
      experienceVariations(questResultContext.experienceVariations),
      bondTokenStatusVariations(questResultContext.bondTokenStatusVariations),
      clearTime(questResultContext.clearTime.ms()),
      oldHighScore(questResultContext.oldHighScore),
      specialRewards(resolveSpecialRewards()),
      subRewards(resolveSubRewards()),
      rankingEventContext(questResultContext.rankingEventContext) {}

// Turns a missing result logic into an error that names the quest, so battleResult can be used
// without a None check everywhere else.
std::shared_ptr<const battle::BattleResultLogic> QuestClearResult::resultLogicOf(
    const battle::BattleQuestLogic& battleQuest, const id::QuestIdGroupKind& questId) {
  auto logic = battleQuest.getResultLogic();
  if (logic.isNone()) {
    throw error::ClientError(NO_RESULT_LOGIC,
                             "尝试对没有通关结果的战斗:" + common::QuestTextForm::of(questId) + "显示战斗结果。");
  }
  return logic.get();
}

// The points before come from the finish result, the points after from the player as it stands
// now. Built before the finish is merged into the player, this would take the old points for both
// and show no growth. The result is a copy, so later rank gains do not alter it.
PlayerGrowth QuestClearResult::growthOf(const player::PlayerLogic& player, const battle::QuestResultContext& context) {
  PlayerGrowth growth;
  growth.beforeRankPoint = context.beforeRankPoint.value;
  growth.afterRankPoint = player.get_rankPoint();
  growth.sourceRank = player.searchRank(growth.beforeRankPoint);
  growth.destinationRank = player.searchRank(growth.afterRankPoint);
  return growth;
}

// A solo clear and a co-op clear with a total follow bonus of 0 hand the same bonus to the final
// score.
score::FinalScore QuestClearResult::finalScoreOf() const {
  const score::Score followBonus = multiQuestResultContext.isSome()
                                       ? score::ScoreTools::clamp(multiQuestResultContext.get().totalFollowBonus)
                                       : score::Score{0};
  return score::FinalScore(battleQuest->getScoreSource(), questResultContext.battleScore.value,
                           questResultContext.scoreBonuses, questResultContext.timeMultiplier, followBonus.value);
}

// Makes one entry for each drop record and passes the amount on as drop.number, so a record with
// number 3 adds one entry, not three, to getScoreRewardCount(). The enemy element is converted
// once from the quest's recommended element and shared by all drops.
std::vector<reward::DroppedScoreRewardLogic> QuestClearResult::resolveScoreRewards() const {
  const lang::Int element =
      general::ElementKindTools::convertElementRecommendToEnemy(battleQuest->get_recommendedElement()).value;
  std::vector<reward::DroppedScoreRewardLogic> out;
  for (const auto& drop : questResultContext.dropCommonScoreRewards) {
    reward::ScoreRewardKey key;
    key.group_id = drop.group_id;
    key.index_ = drop.index_;
    out.push_back(
        reward::DroppedScoreRewardLogic::createByCommonScoreRewardKey(key, element, drop.number, *logicAsset));
  }
  for (const auto& drop : questResultContext.dropRareScoreRewards) {
    reward::RareScoreRewardKey key;
    key.group_id = drop.group_id;
    key.index_ = drop.index_;
    out.push_back(reward::DroppedScoreRewardLogic::createByRareScoreRewardKey(key, element, drop.number, *logicAsset));
  }
  for (const auto& drop : questResultContext.dropAdditionalRewards) {
    reward::AdditionalRewardKey key;
    key.group_id = drop.group_id;
    key.index_ = drop.index_;
    out.push_back(reward::DroppedScoreRewardLogic::createByAdditionalRewardKey(key, element, drop.number, *logicAsset));
  }
  return out;
}

// Both flags may be set, giving at most two entries with the first-clear reward in front. A set
// flag without a matching reward adds nothing, so the list can be empty even on a first clear.
std::vector<std::shared_ptr<const reward::MainRewardLogic>> QuestClearResult::resolveSpecialRewards() const {
  std::vector<std::shared_ptr<const reward::MainRewardLogic>> out;
  if (questResultContext.isFirstClear) {
    if (auto first = quest->get_firstTimeClearReward(); first.isSome()) out.push_back(first.get());
  }
  if (questResultContext.isFirstSSRank) {
    if (auto ss = battleResult->rankSSClearReward(); ss.isSome()) {
      out.push_back(std::make_shared<const reward::QuestClearRewardLogic>(std::move(ss.get())));
    }
  }
  return out;
}

// Obtained and rewarded mana stay separate entries: 300 and 200 give two rewards, not one of 500.
// The two experience amounts are merged into one. Amounts of zero are left out.
std::vector<std::shared_ptr<const reward::SubRewardLogic>> QuestClearResult::resolveSubRewards() const {
  std::vector<std::shared_ptr<const reward::SubRewardLogic>> out;
  const lang::Int obtained = questResultContext.obtainedMana.value;
  const lang::Int rewarded = questResultContext.rewardMana.value;
  if (obtained > 0) out.push_back(std::make_shared<const reward::ManaRewardLogic>(obtained));
  if (rewarded > 0) out.push_back(std::make_shared<const reward::ManaRewardLogic>(rewarded));
  // Summed in 64 bits: two large amounts must not wrap to a negative one.
  const std::int64_t pooled = static_cast<std::int64_t>(questResultContext.rewardPooledExperience.value) +
                              questResultContext.overflowPooledExperience.value;
  // Two amounts of 2,000,000,000 add up to 4,000,000,000, above a signed 32-bit maximum, so the
  // sum is saturated before it becomes a reward amount.
  if (pooled > 0) {
    out.push_back(std::make_shared<const reward::PooledExperienceRewardLogic>(
        lang::saturate(pooled)));
  }
  return out;
}

// Ranks by the final total, the same number totalScore() reports, not by the bare battle score.
lang::Option<score::BattleClearRank> QuestClearResult::getBattleClearRank() const {
  return battleResult->getClearRankByScore(score.total);
}

std::vector<double> QuestClearResult::scoreRankThresholds() const { return battleResult->scoreRankThresholds(); }

// A solo result throws instead of giving an empty map, so check multiQuestResultContext first. The
// reference points into this result and ends with it.
const std::map<player::ViewerIdString, score::ContributionScoreResult>&
QuestClearResult::otherContributionScoreResults() const {
  if (multiQuestResultContext.isNone()) throw error::ClientError(NO_CO_OP_PART, "无法获取其他玩家的贡献信息。");
  return multiQuestResultContext.get().otherContributionScoreResults;
}

// The first-clear and tower dungeon checks come first, so in those cases the event repository,
// which can fail, is not asked.
bool QuestClearResult::isShowRetryButton() const {
  if (questResultContext.isFirstClear) return false;
  if (const Single* single = singleOf(questId); single != nullptr && single->is<Single::TowerDungeonEvent>()) {
    return false;
  }
  return canUseDailyChallengePoint();
}

bool QuestClearResult::canUseDailyChallengePoint() const {
  const Single* single = singleOf(questId);
  if (single == nullptr) return true;
  const auto* expert = single->getIf<Single::ExpertSingleEvent>();
  if (expert == nullptr) return true;
  // The repository is keyed by event, while the quest id carries the event id as its leading part.
  const lang::Int eventId = id::QuestMultipliedIdTools::leadingPart(expert->value.value);
  return eventRepository->getDailyChallengePoint(eventId) >= 1;
}

// Compares the rank before the battle: a player going from 99 to a cap of 100 gets false here, and
// true from the next result on.
bool QuestClearResult::isPlayerRankAlreadyMax() const { return playerGrowth.sourceRank == player->get_maxRank(); }

const data::character::CharacterExperienceVariation& QuestClearResult::getExperienceVariation(
    master::generated::CharacterId id) const {
  const auto it = experienceVariations.find(id);
  if (it == experienceVariations.end()) {
    throw error::ClientError(UNKNOWN_EXPERIENCE, "角色的经验值不明: " + lang::intToText(id.value));
  }
  return it->second;
}

// Looks at experience, not levels, and gives false for an empty party.
bool QuestClearResult::isAnyCharacterExperienceChanged() const {
  return std::any_of(experienceVariations.begin(), experienceVariations.end(),
                     [](const auto& entry) { return entry.second.before.value != entry.second.after.value; });
}

// The variation is looked up first, so an unknown id fails with 2620 before the player is asked
// for the character. Experience gained within one level gives false here although
// isAnyCharacterExperienceChanged() is true.
bool QuestClearResult::hasCharacterLevelChanged(master::generated::CharacterId id) const {
  const auto& variation = getExperienceVariation(id);
  const auto owned = player->getOwnedCharacter(id);
  return owned->getLevelByExperience(variation.after.value) > owned->getLevelByExperience(variation.before.value);
}

}  // namespace vavuzav::common::data::quest::result
