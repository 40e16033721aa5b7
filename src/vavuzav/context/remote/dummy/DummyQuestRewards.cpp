/*
 * Works out what clearing a quest gives the fake server's player and then records the clear. One
 * path serves a finished battle, with score, rank, drops and SS reward; the other serves a clear
 * without a score, which can give only the first-clear reward. Both build a short-lived quest
 * model from the player's save record, hand what was earned to the reward collector, and store the
 * new progress last, because the first-clear test depends on the old progress.
 */
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestModel.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"

namespace vavuzav::context::remote::dummy {

namespace q = common::data::quest;

// Catches nothing, unlike clear: an error while reading ends the call with no progress stored.
void DummyQuestRewards::apply(::vavuzav::remote::quest::finish::BattleQuestFinishResponse& response,
                              const q::id::QuestIdGroupKind& questId, const q::battle::BattleQuestClearParameter& clear,
                              DummyPlayerLogic& player, DummyRewards& rewards,
                              const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets) {
  // Everything is read before anything is given, so that a missing table
  // leaves the player and the answer as they were.
  const auto model = DummyQuestModel::of(player.save(), assets);
  const auto quest = model.repository->getQuest(questId);
  const auto battle = quest->getBattleDetail();
  // This, the SS test and the old high score all ask the player's progress, so they must come
  // before applyQuestProgress at the end.
  const bool firstClear = !quest->isCleared(player);
  const bool wasSS = battle->isSSRank(player);
  const auto total = q::battle::BattleQuestClearParameterTools::getMyFinalScore(clear, battle->getScoreSource()).total;
  const auto rank = battle->getClearRankByScore(total.value);
  const double oldHighScore = battle->getHighScore(player).value;
  const lang::Int element =
      common::data::general::ElementKindTools::convertElementRecommendToEnemy(battle->get_recommendedElement()).value;

  // Filled in step, one entry of each per drop: the keys go to the reward collector, the drops
  // into the answer. Without a result logic both stay empty and no SS reward is due, but the
  // first-clear reward and the progress still follow.
  std::vector<q::reward::ScoreRewardKey> keys;
  std::vector<registry::generated::RecGroup_idIndexNumber_c3c2ca> drops;
  lang::Option<q::reward::QuestClearRewardLogic> firstSS;
  if (const auto logic = battle->getResultLogic(); logic.isSome()) {
    const auto commons = logic.get()->getCommonScoreRewards();
    // A negative count becomes 0 first, as the cast to an unsigned size would make it huge. The
    // loop also stops at the list's end: a count of 5 over 3 rewards gives 3, a count of -1 gives
    // none.
    const auto count =
        static_cast<std::size_t>(std::max<lang::Int>(0, logic.get()->getCommonScoreRewardCountByRank(rank)));
    for (std::size_t i = 0; i < std::min(count, commons.size()); ++i) {
      keys.push_back(commons[i].key);
      registry::generated::RecGroup_idIndexNumber_c3c2ca drop;
      drop.group_id = commons[i].key.group_id;
      drop.index_ = commons[i].key.index_;
      drop.number = q::reward::QuestRewardKindTools::getNumber(commons[i].get_kind());
      drops.push_back(drop);
    }
    // Rank value 5 is SS. The reward is due only on the step up to it: a player who already held
    // SS gets nothing here for reaching it again.
    if (!wasSS && rank.isSome() && rank.get().value == 5) firstSS = logic.get()->rankSSClearReward();
  }
  const auto firstClearReward = firstClear ? quest->get_firstTimeClearReward() : lang::None;

  response.clear_rank = rank;
  response.old_high_score = oldHighScore;
  // Appended, so ids already in the answer stay in front.
  response.drop_score_reward_ids.insert(response.drop_score_reward_ids.end(), drops.begin(), drops.end());
  rewards.addCommonScoreRewards(keys, element);
  if (firstSS.isSome()) rewards.addReward(firstSS.get(), true);
  if (firstClearReward.isSome()) rewards.addReward(*firstClearReward.get(), true);
  // Kept by the server, so that the next load shows the quest cleared.
  player.applyQuestProgress(
      questId, common::data::save::QuestProgress{lang::Some(static_cast<double>(total.value)), true, lang::None});
}

namespace {
// The two error codes that clear takes to mean that no first-clear reward can be looked up.
constexpr lang::Int kTableNotLoaded = 8013;
constexpr lang::Int kNoSuchKey = 8601;
}  // namespace

// With no reward collector or no master data the quest is still marked cleared, just without a
// reward.
void DummyQuestRewards::clear(const q::id::QuestIdGroupKind& questId, DummyPlayerLogic& player, DummyRewards* rewards,
                              const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets) {
  lang::Option<std::shared_ptr<q::reward::QuestClearRewardLogic>> firstClearReward;
  if (rewards != nullptr && assets) {
    try {
      const auto model = DummyQuestModel::of(player.save(), assets);
      const auto quest = model.repository->getQuest(questId);
      if (!quest->isCleared(player)) firstClearReward = quest->get_firstTimeClearReward();
    } catch (const error::ClientError& e) {
      // Other errors go on to the caller before the progress is stored, so the quest is not marked
      // cleared. With these two the reward stays none and the clear goes ahead.
      if (e.code() != kTableNotLoaded && e.code() != kNoSuchKey) throw;
    }
  }
  // The collector is not null here, since a reward is only set inside the branch that tested it.
  if (firstClearReward.isSome()) rewards->addReward(*firstClearReward.get(), true);
  player.applyQuestProgress(questId, common::data::save::QuestProgress{lang::None, true, lang::None});
}

}  // namespace vavuzav::context::remote::dummy
