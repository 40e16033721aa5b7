/*
 * Builds a dropped reward by wrapping a reward freshly read from its table row and storing the
 * dropped number beside it. The three factory methods differ in the row class they read and in the
 * rare effect flag, which the rare one takes from its row and the other two set to false. The
 * wrapped reward stays unchanged: the dropped number is put in when the kind is asked for.
 */
#include "vavuzav/common/data/quest/reward/DroppedScoreRewardLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardLogic.hpp"

namespace vavuzav::common::data::quest::reward {

DroppedScoreRewardLogic::DroppedScoreRewardLogic(std::shared_ptr<const MainRewardLogic> scoreReward_, lang::Int number_,
                                                 bool usesRareEffect_)
    : scoreReward(std::move(scoreReward_)), number(number_), usesRareEffect(usesRareEffect_) {}

DroppedScoreRewardLogic DroppedScoreRewardLogic::createByCommonScoreRewardKey(
    const ScoreRewardKey& key, lang::Int questElement, lang::Int number,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  return {std::make_shared<const CommonScoreRewardLogic>(key, questElement, logicAssets), number, false};
}

DroppedScoreRewardLogic DroppedScoreRewardLogic::createByRareScoreRewardKey(
    const RareScoreRewardKey& key, lang::Int questElement, lang::Int number,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  auto rare = std::make_shared<const RareScoreRewardLogic>(key, questElement, logicAssets);
  // Read before the move on the next line, which leaves rare null.
  const bool rareEffect = rare->get_usesRareEffect();
  return {std::move(rare), number, rareEffect};
}

DroppedScoreRewardLogic DroppedScoreRewardLogic::createByAdditionalRewardKey(
    const AdditionalRewardKey& key, lang::Int questElement, lang::Int number,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  return {std::make_shared<const AdditionalRewardLogic>(key, questElement, logicAssets), number, false};
}

QuestRewardKind DroppedScoreRewardLogic::get_kind() const {
  return scoreReward->get_kind().visit([&](const auto& k) -> QuestRewardKind {
    auto dropped = k;
    // Kinds without a number member pass through as they are. With a dropped number of 5, a kind
    // whose own number is 1 comes out with 5 and its other fields unchanged.
    if constexpr (requires { dropped.number; }) dropped.number = number;
    return dropped;
  });
}

}  // namespace vavuzav::common::data::quest::reward
