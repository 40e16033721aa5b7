#pragma once
// The score rewards a battle can drop: a group of the score reward table
// read and sorted when made (common rewards heaviest first, rare groups most
// probable first), the additional rewards running events add at a time, and
// all of them without repeats.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardContext.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardGroupLogic.hpp"
#include "vavuzav/master/generated/ScoreRewardGroupId.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class ScoreRewardGroupLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.ScoreRewardGroupLogic";
  using Rewards = std::vector<std::shared_ptr<const MainRewardLogic>>;

  // Without a group both lists are empty.
  ScoreRewardGroupLogic(const lang::Option<master::generated::ScoreRewardGroupId>& scoreRewardGroupId,
                        lang::Int enemyElement, lang::Int enemyLevel, id::QuestIdGroupKind questIdGroupKind,
                        const master::runtime::ILogicAssetContainer& logicAssets);

  // The keys the context's repository names for the quest, sorted, repeats
  // kept; None gives none.
  std::vector<AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<AdditionalRewardContext>& additional) const;
  // The common rewards, then the rewards of each rare group, each left out
  // where an earlier one matches it; then the additional rewards, checked
  // only against one another.
  Rewards getAllScoreRewards(const lang::Option<AdditionalRewardContext>& additional) const;
  // Whether a reward of the list names the same thing as the given one,
  // whatever the numbers: an item and an element reward match where the
  // element map gives that item for the group's enemy element.
  bool doesRewardExistsInArray(const Rewards& list, const MainRewardLogic& reward) const;

  // -1 when a comes first, 1 when b does, 0 for neither.
  static lang::Int sortCommonRewards(const CommonScoreRewardLogic& a, const CommonScoreRewardLogic& b);
  static lang::Int sortRareRewardGroups(const RareScoreRewardGroupLogic& a, const RareScoreRewardGroupLogic& b);
  static lang::Int sortAdditionalRewards(const AdditionalRewardLogic& a, const AdditionalRewardLogic& b);

  lang::Option<master::generated::ScoreRewardGroupId> scoreRewardGroupId;
  lang::Int enemyElement;
  lang::Int enemyLevel;
  id::QuestIdGroupKind questIdGroupKind;
  const master::runtime::ILogicAssetContainer* logicAssets;
  std::vector<CommonScoreRewardLogic> commonScoreRewards;
  std::vector<RareScoreRewardGroupLogic> rareScoreRewardGroups;

 private:
  bool matches(const QuestRewardKind& a, const QuestRewardKind& b) const;
};

}  // namespace vavuzav::common::data::quest::reward
