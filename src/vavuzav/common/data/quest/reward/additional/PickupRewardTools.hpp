#pragma once
// What a boss-battle pickup schedule can give: the rows of its additional
// score reward group in table order, and the enemy elements of the quests
// of its stage node (each once), against which its element rewards
// resolve. None for a schedule that adds no group; 8601 for a group, or a
// chapter and stage node, that the tables lack.
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/additional/BossBattleRepositoryForAdditionalReward.hpp"
#include "vavuzav/common/ds/IntSet.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward::additional {

struct PickupRewardAndElements {
  std::vector<AdditionalRewardValues> rewardValues;
  ds::IntSet elements;
};

struct PickupRewardTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.additional.PickupRewardTools";

  static lang::Option<PickupRewardAndElements> getRewardAndElementsFromMultiBossPickupSchedule(
      const BossBattleRepositoryForAdditionalReward::Schedule& schedule,
      const master::runtime::ILogicAssetContainer& logicAssets);
};

}  // namespace vavuzav::common::data::quest::reward::additional
