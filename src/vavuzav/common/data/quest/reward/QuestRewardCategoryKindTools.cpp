/*
 * Turns a reward category into a UI string key, which getName then looks up in the asset
 * container.
 */
#include "vavuzav/common/data/quest/reward/QuestRewardCategoryKindTools.hpp"

#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

// The returned view points to a string literal, so it stays valid after the call.
std::string_view QuestRewardCategoryKindTools::nameKey(const QuestRewardCategoryKind& category) {
  switch (category) {
    case QuestRewardCategoryKind::FirstTimeClearReward:
      return "reward_category_kind_first_clear_reward";
    case QuestRewardCategoryKind::FirstTimeSSRankReward:
      return "reward_category_kind_first_ss_clear_reward";
    case QuestRewardCategoryKind::ScoreReward:
      // Leaves the switch for the general clear reward key below, which a value with no case would
      // also get. Without a default label, a compiler can warn when a new enumerator has no case.
      break;
  }
  return "reward_category_kind_clear_reward";
}

std::string QuestRewardCategoryKindTools::getName(const QuestRewardCategoryKind& category,
                                                  const master::runtime::ILogicAssetContainer& logicAssets) {
  return logicAssets.getUiString(nameKey(category));
}

}  // namespace vavuzav::common::data::quest::reward
